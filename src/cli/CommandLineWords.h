#pragma once
// The words of the command line before the parser sees them: `help COMMAND` turned into the
// command's --help, and the command the words name, known before the parser is built, so that
// only that command's options need to be made.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorcli {

// The commands, in the order the help lists them after `help`.
inline constexpr std::string_view HelpCommand = "help";
inline constexpr std::string_view CommandNames[] = {"read", "convert", "plot", "merge", "ts"};

// The words after the program's name.
std::vector<std::string> CommandWords(int argc, const char *const *argv);

// The words as the parser takes them: `help COMMAND ...` as `COMMAND --help ...`, `help` alone
// as `--help`, the program's --lang before or after `help` kept; other words as they are.
std::vector<std::string> ParserWords(std::vector<std::string> words);

// The command that the parser chooses for the words: the first word that names one, the word
// after the program's --lang being that option's value. None when `help` or "--" comes first or
// no word names a command.
std::optional<std::string_view> NamedCommand(const std::vector<std::string> &parserWords);

} // namespace qorcli
