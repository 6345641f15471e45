#pragma once
// Registers `ts`: the Thiele-Small parameters of a source's impedance curves, as a table or JSON.
#include "cli/CliTexts.h"
#include "cli/CommandRun.h"

#include <CLI/CLI.hpp>

namespace qorcli {

CommandRun AddThieleSmallCommand(CLI::App &app, const CliTexts &texts);

} // namespace qorcli
