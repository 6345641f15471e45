#pragma once
// The number of file descriptors the process holds, to show that a command closed every file it
// opened, also when it failed.
#include <filesystem>
#include <iterator>

namespace qortest {

inline long OpenFileCount() {
    // The directory iterator holds one descriptor of its own while it counts, in every call alike.
    const std::filesystem::directory_iterator fds("/proc/self/fd");
    return static_cast<long>(std::distance(fds, std::filesystem::directory_iterator()));
}

} // namespace qortest
