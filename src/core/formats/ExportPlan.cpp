#include "core/formats/ExportPlan.h"

#include "core/formats/RowPieces.h"

#include <algorithm>

namespace qor {
namespace {

// The bytes of the rows that a file will hold: a little more than the format's widest row per
// data line. The room is only asked for, so what the rows do not fill costs nothing.
constexpr std::size_t PlannedBytesPerLine = 64;

} // namespace

ExportPlan::ExportPlan(const ExportFormat &format, bool split)
    : format_(format), lineEnd_(ShortPieceOf(format.lineEnd)), split_(split) {
    Clear();
}

void ExportPlan::Clear() {
    row_ = 0;
    files_.assign(1, File{});
    bytes_.Clear();
}

void ExportPlan::Reserve(std::size_t lines) {
    bytes_.Reserve(lines * PlannedBytesPerLine);
}

void ExportPlan::Add(std::string_view dataLine, std::string_view row) {
    const std::size_t i = row_++;
    switch (StepOf(format_, split_, i, dataLine, row)) {
    case RowStep::StartsFile:
        files_.push_back({std::string(Trimmed(row)), i, bytes_.Size()});
        break;
    case RowStep::Written:
        bytes_.Reserve(row.size() + ShortPieceBytes);
        bytes_.Append(row);
        bytes_.SetEnd(WritePiece(bytes_.End(), lineEnd_));
        files_.back().end = bytes_.Size();
        break;
    case RowStep::Skipped:
        break;
    }
}

std::string_view ExportPlan::BytesOf(std::size_t file) const {
    const std::size_t begin = file == 0 ? 0 : files_[file - 1].end;
    return bytes_.View().substr(begin, files_[file].end - begin);
}

std::string_view Trimmed(std::string_view text) {
    const auto begin = std::ranges::find_if_not(text, IsTrimmed);
    const auto end = std::find_if_not(text.rbegin(), text.rend(), IsTrimmed).base();
    return begin < end ? std::string_view(begin, end) : std::string_view();
}

} // namespace qor
