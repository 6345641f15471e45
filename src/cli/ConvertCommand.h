#pragma once
// Registers `convert`: writes sources in an export format or as numbers.
#include "cli/CliTexts.h"
#include "cli/CommandRun.h"

#include <CLI/CLI.hpp>

namespace qorcli {

CommandRun AddConvertCommand(CLI::App &app, const CliTexts &texts);

} // namespace qorcli
