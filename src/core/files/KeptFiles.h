#pragma once
// The files a command must not write over: its sources, and the files it has written itself.
// An output name is compared with them by device and inode, following links, so that another
// name of a kept file (a link, a hard link, another spelling of its path) counts as that file.
// A source is also kept by its path as it was read: a file put in its place since (as editors
// save, by a rename) is not written over either.
#include "core/files/NormalPath.h"
#include <cstddef>

#include <optional>
#include <string>
#include <sys/types.h>
#include <unordered_map>
#include <vector>

namespace qor {

struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity &) const = default;
};

struct FileIdentityHash {
    std::size_t operator()(const FileIdentity &identity) const noexcept;
};

// The identity of the file a name leads to; none when it leads to no file.
std::optional<FileIdentity> IdentityOf(const std::string &name);

class KeptFiles {
  public:
    // A source of the command, by its identity when its name leads to a file, and by its path.
    void AddSource(const std::string &name);
    // Files just written from a source.
    void AddWritten(const std::vector<std::string> &names, const std::string &source);

    // Throws KeptFileError, naming both files, when one of the names leads to a kept file (the
    // one kept first, where it leads to several).
    void RequireNoneKept(const std::vector<std::string> &names) const;

  private:
    struct Kept {
        std::optional<FileIdentity> identity;
        std::string
            path; // a source's absolute path, without "." and ".."; empty for a file written
        std::string name;
        std::string writtenFrom; // the source it was written from; empty for a source
    };

    void Keep(Kept kept);
    // The index of the first kept file that the name leads to; the count of kept files when none.
    std::size_t FirstKept(const std::string &name) const;

    std::string workingDirectory_ = WorkingDirectory(); // what relative names are taken in
    std::vector<Kept> kept_;
    // Where each identity and each source path was kept first, so that a batch of many sources
    // looks every output name up at once instead of comparing it with every kept file.
    std::unordered_map<FileIdentity, std::size_t, FileIdentityHash> byIdentity_;
    std::unordered_map<std::string, std::size_t> byPath_;
};

} // namespace qor
