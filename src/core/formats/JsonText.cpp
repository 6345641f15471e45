#include "core/formats/JsonText.h"

#include "core/numbers/ShortestText.h"

namespace qor {
namespace {

constexpr std::string_view HexDigits = "0123456789abcdef";

// The short escapes JSON has; the other control characters are written as \u00XX.
std::string_view ShortEscape(unsigned char byte) {
    switch (byte) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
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

void AppendJsonEscape(std::string &out, unsigned char byte) {
    if (const std::string_view escape = ShortEscape(byte); !escape.empty()) {
        out += escape;
        return;
    }
    out += "\\u00";
    out += HexDigits[byte >> 4];
    out += HexDigits[byte & 0xF];
}

void AppendJsonString(std::string &out, std::string_view utf8) {
    out += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (NeedsJsonEscape(byte))
            AppendJsonEscape(out, byte);
        else
            out += c;
    }
    out += '"';
}

void AppendJsonNumber(std::string &out, double value) {
    AppendShortestText(out, value);
}

} // namespace qor
