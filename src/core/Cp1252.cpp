#include "core/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace qor {
namespace {

// Code points of the bytes 0x80 to 0x9F; the other bytes map to the code point of their number.
constexpr std::array<char32_t, 32> HighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// What stands for a character the code page lacks, as in the system's own conversion.
constexpr char Unmapped = '?';

// A byte outside ASCII, which UTF-8 writes in more than one byte.
bool IsHigh(char byte) {
    return static_cast<unsigned char>(byte) >= 0x80;
}

char32_t CodePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return HighControls[byte - 0x80u];
    return byte;
}

void AppendUtf8(std::string &out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code page's byte of a code point, '?' when it has none.
char ByteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return Unmapped;
}

// The length of the UTF-8 sequence that the byte starts; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead < 0xC2)
        return 0;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
}

// The code point of the sequence of `length` bytes at the start of `bytes`; none when it is cut
// short, has a byte that does not continue it or is longer than the code point needs.
std::optional<char32_t> Decode(std::string_view bytes, std::size_t length) {
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (length == 0 || length > bytes.size())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (length == 1)
        return lead;
    char32_t cp = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(bytes[k]);
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (byte & 0x3Fu);
    }
    return cp >= Least[length] ? std::optional<char32_t>(cp) : std::nullopt;
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    AppendCp1252AsUtf8(out, bytes);
    return out;
}

// A run of ASCII bytes is the same in UTF-8 and is appended as it stands.
void AppendCp1252AsUtf8(std::string &out, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t ascii =
            static_cast<std::size_t>(std::ranges::find_if(bytes, IsHigh) - bytes.begin());
        out.append(bytes.substr(0, ascii));
        if (ascii == bytes.size())
            return;
        AppendUtf8(out, CodePointOf(static_cast<unsigned char>(bytes[ascii])));
        bytes.remove_prefix(ascii + 1);
    }
}

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[i]));
        const std::optional<char32_t> cp = Decode(utf8.substr(i), length);
        out += cp ? ByteOf(*cp) : Unmapped;
        i += cp ? length : 1;
    }
    return out;
}

} // namespace qor
