#pragma once
// The conventions of the program's command line: its language, its help (its name in the usage
// lines, wrapped at 80 columns, `help COMMAND`), --version, and usage errors in one form that
// names the word not understood.
#include "cli/CliTexts.h"

#include <string>
#include <string_view>
#include <vector>

// The parser's types are only named here: a file that includes this one for the program's name
// then builds no copy of the parser's checks to be made before main.
namespace CLI {
class App;
class ParseError;
} // namespace CLI

namespace qorcli {

inline constexpr std::string_view ProgramName = "qorexport-cli";

// The language of every text: the value of --lang where the words give a known one, else the
// locale's messages language (the first of LC_ALL, LC_MESSAGES and LANG that is set): German
// for one beginning with "de", English for any other.
qor::Language MessageLanguage(const std::vector<std::string> &words);

// Gives the app its help in the texts' language, -h/--help and -V/--version.
void SetUpCommandLine(CLI::App &app, const CliTexts &texts);
// Puts the `help` command first in the list of commands.
void AddHelpCommand(CLI::App &app, const CliTexts &texts);
// Puts every command under the commands' heading and each command's help flag under the options'
// heading, in the texts' language; called once the commands are added.
void GroupUnderHeadings(CLI::App &app, const CliTexts &texts);

// Adds --lang to a command; the value is the texts' code unless the words give another.
void AddLanguageOption(CLI::App &command, std::string &code, const CliTexts &texts);

// Parses the words (ParserWords); throws what CLI::App::parse throws.
void ParseWords(CLI::App &app, const std::vector<std::string> &parserWords);

// Reports what ended the parse of the command line and returns the exit code: 0 after --help or
// --version, 2 after a usage error, which is written as "qorexport-cli: [COMMAND: ]MESSAGE" and
// a line that names the help to read. A word that no command or option took is named first,
// whatever else the parse found wrong.
int ReportParseError(const CLI::App &app, const CLI::ParseError &error, const CliTexts &texts);

} // namespace qorcli
