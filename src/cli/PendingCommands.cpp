// Temporary stand-ins for the convert and plot commands, so the program links until they are
// merged. Registers nothing.
#include "cli/CliCommands.h"

namespace qorcli {

CommandRun AddConvertCommand(CLI::App &) {
    return [] { return 1; };
}

CommandRun AddPlotCommand(CLI::App &) {
    return [] { return 1; };
}

} // namespace qorcli
