#include "cli/CommandLine.h"

#include "cli/CommandRun.h"

#include "version/ProgramVersion.h"

#include <string>

namespace qorcli {
namespace {

// The first word that the app or one of its chosen commands left over, with the app that left
// it; empty when every word was taken.
std::pair<std::string, const CLI::App *> FirstUnknownWord(const CLI::App &app) {
    const std::vector<std::string> words = app.remaining();
    if (!words.empty())
        return {words.front(), &app};
    for (const CLI::App *command : app.get_subcommands()) {
        auto unknown = FirstUnknownWord(*command);
        if (!unknown.first.empty())
            return unknown;
    }
    return {};
}

std::string UnknownWordMessage(const std::string &word, const CLI::App &owner, bool top) {
    if (word.front() == '-')
        return "unknown option '" + word + "'" + (top ? "" : " of " + owner.get_name());
    if (top)
        return "unknown command '" + word + "'";
    return "unexpected argument '" + word + "' of " + owner.get_name();
}

} // namespace

void AddVersionFlag(CLI::App &app) {
    app.set_version_flag("--version",
                         std::string(ProgramName) + " " + std::string(qor::ProgramVersion),
                         "Print the program's name and version and exit");
}

int ReportParseError(const CLI::App &app, const CLI::ParseError &error) {
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
        return app.exit(error);
    const auto [word, owner] = FirstUnknownWord(app);
    if (word.empty())
        app.exit(error);
    else
        app.exit(CLI::ExtrasError(UnknownWordMessage(word, *owner, owner == &app),
                                  CLI::ExitCodes::ExtrasError));
    return ExitUsage;
}

} // namespace qorcli
