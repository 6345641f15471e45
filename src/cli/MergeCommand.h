#pragma once
// Registers `merge`: a near-field and a far-field measurement joined into one curve, written in
// an export format or as numbers.
#include "cli/CliTexts.h"
#include "cli/CommandRun.h"

#include <CLI/CLI.hpp>

namespace qorcli {

CommandRun AddMergeCommand(CLI::App &app, const CliTexts &texts);

} // namespace qorcli
