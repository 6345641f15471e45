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

// The place of the first word from `from` on that is not the program's --lang with its value.
std::size_t PastLanguageOptions(const std::vector<std::string> &words, std::size_t from) {
    while (from < words.size()) {
        if (words[from] == LanguageFlag)
            from += 2;
        else if (words[from].starts_with(LanguageFlag) && words[from][LanguageFlag.size()] == '=')
            ++from;
        else
            return from;
    }
    return words.size();
}

} // namespace

std::vector<std::string> CommandWords(int argc, const char *const *argv) {
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

std::vector<std::string> ParserWords(std::vector<std::string> words) {
    const std::size_t help = PastLanguageOptions(words, 0);
    if (help == words.size() || words[help] != HelpCommand)
        return words;
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(help));
    std::size_t next = PastLanguageOptions(words, help);
    while (next < words.size() && words[next] == HelpCommand) { // `help help` is `help`
        words.erase(words.begin() + static_cast<std::ptrdiff_t>(next));
        next = PastLanguageOptions(words, next);
    }
    if (next == words.size())
        words.emplace_back(HelpFlag);
    else if (IsCommand(words[next]))
        words.insert(words.begin() + static_cast<std::ptrdiff_t>(next) + 1, std::string(HelpFlag));
    return words;
}

std::optional<std::string_view> NamedCommand(const std::vector<std::string> &parserWords) {
    for (std::size_t i = PastLanguageOptions(parserWords, 0); i < parserWords.size();
         i = PastLanguageOptions(parserWords, i + 1)) {
        const std::string &word = parserWords[i];
        if (word == HelpCommand || word == ArgumentsMark)
            return std::nullopt;
        if (IsCommand(word))
            return *std::ranges::find(CommandNames, word);
    }
    return std::nullopt;
}

} // namespace qorcli
