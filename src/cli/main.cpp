#include "cli/CommandLine.h"
#include "cli/CommandRun.h"
#include "cli/ConvertCommand.h"
#include "cli/Diagnostics.h"
#include "cli/PlotCommand.h"
#include "cli/ReadCommand.h"

#include "core/Errors.h"
#include "core/files/TemporaryFiles.h"

#include <iostream>

int main(int argc, char **argv) {
    qor::RemoveTemporariesOnSignals();
    CLI::App app{"qorexport-cli: reads QOR-Precision ASCII export files and writes them in the "
                 "formats of loudspeaker design programs.",
                 std::string(qorcli::ProgramName)};
    qorcli::AddVersionFlag(app);
    app.require_subcommand(1);
    const qorcli::CommandRun runRead = qorcli::AddReadCommand(app);
    const qorcli::CommandRun runConvert = qorcli::AddConvertCommand(app);
    const qorcli::CommandRun runPlot = qorcli::AddPlotCommand(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError &error) {
        return qorcli::FinishStandardOutput(qorcli::ReportParseError(app, error));
    }

    int exitCode = qorcli::ExitFailure;
    try {
        exitCode = app.got_subcommand("read")      ? runRead()
                   : app.got_subcommand("convert") ? runConvert()
                                                   : runPlot();
    } catch (const std::exception &error) {
        qorcli::ReportFailure(error);
    }
    return qorcli::FinishStandardOutput(exitCode);
}
