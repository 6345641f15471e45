#pragma once
// A file name as an absolute path without "." and ".." steps, made from its text alone: what
// std::filesystem makes of it with absolute() and lexically_normal(), without the many small
// allocations of its path objects, and with the working directory asked for once.
#include <string>
#include <string_view>

namespace qor {

// The working directory of the process; empty when it cannot be known.
std::string WorkingDirectory();

// The name as an absolute path taken in `workingDirectory` (an absolute path), with one "/"
// between steps, no "." steps, each ".." taking back the step before it (none at the root), and
// a final "/" where the name ends in "/", "." or "..". The name itself when it is empty or
// nothing but "/", or relative while the working directory is empty.
std::string NormalPath(std::string_view name, std::string_view workingDirectory);

} // namespace qor
