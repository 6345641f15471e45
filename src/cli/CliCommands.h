#pragma once
// The subcommands of qorexport-cli. Each registers its arguments on the app and runs when
// chosen; a CommandError thrown by a run is reported by the caller (stderr, exit 1).
#include "core/Errors.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <string_view>

namespace qorcli {

// What a subcommand does once its arguments are parsed; returns the exit code.
using CommandRun = std::function<int()>;

CommandRun AddReadCommand(CLI::App &app);
CommandRun AddConvertCommand(CLI::App &app);
CommandRun AddPlotCommand(CLI::App &app);

// The system decimal separator from the C locale of the environment (LC_ALL, LC_NUMERIC, LANG).
char SystemDecimalSeparatorFromEnvironment();

// Writes a message of the program (a text in the system's code page) as UTF-8 to stderr.
void PrintError(std::string_view cp1252Message);

// Reports a failure that ended a command, whatever exception it was: its error-box text on
// stderr, after "<source>: " when the failure belongs to one source of several.
void ReportFailure(const std::exception &error, std::string_view source = {});

// Writes text to stdout and hands it to the system at once. Throws IoError naming standard
// output when that fails, so that a full disk or a closed pipe is not taken for success.
void PrintOutput(std::string_view text);

// Closes stdout after the command: a close that failed is reported and gives exit code 1;
// otherwise the exit code stays.
int FinishStandardOutput(int exitCode);

} // namespace qorcli
