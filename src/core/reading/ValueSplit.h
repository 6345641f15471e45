#pragma once
// Cutting a data line at its ";" signs, as every reader of the data list does.
#include <array>
#include <bit>
#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The first, second and third value of a line; values 3 onwards stay together in the third, and
// a line of two values gives an empty second. An array, so that a row renders them where they
// lie: copied into a list of their own, each value was read back as one 16-byte word from the
// two 8-byte words just written, which the processor cannot hand on from its stores.
using ThreeValues = std::array<std::string_view, 3>;

// SplitThree for any line, one ";" sign after the other.
inline ThreeValues SplitThreeAtEachSign(std::string_view line) {
    const SplitText head = SplitAtFirstSemicolon(line);
    const SplitText tail = SplitAtFirstSemicolon(head.after);
    return {head.before, tail.before, tail.after};
}

// Inlined where it is called, once per data line: as a call it cost more than its work.
[[gnu::always_inline]] inline ThreeValues SplitThree(std::string_view line) {
#if defined(__SSE2__)
    // A data line's first sixteen bytes mostly hold both ";" signs, which one comparison finds.
    constexpr std::size_t BlockWidth = 16;
    if (line.size() >= BlockWidth) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line.data()));
        const auto signs =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(';'))));
        if (const unsigned later = signs & (signs - 1); later != 0) {
            const auto first = static_cast<std::size_t>(std::countr_zero(signs));
            const auto second = static_cast<std::size_t>(std::countr_zero(later));
            const char *text = line.data();
            return {{{text, first},
                     {text + first + 1, second - first - 1},
                     {text + second + 1, line.size() - second - 1}}};
        }
    }
#endif
    return SplitThreeAtEachSign(line);
}

} // namespace qor
