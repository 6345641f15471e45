#include "core/formats/ExportPlan.h"

#include "core/reading/SourceContents.h"

#include <algorithm>

namespace qor {
namespace {

bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// The bytes of the rows that a file will hold: a little more than the format's widest row per
// data line. The room is only asked for, so what the rows do not fill costs nothing.
constexpr std::size_t PlannedBytesPerLine = 64;

} // namespace

ExportPlan::ExportPlan(const ExportFormat &format, bool split) : format_(format), split_(split) {
    Clear();
}

void ExportPlan::Clear() {
    row_ = 0;
    files_.assign(1, File{});
    bytes_.clear();
}

void ExportPlan::Reserve(std::size_t lines) {
    bytes_.reserve(lines * PlannedBytesPerLine);
}

// The write step for output row i: from the format's first row index on, a curve marker begins a
// curve file with the split option and is never written; any other row is written with its line
// end unless it is empty after trimming.
void ExportPlan::Add(std::string_view dataLine, std::string_view row) {
    const std::size_t i = row_++;
    if (i < static_cast<std::size_t>(format_.firstRowIndex))
        return;
    const bool atMarker = IsCurveMarker(dataLine);
    if (atMarker && split_)
        files_.push_back({std::string(Trimmed(row)), i, bytes_.size()});
    if (!atMarker && !Trimmed(row).empty()) {
        bytes_ += row;
        bytes_ += format_.lineEnd;
    }
    files_.back().end = bytes_.size();
}

std::string_view ExportPlan::BytesOf(std::size_t file) const {
    const std::size_t begin = file == 0 ? 0 : files_[file - 1].end;
    return std::string_view(bytes_).substr(begin, files_[file].end - begin);
}

std::string_view Trimmed(std::string_view text) {
    const auto begin = std::ranges::find_if_not(text, IsTrimmed);
    const auto end = std::find_if_not(text.rbegin(), text.rend(), IsTrimmed).base();
    return begin < end ? std::string_view(begin, end) : std::string_view();
}

} // namespace qor
