#pragma once
// Texts of the system's 8-bit code page (Windows-1252) and their UTF-8 form for display.
#include <string>
#include <string_view>

namespace qor {

// Decodes Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the code points of the same number.
std::string Cp1252ToUtf8(std::string_view bytes);
// The same, appended to `out`.
void AppendCp1252AsUtf8(std::string &out, std::string_view bytes);

// Encodes UTF-8 text to Windows-1252. A character the code page lacks, and a byte that is no
// part of a whole UTF-8 sequence, become "?", as in the system's own conversion.
std::string Utf8ToCp1252(std::string_view utf8);

} // namespace qor
