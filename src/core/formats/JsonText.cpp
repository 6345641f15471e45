#include "core/formats/JsonText.h"

#include "core/numbers/ShortestText.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

bool IsPlainAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && !NeedsJsonEscape(byte);
}

#if defined(__SSE2__)
constexpr std::size_t BlockWidth = 16;

// One bit per byte of the 16 that is not plain ASCII. As signed bytes, those of 0x80 and above
// are negative, so one comparison finds them together with the control characters.
unsigned NotPlainMask(__m128i bytes) {
    const __m128i control = _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20));
    const __m128i quote = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'));
    const __m128i backslash = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'));
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(control, _mm_or_si128(quote, backslash))));
}

// Copies the 16 bytes at `from` to `to`; returns their mask of bytes that are not plain ASCII.
unsigned CopyBlock(const char *from, char *to) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(to), bytes);
    return NotPlainMask(bytes);
}

// Sixteen bytes at a time, each block copied whole as it is looked at. The last block of a text
// overlaps the one before it, its bytes looked at already masked off, so that no byte is handled
// one by one and none is written past the text's length.
std::size_t CopyPlainBlocks(std::string_view bytes, char *to) {
    std::size_t at = 0;
    for (; at + BlockWidth <= bytes.size(); at += BlockWidth)
        if (const unsigned mask = CopyBlock(bytes.data() + at, to + at); mask != 0)
            return at + static_cast<std::size_t>(std::countr_zero(mask));
    if (at == bytes.size())
        return at;
    const std::size_t last = bytes.size() - BlockWidth;
    const unsigned mask = CopyBlock(bytes.data() + last, to + last) >> (at - last);
    return mask != 0 ? at + static_cast<std::size_t>(std::countr_zero(mask)) : bytes.size();
}
#endif

} // namespace

std::size_t CopyPlainAsciiPrefix(std::string_view bytes, char *to) {
#if defined(__SSE2__)
    if (bytes.size() >= BlockWidth)
        return CopyPlainBlocks(bytes, to);
#endif
    std::size_t at = 0;
    for (; at < bytes.size() && IsPlainAscii(bytes[at]); ++at)
        to[at] = bytes[at];
    return at;
}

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
