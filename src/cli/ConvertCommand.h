#pragma once
// Registers `convert`: writes sources in an export format or as numbers.
#include "cli/CliTexts.h"
#include "cli/CommandRun.h"

#include <CLI/CLI.hpp>

#include <string>

namespace qorcli {

CommandRun AddConvertCommand(CLI::App &app, const CliTexts &texts);

// The formats with what each holds, as the usage texts and the usage errors show them.
std::string FormatList(const CliTexts &texts);

// A check of a FORMAT argument: one of the formats of FormatList.
CLI::Validator KnownFormat(const CliTexts &texts);

} // namespace qorcli
