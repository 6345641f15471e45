#pragma once
// The lines of a source file by the line rules, written out plainly and apart from the text file
// layer: a line ends at CR LF, CR or LF; the first byte 26 ends the file; a final line end adds
// no empty line.
#include <string>
#include <string_view>
#include <vector>

namespace qorfuzz {

std::vector<std::string> SourceLines(std::string_view bytes);

} // namespace qorfuzz
