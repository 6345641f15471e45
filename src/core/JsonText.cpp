#include "core/JsonText.h"

#include "core/ShortestText.h"

namespace qor {
namespace {

constexpr std::string_view HexDigits = "0123456789abcdef";

// The short escapes JSON has for control characters; the others are written as \u00XX.
std::string_view ShortEscape(char c) {
    switch (c) {
    case '\b':
        return "\\b";
    case '\f':
        return "\\f";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return {};
    }
}

} // namespace

void AppendJsonString(std::string &out, std::string_view utf8) {
    out += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20) {
            out += c;
        } else if (const std::string_view escape = ShortEscape(c); !escape.empty()) {
            out += escape;
        } else {
            out += "\\u00";
            out += HexDigits[byte >> 4];
            out += HexDigits[byte & 0xF];
        }
    }
    out += '"';
}

void AppendJsonNumber(std::string &out, double value) {
    AppendShortestText(out, value);
}

} // namespace qor
