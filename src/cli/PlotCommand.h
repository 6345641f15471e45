#pragma once
// Registers `plot`: writes a source as an HPGL plot file.
#include "cli/CliTexts.h"
#include "cli/CommandRun.h"

#include <CLI/CLI.hpp>

namespace qorcli {

CommandRun AddPlotCommand(CLI::App &app, const CliTexts &texts);

} // namespace qorcli
