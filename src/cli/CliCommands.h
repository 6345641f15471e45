#pragma once
// The subcommands of qorexport-cli. Each registers its arguments on the app and runs when
// chosen; a CommandError thrown by a run is reported by the caller (stderr, exit 1).
#include "core/Errors.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <string_view>

namespace qorcli {

inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

// What a subcommand does once its arguments are parsed; returns the exit code.
using CommandRun = std::function<int()>;

CommandRun AddReadCommand(CLI::App &app);
CommandRun AddConvertCommand(CLI::App &app);
CommandRun AddPlotCommand(CLI::App &app);

// The system decimal separator from the C locale of the environment (LC_ALL, LC_NUMERIC, LANG).
char SystemDecimalSeparatorFromEnvironment();

// Writes a message of the program (a text in the system's code page) as UTF-8 to stderr.
void PrintError(std::string_view cp1252Message);

// Reports a failure that ended a command: its error-box text on stderr, after "<source>: "
// when the failure belongs to one source of several.
void ReportCommandError(const qor::CommandError &error, std::string_view source = {});

} // namespace qorcli
