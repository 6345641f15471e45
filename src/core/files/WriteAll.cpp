/*
 * Writes in a loop, dropping from the front of the view what each call took, and calls again after
 * a signal interrupts one.
 */
#include "core/files/WriteAll.h"

#include <cerrno>
#include <unistd.h>

namespace qor {

int WriteAll(int fd, std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace qor
