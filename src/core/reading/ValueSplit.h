#pragma once
// Cutting a data line at its ";" signs, as every reader of the data list does.
#include <string_view>

namespace qor {

struct SplitText {
    std::string_view before; // the text before the first ";", empty when there is none
    std::string_view after;  // the text after it, the whole text when there is none
};

inline SplitText SplitAtFirstSemicolon(std::string_view text) {
    const auto p = text.find(';');
    if (p == std::string_view::npos)
        return {{}, text};
    return {text.substr(0, p), text.substr(p + 1)};
}

// first, second and third value of a line; values 3 onwards stay together in third, and a line
// of two values gives an empty second.
struct ThreeValues {
    std::string_view first, second, third;
};

inline ThreeValues SplitThree(std::string_view line) {
    const SplitText head = SplitAtFirstSemicolon(line);
    const SplitText tail = SplitAtFirstSemicolon(head.after);
    return {head.before, tail.before, tail.after};
}

} // namespace qor
