#pragma once
// The files a command must not write over: its sources, and the files it has written itself.
// An output name is compared with them by device and inode, following links, so that another
// name of a kept file (a link, a hard link, another spelling of its path) counts as that file.
// A source is also kept by its path as it was read: a file put in its place since (as editors
// save, by a rename) is not written over either.
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qor {

struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity &) const = default;
};

// The identity of the file a name leads to; none when it leads to no file.
std::optional<FileIdentity> IdentityOf(const std::string &name);

class KeptFiles {
  public:
    // A source of the command, by its identity when its name leads to a file, and by its path.
    void AddSource(const std::string &name);
    // Files just written from a source.
    void AddWritten(const std::vector<std::string> &names, const std::string &source);

    // Throws KeptFileError, naming both files, when one of the names leads to a kept file.
    void RequireNoneKept(const std::vector<std::string> &names) const;

  private:
    struct Kept {
        std::optional<FileIdentity> identity;
        std::string
            path; // a source's absolute path, without "." and ".."; empty for a file written
        std::string name;
        std::string writtenFrom; // the source it was written from; empty for a source
    };
    std::vector<Kept> kept_;
};

} // namespace qor
