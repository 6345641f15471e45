#include "core/numbers/ShortestText.h"

#include <charconv>

namespace qor {
namespace {

// Room for the longest shortest text of a double: "-2.2250738585072014e-308".
constexpr std::size_t MaxShortestLength = 32;

} // namespace

void AppendShortestText(std::string &out, double value) {
    char text[MaxShortestLength];
    const double unsignedZero = value + 0.0; // -0 + 0 is +0; every other value stays
    const auto end = std::to_chars(text, text + sizeof text, unsignedZero).ptr;
    out.append(text, end);
}

} // namespace qor
