#include "cli/CommandLine.h"

#include "cli/CommandLineWords.h"
#include "cli/CommandRun.h"
#include "cli/HelpFormatter.h"

#include "version/ProgramVersion.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

namespace qorcli {
namespace {

constexpr std::string_view LanguageFlag = "--lang";
// How CLI11 words the parse errors that are told in the texts' language.
constexpr std::string_view AtMost = ": At Most ";
constexpr std::string_view NotConverted = "Could not convert: ";
constexpr std::string_view ValueAfter = " = ";
constexpr std::string_view SwitchValues = "true, false";
constexpr std::string_view GermanPrefix = "de";
// The environment variables that name the messages language, the first set one counting.
constexpr const char *LocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

bool KnownCode(std::string_view code) {
    return code == "de" || code == "en";
}

qor::Language LanguageOfCode(std::string_view code) {
    return code.starts_with(GermanPrefix) ? qor::Language::German : qor::Language::English;
}

qor::Language LocaleLanguage() {
    for (const char *variable : LocaleVariables)
        if (const char *value = std::getenv(variable); value != nullptr && *value != '\0')
            return LanguageOfCode(value);
    return qor::Language::English;
}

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

const CLI::App *ChosenCommand(const CLI::App &app) {
    const std::vector<CLI::App *> chosen = app.get_subcommands();
    return chosen.empty() ? nullptr : chosen.front();
}

std::string UnknownWordMessage(const std::string &word, bool top, const CliTexts &texts) {
    if (word.front() == '-')
        return Fill(texts.unknownOption, {word});
    return Fill(top ? texts.unknownCommand : texts.unexpectedArgument, {word});
}

// The name of the first required argument or option of the command that the words left out.
std::string MissingName(const CLI::App &command) {
    for (const CLI::Option *option : command.get_options())
        if (option->get_required() && option->count() == 0)
            return option->get_name();
    return {};
}

// An option without its value ("NAME: ... missing") or given more than once ("NAME: At Most 1
// required but received 2"), as CLI11 tells them.
std::optional<std::string> MismatchMessage(const std::string &what, const CliTexts &texts) {
    const std::size_t colon = what.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    const std::string option = what.substr(0, colon);
    if (what.find(" missing", colon) != std::string::npos)
        return Fill(texts.valueMissing, {option});
    if (what.compare(colon, AtMost.size(), AtMost) == 0)
        return Fill(texts.givenMoreThanOnce, {option});
    return std::nullopt;
}

// A switch given a value that is no truth value, as CLI11 tells it: "Could not convert: NAME =
// VALUE".
std::optional<std::string> SwitchValueMessage(const std::string &what, const CliTexts &texts) {
    const std::size_t equals = what.find(ValueAfter);
    if (!what.starts_with(NotConverted) || equals == std::string::npos)
        return std::nullopt;
    return what.substr(NotConverted.size(), equals - NotConverted.size()) + ": " +
           Fill(texts.notOneOf, {what.substr(equals + ValueAfter.size()), SwitchValues});
}

// The message of a parse error in the texts' language where its kind is known; CLI11's own
// otherwise. A value that a check refused comes with the check's message, already in it.
std::string ParseErrorMessage(const CLI::App &app, const CLI::ParseError &error,
                              const CliTexts &texts) {
    const CLI::App *command = ChosenCommand(app);
    if (dynamic_cast<const CLI::RequiredError *>(&error)) {
        const std::string missing = command ? MissingName(*command) : std::string();
        return missing.empty() ? std::string(texts.commandRequired)
                               : Fill(texts.argumentRequired, {missing});
    }
    const std::string what = error.what();
    if (dynamic_cast<const CLI::ArgumentMismatch *>(&error))
        return MismatchMessage(what, texts).value_or(what);
    if (dynamic_cast<const CLI::ConversionError *>(&error))
        return SwitchValueMessage(what, texts).value_or(what);
    return what;
}

void PrintUsageError(const CLI::App *command, const std::string &message, const CliTexts &texts) {
    std::string prefix(ProgramName);
    prefix += ": ";
    std::string program(ProgramName);
    if (command != nullptr) {
        prefix.append(command->get_name()).append(": ");
        program.append(" ").append(command->get_name());
    }
    std::cerr << prefix << message << '\n' << Fill(texts.tryHelp, {program}) << '\n' << std::flush;
}

std::string VersionText(const CliTexts &texts) {
    std::string text(ProgramName);
    text.append(" ").append(qor::ProgramVersion).append("\n");
    text.append(qor::ProgramCopyright).append("\n");
    text.append(texts.licence).append("\n").append(texts.freeSoftware).append("\n");
    return text.append(texts.noWarranty);
}

CLI::Validator KnownLanguage(const CliTexts &texts) {
    return CLI::Validator(
        [&texts](std::string &value) -> std::string {
            return KnownCode(value) ? "" : Fill(texts.notOneOf, {value, "de, en"});
        },
        "");
}

} // namespace

qor::Language MessageLanguage(const std::vector<std::string> &words) {
    const std::string withValue = std::string(LanguageFlag) + "=";
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string_view code;
        if (words[i] == LanguageFlag && i + 1 < words.size())
            code = words[i + 1];
        else if (words[i].starts_with(withValue))
            code = std::string_view(words[i]).substr(withValue.size());
        if (KnownCode(code))
            return LanguageOfCode(code);
    }
    return LocaleLanguage();
}

void SetUpCommandLine(CLI::App &app, const CliTexts &texts) {
    app.formatter(std::make_shared<HelpFormatter>(texts));
    // The app comes with -h,--help; only the flag's text is the program's own.
    app.get_help_ptr()->description(std::string(texts.helpFlag));
    app.set_version_flag("-V,--version", VersionText(texts), std::string(texts.versionFlag));
    app.option_defaults()->group(std::string(texts.optionsLabel));
    app.get_help_ptr()->group(std::string(texts.optionsLabel));
    app.get_version_ptr()->group(std::string(texts.optionsLabel));
    // Taken before the words are parsed (MessageLanguage); here it is only checked and listed.
    app.add_option_function<std::string>(
           std::string(LanguageFlag), [](const std::string &) {}, std::string(texts.languageOption))
        ->type_name("de|en")
        ->check(KnownLanguage(texts));
    app.require_subcommand(1);
}

void AddHelpCommand(CLI::App &app, const CliTexts &texts) {
    app.add_subcommand(std::string(HelpCommand), std::string(texts.helpCommand));
}

// A command takes CLI11's own heading, and makes its help flag before it takes the program's
// option defaults, so that both would stand under CLI11's English headings.
void GroupUnderHeadings(CLI::App &app, const CliTexts &texts) {
    for (CLI::App *command : app.get_subcommands({})) {
        command->group(std::string(texts.commandsLabel));
        if (CLI::Option *help = command->get_help_ptr(); help != nullptr)
            help->group(std::string(texts.optionsLabel));
    }
}

void AddLanguageOption(CLI::App &command, std::string &code, const CliTexts &texts) {
    code = texts.code;
    command.add_option(std::string(LanguageFlag), code, std::string(texts.languageOption))
        ->type_name("de|en")
        ->check(KnownLanguage(texts));
}

void ParseWords(CLI::App &app, const std::vector<std::string> &parserWords) {
    std::vector<std::string> reversed(parserWords.rbegin(), parserWords.rend());
    app.parse(reversed);
}

int ReportParseError(const CLI::App &app, const CLI::ParseError &error, const CliTexts &texts) {
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
        return app.exit(error);
    const auto [word, owner] = FirstUnknownWord(app);
    if (!word.empty()) {
        const bool top = owner == &app;
        PrintUsageError(top ? nullptr : owner, UnknownWordMessage(word, top, texts), texts);
    } else {
        PrintUsageError(ChosenCommand(app), ParseErrorMessage(app, error, texts), texts);
    }
    return ExitUsage;
}

} // namespace qorcli
