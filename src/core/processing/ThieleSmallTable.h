#pragma once
// The Thiele-Small parameters as the programs show them: one line a value, with its unit.
#include "core/processing/ThieleSmall.h"

#include <string>
#include <string_view>

namespace qor {

// "  Re    6.000 Ohm", "  fs    40.00 Hz", ... "  Qts   0.455", each line ending in "\n"; the
// Re line ends in " (estimated)", with the word given, when Re was estimated.
std::string ThieleSmallLines(const ThieleSmallParameters &parameters, std::string_view estimated);

} // namespace qor
