#include "cli/CommandLine.h"
#include "cli/CommandRun.h"
#include "cli/ConvertCommand.h"
#include "cli/Diagnostics.h"
#include "cli/MergeCommand.h"
#include "cli/PlotCommand.h"
#include "cli/ReadCommand.h"
#include "cli/ThieleSmallCommand.h"

#include "core/Errors.h"
#include "core/files/TemporaryFiles.h"

#include <string>
#include <string_view>
#include <utility>

int main(int argc, char **argv) {
    qor::RemoveTemporariesOnSignals();
    const std::vector<std::string> words = qorcli::CommandWords(argc, argv);
    const qorcli::CliTexts &texts = qorcli::CliTextsFor(qorcli::MessageLanguage(words));
    CLI::App app{std::string(texts.programDescription), std::string(qorcli::ProgramName)};
    qorcli::SetUpCommandLine(app, texts);
    // Each command's run, under the command's name.
    const std::pair<std::string_view, qorcli::CommandRun> commands[] = {
        {"read", qorcli::AddReadCommand(app, texts)},
        {"convert", qorcli::AddConvertCommand(app, texts)},
        {"plot", qorcli::AddPlotCommand(app, texts)},
        {"merge", qorcli::AddMergeCommand(app, texts)},
        {"ts", qorcli::AddThieleSmallCommand(app, texts)},
    };
    qorcli::GroupHelpFlags(app, texts);

    try {
        qorcli::ParseWords(app, words);
    } catch (const CLI::ParseError &error) {
        return qorcli::FinishStandardOutput(qorcli::ReportParseError(app, error, texts),
                                            texts.language);
    }

    int exitCode = qorcli::ExitFailure;
    try {
        for (const auto &[name, run] : commands)
            if (app.got_subcommand(std::string(name)))
                exitCode = run();
    } catch (const std::exception &error) {
        qorcli::ReportFailure(error, texts.language);
    }
    return qorcli::FinishStandardOutput(exitCode, texts.language);
}
