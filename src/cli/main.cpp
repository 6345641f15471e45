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
    const std::vector<std::string> words = qorcli::CommandWords(argc, argv);
    const qorcli::CliTexts &texts = qorcli::CliTextsFor(qorcli::MessageLanguage(words));
    CLI::App app{std::string(texts.programDescription), std::string(qorcli::ProgramName)};
    qorcli::SetUpCommandLine(app, texts);
    const qorcli::CommandRun runRead = qorcli::AddReadCommand(app, texts);
    const qorcli::CommandRun runConvert = qorcli::AddConvertCommand(app, texts);
    const qorcli::CommandRun runPlot = qorcli::AddPlotCommand(app, texts);

    try {
        qorcli::ParseWords(app, words);
    } catch (const CLI::ParseError &error) {
        return qorcli::ReportParseError(app, error, texts);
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
