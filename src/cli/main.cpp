#include "cli/CommandLine.h"
#include "cli/CommandRun.h"
#include "cli/ConvertCommand.h"
#include "cli/Diagnostics.h"
#include "cli/PlotCommand.h"
#include "cli/ReadCommand.h"

#include "core/Errors.h"
#include "core/files/TemporaryFiles.h"

#include <string>
#include <string_view>
#include <utility>

int main(int argc, char **argv) {
    qor::RemoveTemporariesOnSignals();
    CLI::App app{"qorexport-cli: reads QOR-Precision ASCII export files and writes them in the "
                 "formats of loudspeaker design programs.",
                 std::string(qorcli::ProgramName)};
    qorcli::AddVersionFlag(app);
    app.require_subcommand(1);
    // Each command's run, under the command's name.
    const std::pair<std::string_view, qorcli::CommandRun> commands[] = {
        {"read", qorcli::AddReadCommand(app)},
        {"convert", qorcli::AddConvertCommand(app)},
        {"plot", qorcli::AddPlotCommand(app)},
    };

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError &error) {
        return qorcli::ReportParseError(app, error);
    }

    int exitCode = qorcli::ExitFailure;
    try {
        for (const auto &[name, run] : commands)
            if (app.got_subcommand(std::string(name)))
                exitCode = run();
    } catch (const std::exception &error) {
        qorcli::ReportFailure(error);
    }
    return qorcli::FinishStandardOutput(exitCode);
}
