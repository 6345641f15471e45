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

#include <CLI/CLI.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A command: its name and what registers it with its options.
struct Command {
    std::string_view name;
    qorcli::CommandRun (*add)(CLI::App &, const qorcli::CliTexts &);
};

constexpr Command Commands[] = {
    {"read", qorcli::AddReadCommand},      {"convert", qorcli::AddConvertCommand},
    {"plot", qorcli::AddPlotCommand},      {"merge", qorcli::AddMergeCommand},
    {"ts", qorcli::AddThieleSmallCommand},
};

constexpr bool InTheOrderOfTheHelp() {
    for (std::size_t i = 0; i < std::size(Commands); ++i)
        if (Commands[i].name != qorcli::CommandNames[i])
            return false;
    return std::size(Commands) == std::size(qorcli::CommandNames);
}
static_assert(InTheOrderOfTheHelp());

using CommandRuns = std::array<qorcli::CommandRun, std::size(Commands)>;

// Making a command's options costs more than the conversion of a short file, so where the words
// name a command, only that one is made: the parser then takes no other, and the help it may show
// is that command's. Words that name none (the program's help, `help` and its usage errors, a
// command after "--") get `help` and every command, which the program's help lists.
CommandRuns AddCommands(CLI::App &app, const qorcli::CliTexts &texts,
                        std::optional<std::string_view> named) {
    CommandRuns runs;
    if (!named)
        qorcli::AddHelpCommand(app, texts);
    for (std::size_t i = 0; i < std::size(Commands); ++i)
        if (!named || *named == Commands[i].name)
            runs[i] = Commands[i].add(app, texts);
    return runs;
}

} // namespace

int main(int argc, char **argv) {
    qor::RemoveTemporariesOnSignals();
    const std::vector<std::string> words = qorcli::CommandWords(argc, argv);
    const qorcli::CliTexts &texts = qorcli::CliTextsFor(qorcli::MessageLanguage(words));
    const std::vector<std::string> parserWords = qorcli::ParserWords(words);
    // The parser is left for the end of the process, which gives back all of its memory at
    // once, instead of freeing each of its many small blocks in turn.
    static CLI::App &app =
        *new CLI::App{std::string(texts.programDescription), std::string(qorcli::ProgramName)};
    qorcli::SetUpCommandLine(app, texts);
    const CommandRuns runs = AddCommands(app, texts, qorcli::NamedCommand(parserWords));
    qorcli::GroupUnderHeadings(app, texts);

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
