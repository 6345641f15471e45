#pragma once
// Registers `read`: prints a source as the window reads it, as JSON.
#include "cli/CliTexts.h"
#include "cli/CommandRun.h"

#include <CLI/CLI.hpp>

namespace qorcli {

CommandRun AddReadCommand(CLI::App &app, const CliTexts &texts);

} // namespace qorcli
