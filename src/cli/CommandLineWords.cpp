#include "cli/CommandLineWords.h"

#include <algorithm>

namespace qorcli {
namespace {

constexpr std::string_view HelpFlag = "--help";
// The program's one option that takes a value, which may be any word.
constexpr std::string_view LanguageFlag = "--lang";
// After it, every word is an argument to the parser, which may still take one for a command.
constexpr std::string_view ArgumentsMark = "--";

bool IsCommand(std::string_view word) {
    return std::ranges::find(CommandNames, word) != std::end(CommandNames);
}

} // namespace

std::vector<std::string> CommandWords(int argc, const char *const *argv) {
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

std::vector<std::string> ParserWords(std::vector<std::string> words) {
    if (words.empty() || words.front() != HelpCommand)
        return words;
    words.erase(words.begin());
    if (words.empty())
        words.emplace_back(HelpFlag);
    else if (IsCommand(words.front()))
        words.insert(words.begin() + 1, std::string(HelpFlag));
    return words;
}

std::optional<std::string_view> NamedCommand(const std::vector<std::string> &parserWords) {
    for (auto word = parserWords.begin(); word != parserWords.end(); ++word) {
        if (*word == HelpCommand || *word == ArgumentsMark)
            return std::nullopt;
        if (IsCommand(*word))
            return *std::ranges::find(CommandNames, *word);
        if (*word == LanguageFlag && word + 1 != parserWords.end())
            ++word;
    }
    return std::nullopt;
}

} // namespace qorcli
