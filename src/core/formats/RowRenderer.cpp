/*
 * Builds a renderer's per-layout state once (the separator held as a word and the largest room a
 * row can take), then renders each row into one reused string, recording where each value's
 * rendering starts and ends.
 */
#include "core/formats/RowRenderer.h"

namespace qor {

namespace {

static_assert(IsShortPiece(FourDecimalRow.separator) && IsShortPiece(ClioSplRow.separator) &&
              IsShortPiece(ClioImpRow.separator));

std::size_t RoomOf(const RowLayout &layout) {
    std::size_t room = 0;
    for (const ColumnRendering &rendering : layout.columns)
        room += NumberRoom(rendering.width, rendering.digits) + ShortPieceBytes;
    return room;
}

} // namespace

RowRenderer::RowRenderer(const RowLayout &layout, const NumberSettings &settings)
    : layout_(layout), settings_(settings), separator_(ShortPieceOf(layout.separator)),
      rowRoom_(RoomOf(layout)) {
    row_.reserve(RowCapacity);
}

const std::string &RowRenderer::Row(RowValues values) {
    row_.clear();
    std::size_t column = 0;
    for (const std::string_view value : values) {
        if (column > 0)
            AppendPiece(row_, layout_.separator);
        const ColumnRendering &rendering = layout_.columns[column];
        // Offsets rather than views are kept, because later appends may move row_'s bytes.
        starts_[column] = row_.size();
        AppendFormatNumber(row_, value, rendering.width, rendering.digits, settings_);
        ends_[column++] = row_.size();
    }
    return row_;
}

std::string_view RowRenderer::Rendering(std::size_t index) const {
    return std::string_view(row_).substr(starts_[index], ends_[index] - starts_[index]);
}

} // namespace qor
