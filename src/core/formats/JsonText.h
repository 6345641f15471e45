#pragma once
// The two pieces of JSON text this program writes itself: strings and numbers.
#include <cstddef>
#include <string>
#include <string_view>

namespace qor {

// Whether JSON takes the byte in a string only escaped: a control character, '"' or '\'.
inline bool NeedsJsonEscape(unsigned char byte) {
    return byte < 0x20 || byte == '"' || byte == '\\';
}

// The escape of such a byte: its short form, or \u00XX in lower-case hexadecimal digits.
void AppendJsonEscape(std::string &out, unsigned char byte);

// Copies the longest prefix of `bytes` whose bytes are ASCII and taken by a JSON string
// unescaped (bytes that read the same in Windows-1252 and UTF-8 and go out as they stand) to `to`
// and returns its length. `to` has room for all of `bytes`; the room after the prefix may be
// written over.
std::size_t CopyPlainAsciiPrefix(std::string_view bytes, char *to);

// A JSON string of UTF-8 text: quotes, with '"', '\' and the control characters escaped.
void AppendJsonString(std::string &out, std::string_view utf8);

// A finite number as JSON: its shortest round-trip text.
void AppendJsonNumber(std::string &out, double value);

} // namespace qor
