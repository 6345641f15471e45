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

} // namespace qor
