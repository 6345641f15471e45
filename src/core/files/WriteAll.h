#pragma once
// Writing bytes to a descriptor until all are written.
#include <string_view>

namespace qor {

// Writes all the bytes, again after an interrupted or short write; returns 0 or the errno of
// the failure (ENOSPC where the system writes nothing without saying why).
int WriteAll(int fd, std::string_view bytes) noexcept;

} // namespace qor
