#pragma once
// Numbers written for reading back: the shortest text that reads as the same double.
#include <string>

namespace qor {

// Appends std::to_chars' shortest round-trip text of a finite value, with "." as its mark
// ("20", "85.1", "1e-07"); a zero is "0" whatever its sign.
void AppendShortestText(std::string &out, double value);

} // namespace qor
