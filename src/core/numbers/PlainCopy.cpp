#include "core/numbers/PlainCopy.h"

#include "core/numbers/NumberRounding.h"
#include "core/numbers/NumberScan.h"
#include "core/numbers/PlainNumber.h"
#include "core/numbers/TieRounding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qor {
namespace {

// Why a copy gives FormatNumber's result: the text is plain, so RoundPlainNumber's reasoning
// holds and its rounding is the one of the text's digits. An integer part of 1 to 5 digits
// without a leading zero has the exponent E of its length, so the rounding keeps
// min(decimals, 5 - E) of the text's decimals; one of "0" has E of 0 or less and keeps all
// `digits` decimals asked for while they are 5 or fewer. Rounding up raises the last kept digit;
// a carry that stops inside the digits leaves the field's layout as it is. A tie rounds up
// where RoundShortTie's comparison does.

// Blanks and zeros are written in runs of this many bytes, the unused ones overwritten or past
// the result.
constexpr std::size_t Run = 16;

constexpr std::array<char, Run> RunOf(char c) {
    std::array<char, Run> run{};
    run.fill(c);
    return run;
}

constexpr std::array<char, Run> Blanks = RunOf(' ');
constexpr std::array<char, Run> Zeros = RunOf('0');

// A plain text that is copied has at most this many bytes, so that it is read as two words.
constexpr std::size_t WordBytes = 8;
constexpr std::size_t LongestText = 2 * WordBytes;

// A word loaded from memory with its first byte made its lowest, whatever the byte order.
std::uint32_t FirstByteLowest(std::uint32_t word) {
    return std::endian::native == std::endian::big ? __builtin_bswap32(word) : word;
}

std::uint64_t FirstByteLowest(std::uint64_t word) {
    return std::endian::native == std::endian::big ? __builtin_bswap64(word) : word;
}

// `count` bytes (1 to 8) from `from` on as a word, the first of them in its lowest byte. The
// moves have a size known where they are compiled, two of them overlapping where the count is
// not their sum: a move of a count known only when it runs would be a call.
[[gnu::always_inline]] inline std::uint64_t WordOf(const char *from, std::size_t count) {
    if (count == WordBytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, from, WordBytes);
        return FirstByteLowest(word);
    }
    if (count >= 4) {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::memcpy(&first, from, 4);
        std::memcpy(&last, from + count - 4, 4);
        return FirstByteLowest(first) | std::uint64_t{FirstByteLowest(last)} << (8 * (count - 4));
    }
    return static_cast<unsigned char>(from[0]) |
           std::uint64_t{static_cast<unsigned char>(from[count / 2])} << (8 * (count / 2)) |
           std::uint64_t{static_cast<unsigned char>(from[count - 1])} << (8 * (count - 1));
}

#if defined(__SSE2__)
// The bytes of a text of 1 to 16 bytes, zeros after the text.
using TextBytes = __m128i;

__m128i WordVector(std::uint64_t word) {
    return _mm_cvtsi64_si128(static_cast<long long>(word));
}

TextBytes BytesOf(const char *text, std::size_t count) {
    if (count <= WordBytes)
        return WordVector(WordOf(text, count));
    return _mm_unpacklo_epi64(WordVector(WordOf(text, WordBytes)),
                              WordVector(WordOf(text + WordBytes, count - WordBytes)));
}

// One bit for each of the `count` bytes of the text that is no digit: a byte x is a digit when
// x - '0', taken without sign, is 9 or less.
unsigned NonDigitsOf(TextBytes text, std::size_t count) {
    const __m128i offset = _mm_sub_epi8(text, _mm_set1_epi8('0'));
    const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(9)), offset);
    return ~static_cast<unsigned>(_mm_movemask_epi8(digit)) & ((1U << count) - 1);
}

// Sixteen bytes of all ones, then sixteen zeros: the sixteen from 16 - n on are the mask of the
// first n bytes, which a load takes where a byte spread over a register takes four steps.
constexpr std::array<char, 2 *Run> KeepWindow = [] {
    std::array<char, 2 * Run> window{};
    std::fill(window.begin(), window.begin() + Run, '\xff');
    return window;
}();

// Writes the first `kept` bytes of the text at `to`, `mark` at `markAt` and zeros up to 16 bytes.
void WriteKept(char *to, TextBytes text, std::size_t kept, std::size_t markAt, char mark) {
    const __m128i keep =
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(KeepWindow.data() + Run - kept));
    const __m128i bytes =
        _mm_or_si128(_mm_and_si128(keep, text), _mm_andnot_si128(keep, _mm_set1_epi8('0')));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(to), bytes);
    to[markAt] = mark;
}
#else
// The bytes of a text of 1 to 16 bytes as two words, byte i of the text in byte i % 8 of word
// i / 8 and zeros after the text.
struct TextBytes {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
};

constexpr std::uint64_t EachByte(std::uint8_t value) {
    return value * std::uint64_t{0x0101010101010101};
}

TextBytes BytesOf(const char *text, std::size_t count) {
    if (count <= WordBytes)
        return {WordOf(text, count), 0};
    return {WordOf(text, WordBytes), WordOf(text + WordBytes, count - WordBytes)};
}

// One bit for each byte of `word` that is no digit, bit i for byte i: a byte x is a digit when
// x ^ '0' is 9 or less, which adding 0x76 to its low seven bits tells in the high bit without
// a carry into the next byte. The multiplication gathers the high bits into the top byte.
unsigned NonDigits(std::uint64_t word) {
    const std::uint64_t offset = word ^ EachByte('0');
    const std::uint64_t high =
        (((offset & EachByte(0x7F)) + EachByte(0x76)) | offset) & EachByte(0x80);
    return static_cast<unsigned>(((high >> 7) * std::uint64_t{0x0102040810204080}) >> 56);
}

// One bit for each of the `count` bytes of the text that is no digit.
unsigned NonDigitsOf(TextBytes words, std::size_t count) {
    return (NonDigits(words.low) | NonDigits(words.high) << WordBytes) & ((1U << count) - 1);
}

// The bytes of `word` before byte `kept` (0 to 8) kept, the others made zeros.
std::uint64_t KeptBytes(std::uint64_t word, std::size_t kept) {
    const std::uint64_t keep =
        kept >= WordBytes ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * kept)) - 1;
    std::uint64_t bytes = (word & keep) | (EachByte('0') & ~keep);
    if constexpr (std::endian::native == std::endian::big)
        bytes = __builtin_bswap64(bytes);
    return bytes;
}

// Writes the first `kept` bytes of the text at `to`, `mark` at `markAt` and zeros up to 16 bytes.
void WriteKept(char *to, TextBytes words, std::size_t kept, std::size_t markAt, char mark) {
    const std::uint64_t low = KeptBytes(words.low, kept);
    const std::uint64_t high = KeptBytes(words.high, kept > WordBytes ? kept - WordBytes : 0);
    std::memcpy(to, &low, WordBytes);
    std::memcpy(to + WordBytes, &high, WordBytes);
    to[markAt] = mark;
}
#endif

// What the dropped decimals do to the kept digits; Tie where they are exactly half a unit.
enum class Drop { Down, Up, Tie };

Drop DropOf(const char *first, const char *end) {
    if (first == end || *first < '5')
        return Drop::Down;
    if (*first > '5')
        return Drop::Up;
    return std::any_of(first + 1, end, [](char c) { return c != '0'; }) ? Drop::Up : Drop::Tie;
}

// The plain text as ScanNumber reads it: its significant digits (15 at most) as a whole number,
// their count and the exponent of the first, each zero before the first lowering the exponent.
ScannedNumber ScannedPlain(std::string_view text, std::size_t sign, std::size_t markAt) {
    ScannedNumber number{.negative = sign != 0, .digits = text.substr(sign)};
    number.exponent = static_cast<long long>(markAt - sign);
    for (std::size_t i = sign; i < text.size(); ++i) {
        if (i == markAt)
            continue;
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        if (number.count == 0 && digit == 0) {
            --number.exponent;
            continue;
        }
        number.significand = number.significand * 10 + digit;
        ++number.count;
    }
    return number;
}

// Which way a tie in the plain text goes: the way of the 18-digit form of the nearest double,
// which TieGoesUp tells; Tie where it cannot. Apart from the copy, which needs it for one text in
// tens.
[[gnu::noinline]] Drop TieWay(std::string_view text, std::size_t sign, std::size_t markAt) {
    const std::optional<bool> up = TieGoesUp(ScannedPlain(text, sign, markAt));
    if (!up)
        return Drop::Tie;
    return *up ? Drop::Up : Drop::Down;
}

// Adds one unit to the digit before `end`, carrying through nines and over the mark at `mark`;
// false when the carry passes `first`.
bool RaiseLastDigit(char *first, char *end, const char *mark) {
    for (char *digit = end; digit != first;) {
        if (--digit == mark)
            continue;
        if (*digit != '9') {
            ++*digit;
            return true;
        }
        *digit = '0';
    }
    return false;
}

// The copy at `number`, ending at `end`, of a text whose first dropped decimal (at `keptEnd`) is
// a 5, or whose rounding up carries past the last kept digit: rounded up where the dropped
// decimals make more than half a unit, or for a tie that goes up; nullptr where the tie is not
// decided or the carry passes the first digit. Apart from the copy, which needs it for one text
// in ten, so that the copy keeps fewer registers.
[[gnu::noinline]] char *RoundedUp(std::string_view text, std::size_t markAt, std::size_t keptEnd,
                                  char *number, char *end) {
    const std::size_t sign = text[0] == '-' ? 1 : 0;
    Drop drop = DropOf(text.data() + keptEnd, text.data() + text.size());
    if (drop == Drop::Tie && (drop = TieWay(text, sign, markAt)) == Drop::Tie)
        return nullptr;
    if (drop == Drop::Up && !RaiseLastDigit(number + sign, number + keptEnd, number + markAt))
        return nullptr;
    return end;
}

// The first dropped byte of the text, 0 where the text keeps all its bytes. The byte read lies in
// the text either way, so that the choice is a selection, not a branch: which texts drop decimals
// follows no pattern that a branch could learn.
char FirstDropped(const char *bytes, std::size_t size, std::size_t keptEnd) {
    const char last = bytes[keptEnd - (keptEnd == size ? 1 : 0)];
    return keptEnd == size ? '\0' : last;
}

} // namespace

char *CopyPlainNumber(char *out, std::string_view text, int width, int digits, char mark) noexcept {
    const std::size_t size = text.size();
    if (size - 1 >= LongestText) // the empty text too
        return nullptr;
    const char *const bytes = text.data();
    const std::size_t sign = bytes[0] == '-' ? 1 : 0;
    // The characters that are no digit: the sign, then at most one, the mark.
    const TextBytes words = BytesOf(bytes, size);
    const unsigned others = NonDigitsOf(words, size) & ~static_cast<unsigned>(sign);
    if ((others & (others - 1)) != 0)
        return nullptr;
    // The integer part ends at the mark, or at the end of a text without one. "." and "," are
    // the characters that a set second bit makes ".".
    const std::size_t markAt =
        others != 0 ? static_cast<std::size_t>(std::countr_zero(others)) : size;
    const std::size_t integerLength = markAt - sign;
    if (integerLength - 1 >= Precision || (markAt != size && (bytes[markAt] | 2) != '.'))
        return nullptr;
    const auto decimals = static_cast<std::size_t>(digits);
    std::size_t kept = 0; // the decimals that the rounding keeps
    if (bytes[sign] != '0')
        kept = std::min(decimals, Precision - integerLength);
    else if (integerLength == 1 && sign == 0 && decimals <= Precision)
        kept = decimals;
    else
        return nullptr;
    const std::size_t blanks =
        width > static_cast<int>(markAt) ? static_cast<std::size_t>(width) - markAt : 0;
    if (blanks > Run || decimals - 1 >= Run)
        return nullptr;
    // The bytes of the text that stay: the sign, the integer part, the mark and the kept decimals
    // that the text has; at most 1 + 5 + 1 + 0 or 1 + 1 + 1 + 5.
    const std::size_t keptEnd = std::min(markAt + 1 + kept, size);
    std::memcpy(out, Blanks.data(), Run);
    char *const number = out + blanks;
    WriteKept(number, words, keptEnd, markAt, mark);
    std::memcpy(number + LongestText, Zeros.data(), Run);
    char *const end = number + markAt + 1 + decimals;
    // Rounding up raises the last kept digit, the one before the mark where no decimal is kept,
    // unless that digit is a 9 or the dropped decimals begin with a 5 (a tie perhaps). The digit
    // is read from the text: read back from the copy just stored, it waited for the store.
    const char dropped = FirstDropped(bytes, size, keptEnd);
    const std::size_t lastAt = keptEnd - 1 == markAt ? markAt - 1 : keptEnd - 1;
    const char last = bytes[lastAt];
    const bool up = dropped > '5';
    if ((dropped == '5') | (up & (last == '9')))
        return RoundedUp(text, markAt, keptEnd, number, end);
    number[lastAt] = static_cast<char>(last + (up ? 1 : 0));
    return end;
}

} // namespace qor
