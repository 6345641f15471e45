#pragma once
// Ends the run when a property of a fuzz target does not hold, so that the fuzzer keeps the input
// as a crash and the replay of the saved inputs fails.
#include <string_view>

namespace qorfuzz {

// Writes "property failed: " and `what` to stderr, then aborts.
[[noreturn]] void PropertyFailed(std::string_view what);

inline void Require(bool holds, std::string_view what) {
    if (!holds)
        PropertyFailed(what);
}

} // namespace qorfuzz
