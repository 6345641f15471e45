#pragma once
// Writing a file as a whole. The new content goes to a file without a name in the target's own
// folder (O_TMPFILE), which vanishes by itself whatever ends the program; Commit syncs it to the
// disk and gives it the target's name: straight where no target exists, else under a temporary
// name renamed over the target. A file system without such files gets a temporary file created
// exclusively under a name nobody can guess instead. A temporary name is never longer than the
// target's when the usual one would be too long. After the rename the folder is synced (see
// FolderSync.h). Until the rename, and for good when the replacement is dropped or a step fails,
// the target keeps its old content (or stays absent) and no temporary file is left. An existing
// target keeps its permission bits, and its owner and group where the process may give them; the
// set-user-ID and set-group-ID bits are dropped when owner or group differ from the old file's.
// A symbolic link at the target's name is replaced, not written through. A target that is a device,
// a FIFO or a socket (also through a link, such as /dev/stdout) is written directly and never
// renamed over; one that is the program's own standard output or error, or an open descriptor
// named as /dev/fd/N, is written through that descriptor, after what it holds.
#include "core/files/TemporaryFiles.h"

#include <optional>
#include <string>
#include <sys/types.h>

struct stat;

namespace qor {

class FileReplacement {
  public:
    FileReplacement() = default;
    // Opens the temporary file (or the device). Throws IoError: a directory at the target's
    // name is access denied (5), a folder that does not exist an invalid name (3).
    explicit FileReplacement(const std::string &target);
    FileReplacement(FileReplacement &&other) noexcept;
    FileReplacement &operator=(FileReplacement &&other) noexcept;
    ~FileReplacement(); // discards what was not committed

    // A new file without a name for the target, which may be written ahead of its turn; none
    // where the target is written where it stands (a device, FIFO or stream) or where the
    // folder's file system has no files without names. Throws IoError as the constructor does.
    static std::optional<FileReplacement> Ahead(const std::string &target);

    bool IsOpen() const noexcept { return fd_ >= 0; }
    // Where the content is written.
    int Descriptor() const noexcept { return fd_; }
    // Syncs the new file to the disk ahead of Commit, which then does not sync it again; returns 0
    // or the errno of the failure.
    int Sync() noexcept;
    // Syncs, closes and renames over the target; returns 0 or the errno of the first failure,
    // after which the temporary file is gone and the target unchanged. Closed either way.
    int Commit() noexcept;
    // Closes and removes the temporary file; the target stays as it was.
    void Discard() noexcept;

  private:
    // Where a new file may go when the folder's file system has no files without names.
    enum class Fallback { NamedTemporary, None };

    void OpenDevice();
    bool CreateFile(const struct stat *old, Fallback fallback);
    void CreateNamedTemporary(mode_t mode);
    int GiveName() noexcept;
    int LinkUnderTemporaryName() noexcept;
    void RemoveTemporary() noexcept;
    std::string FolderPath() const;

    std::string target_;
    std::string temporary_; // a temporary name in the target's folder, chosen when created
    TemporaryRegistration registration_;
    int fd_ = -1;
    bool direct_ = false;         // a device, FIFO or stream written where it stands
    bool unnamed_ = false;        // the new file has no name yet
    bool replaces_ = false;       // a file had the target's name when the new one was made
    bool temporaryNamed_ = false; // the new file is under the temporary name
    bool synced_ = false;         // Sync succeeded
};

} // namespace qor
