#pragma once
// The two pieces of JSON text this program writes itself: strings and numbers.
#include <string>
#include <string_view>

namespace qor {

// A JSON string of UTF-8 text: quotes, with '"', '\' and the control characters escaped.
void AppendJsonString(std::string &out, std::string_view utf8);

// A finite number as JSON: its shortest round-trip text.
void AppendJsonNumber(std::string &out, double value);

} // namespace qor
