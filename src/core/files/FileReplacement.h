#pragma once
// Writing a file as a whole. The new content goes to a temporary file, created exclusively
// under a name nobody can guess in the target's own folder; Commit syncs it to the disk and
// renames it over the target. Until then, and for good when the replacement is dropped or a
// step fails, the target keeps its old content (or stays absent) and the temporary file is
// removed. An existing target keeps its permission bits; a symbolic link at the target's name
// is replaced, not written through. A target that is a device, a FIFO or a socket (also through
// a link, such as /dev/stdout) is written directly and never renamed over; one that is the
// program's own standard output or error is written through that stream, after what it holds.
#include "core/files/TemporaryFiles.h"

#include <string>
#include <sys/types.h>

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

    bool IsOpen() const noexcept { return fd_ >= 0; }
    // Where the content is written.
    int Descriptor() const noexcept { return fd_; }
    // Syncs, closes and renames over the target; returns 0 or the errno of the first failure,
    // after which the temporary file is gone and the target unchanged. Closed either way.
    int Commit() noexcept;
    // Closes and removes the temporary file; the target stays as it was.
    void Discard() noexcept;

  private:
    void OpenDevice();
    void CreateTemporary(mode_t mode, bool keepMode);

    std::string target_;
    std::string temporary_; // empty when the target is written directly
    TemporaryRegistration registration_;
    int fd_ = -1;
};

} // namespace qor
