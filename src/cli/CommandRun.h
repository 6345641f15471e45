#pragma once
// What a subcommand of qorexport-cli gives back: its run, and the exit codes it ends with.
#include <functional>

namespace qorcli {

inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

// What a subcommand does once its arguments are parsed; returns the exit code.
using CommandRun = std::function<int()>;

} // namespace qorcli
