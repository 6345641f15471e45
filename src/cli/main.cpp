#include "cli/CommandLine.h"
#include "cli/CommandLineWords.h"
#include "cli/CommandRun.h"
#include "cli/ConvertCommand.h"
#include "cli/Diagnostics.h"
#include "cli/MergeCommand.h"
#include "cli/PlotCommand.h"
#include "cli/ReadCommand.h"
#include "cli/ThieleSmallCommand.h"

#include "core/Errors.h"
#include "core/files/TemporaryFiles.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace {

// A command: its name, its line in the program's help, and what registers it with its options.
struct Command {
    std::string_view name;
    std::string_view qorcli::CliTexts::*description;
    qorcli::CommandRun (*add)(CLI::App &, const qorcli::CliTexts &);
};

constexpr Command Commands[] = {
    {"read", &qorcli::CliTexts::readDescription, qorcli::AddReadCommand},
    {"convert", &qorcli::CliTexts::convertDescription, qorcli::AddConvertCommand},
    {"plot", &qorcli::CliTexts::plotDescription, qorcli::AddPlotCommand},
    {"merge", &qorcli::CliTexts::mergeDescription, qorcli::AddMergeCommand},
    {"ts", &qorcli::CliTexts::tsDescription, qorcli::AddThieleSmallCommand},
};

constexpr bool InTheOrderOfTheHelp() {
    for (std::size_t i = 0; i < std::size(Commands); ++i)
        if (Commands[i].name != qorcli::CommandNames[i])
            return false;
    return std::size(Commands) == std::size(qorcli::CommandNames);
}
static_assert(InTheOrderOfTheHelp());

// Making a command's options costs more than the conversion of a short file, so only the named
// command gets them; the others get their place in the program's help, which is all the parser
// looks at once it has chosen a command. Words that name none (the help, a usage error, a
// command after "--") get every command, as before the choice was known.
using CommandRuns = std::array<qorcli::CommandRun, std::size(Commands)>;

CommandRuns AddCommands(CLI::App &app, const qorcli::CliTexts &texts,
                        std::optional<std::string_view> named) {
    CommandRuns runs;
    for (std::size_t i = 0; i < std::size(Commands); ++i) {
        const Command &command = Commands[i];
        if (!named || *named == command.name)
            runs[i] = command.add(app, texts);
        else
            app.add_subcommand(std::string(command.name), std::string(texts.*command.description));
    }
    return runs;
}

} // namespace

int main(int argc, char **argv) {
    qor::RemoveTemporariesOnSignals();
    const std::vector<std::string> words = qorcli::CommandWords(argc, argv);
    const qorcli::CliTexts &texts = qorcli::CliTextsFor(qorcli::MessageLanguage(words));
    const std::vector<std::string> parserWords = qorcli::ParserWords(words);
    CLI::App app{std::string(texts.programDescription), std::string(qorcli::ProgramName)};
    qorcli::SetUpCommandLine(app, texts);
    const CommandRuns runs = AddCommands(app, texts, qorcli::NamedCommand(parserWords));
    qorcli::GroupHelpFlags(app, texts);

    try {
        qorcli::ParseWords(app, parserWords);
    } catch (const CLI::ParseError &error) {
        return qorcli::FinishStandardOutput(qorcli::ReportParseError(app, error, texts),
                                            texts.language);
    }

    int exitCode = qorcli::ExitFailure;
    try {
        for (std::size_t i = 0; i < std::size(Commands); ++i)
            if (runs[i] && app.got_subcommand(std::string(Commands[i].name)))
                exitCode = runs[i]();
    } catch (const std::exception &error) {
        qorcli::ReportFailure(error, texts.language);
    }
    return qorcli::FinishStandardOutput(exitCode, texts.language);
}
