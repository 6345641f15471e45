#pragma once
// A plain model of a read, for the reader's fuzz target: the passes and header blocks run on the
// file's lines by the line rules, slowly and without the reader's buffering, and every entry
// keeps the position of the file line it came from. The reader must agree with it entry for
// entry; the positions let the target check which lines went where.
#include "core/reading/SourceContents.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorfuzz {

// Positions that are no line of the file.
inline constexpr long ReadPastTheEnd = -1; // the empty line read when the file was exhausted
inline constexpr long CurveMarkerEntry = -2;

struct ModelEntry {
    std::string text;
    long position; // the line's index in the file, or one of the two values above
};

struct ModelRead {
    std::size_t fileLines = 0;
    std::vector<ModelEntry> raw;
    std::vector<ModelEntry> data;
    std::map<qor::HeaderText, std::string>
        headerSlots; // the texts the read wrote, all others empty
    std::optional<std::int32_t> lineIndex;
    bool truncated = false;
};

ModelRead ModelOfRead(std::string_view bytes);

} // namespace qorfuzz
