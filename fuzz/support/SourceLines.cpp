/*
 * Splits bytes into lines by the rules in SourceLines.h, kept apart from the text file layer. For
 * example, "a\r\n\nb\x1Ac" gives "a", "" and "b".
 */
#include "support/SourceLines.h"

namespace qorfuzz {

std::vector<std::string> SourceLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::string line;
    // Tells a last line without a line end from empty input or input that ends on a line end; only
    // such a line is added after the loop.
    bool lineOpen = false;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char byte = bytes[at];
        if (byte == '\x1A')
            break;
        if (byte != '\r' && byte != '\n') {
            line += byte;
            lineOpen = true;
            continue;
        }
        if (byte == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
            ++at;
        lines.push_back(line);
        line.clear();
        lineOpen = false;
    }
    if (lineOpen)
        lines.push_back(line);
    return lines;
}

} // namespace qorfuzz
