/*
 * Keeps the fuzz input in an anonymous memory file reached by its /proc/self/fd name; the
 * constructor throws when no such file can be made.
 */
#include "support/MemorySource.h"

#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>

namespace qorfuzz {

MemorySource::MemorySource()
    : fd_(::memfd_create("qor-fuzz-source", MFD_CLOEXEC)),
      name_("/proc/self/fd/" + std::to_string(fd_)) {
    if (fd_ < 0)
        throw std::runtime_error("memfd_create failed");
}

MemorySource::~MemorySource() {
    ::close(fd_);
}

void MemorySource::Fill(std::string_view bytes) {
    // Emptying first drops the tail of a longer earlier input, and pwrite at explicit offsets
    // repeats after partial writes.
    if (::ftruncate(fd_, 0) != 0)
        throw std::runtime_error("cannot empty the memory source");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (written <= 0)
            throw std::runtime_error("cannot fill the memory source");
        done += static_cast<std::size_t>(written);
    }
}

} // namespace qorfuzz
