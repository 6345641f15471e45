#pragma once
// The values of a row rendered straight into one buffer that serves every row.
#include "core/formats/RowLayout.h"
#include "core/formats/RowPieces.h"
#include "core/numbers/FormatNumber.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace qor {

// The values of a row, at most three.
using RowValues = std::span<const std::string_view>;

class RowRenderer {
  public:
    RowRenderer(const RowLayout &layout, const NumberSettings &settings);

    // The values (at most three) rendered with FormatNumber by their columns' renderings and
    // joined by the layout's separator; valid until the next call. Throws InvalidNumberError or
    // OverflowError.
    const std::string &Row(RowValues values);

    // The rendering of value `index` in the last row; empty for a value that is no number.
    std::string_view Rendering(std::size_t index) const;

    // The bytes WriteRow may write, past the end of the row too: the room of each column's
    // rendering and of a separator after it.
    std::size_t RowRoom() const { return rowRoom_; }

    // The same row written at `out`, which has room for RowRoom() bytes, for a caller that keeps
    // the rows' bytes itself; returns the row's end. Rendering does not see it.
    char *WriteRow(char *out, RowValues values) const;

  private:
    static constexpr std::size_t RowCapacity = 64; // three columns of (6, 4) take 39 characters

    RowLayout layout_;
    NumberSettings settings_;
    ShortPiece separator_;
    std::size_t rowRoom_;
    std::string row_;
    std::array<std::size_t, 3> starts_{}; // where each value's rendering begins in row_
    std::array<std::size_t, 3> ends_{};
};

// Each value after the first goes after a separator. A value is copied where it can be, else
// rendered the general way, which takes the value and its rendering from where they lie again:
// kept across the copy instead, they took registers that the loop saved and restored for every
// value. Inline, as the plan and the stream write every row through it.
inline char *RowRenderer::WriteRow(char *out, RowValues values) const {
    const ColumnRendering *rendering = layout_.columns.data();
    const char mark = ResultMark(settings_);
    for (auto value = values.begin(); value != values.end(); ++rendering) {
        char *const copied =
            CopyPlainNumber(out, *value, rendering->width, rendering->digits, mark);
        out = copied != nullptr
                  ? copied
                  : WriteRoundedNumber(out, *value, rendering->width, rendering->digits, settings_);
        if (++value != values.end())
            out = WritePiece(out, separator_);
    }
    return out;
}

} // namespace qor
