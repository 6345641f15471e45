#pragma once
// The conventions of the program's command line: its name in the usage lines, --version, and
// usage errors that name the word not understood.
#include <CLI/CLI.hpp>

#include <string_view>

namespace qorcli {

inline constexpr std::string_view ProgramName = "qorexport-cli";

// Adds --version, which prints the program's name and version.
void AddVersionFlag(CLI::App &app);

// Reports what ended the parse of the command line and returns the exit code: 0 after --help or
// --version, 2 after a usage error. A word that no command or option took is named first,
// whatever else the parse found wrong.
int ReportParseError(const CLI::App &app, const CLI::ParseError &error);

} // namespace qorcli
