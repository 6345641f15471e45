#pragma once
// The files of an export as bytes, before anything is written.
#include "core/formats/ExportFormats.h"
#include "core/formats/RowBytes.h"
#include "core/formats/RowPieces.h"
#include "core/formats/RowRenderer.h"
#include "core/reading/SourceContents.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// The files of an export before they are written: the write step's rules (the format's first row
// index, curve markers, rows empty after trimming, a new file at every curve marker with the
// split option) applied to each pair of data line and output row as it comes, the rows kept as
// the bytes that the files will hold. A command whose output list no window shows builds its
// rows straight into a plan (PlanExport); the window makes one of its output list (PlanOfRows).
class ExportPlan {
  public:
    // A file of the plan: the chosen file first, then one per curve file, each with its label
    // and the output row of the marker that begins it.
    struct File {
        std::string label;
        std::size_t markerRow;
        std::size_t end; // the end of its bytes; they begin where the previous file's end
    };

    ExportPlan(const ExportFormat &format, bool split);

    // Starts again, keeping the memory of the last plan.
    void Clear();
    // Output row i, paired with data line i, in order from row 0.
    void Add(std::string_view dataLine, std::string_view row);
    // The same for the row the renderer makes of the values, rendered straight among the bytes;
    // the row of a curve marker is its line. Throws what the renderer throws.
    void AddValues(std::string_view dataLine, const RowRenderer &renderer, RowValues values);

    const ExportFormat &Format() const { return format_; }
    const std::vector<File> &Files() const { return files_; }
    std::string_view BytesOf(std::size_t file) const;
    // Room for the rows of `lines` data lines, so that the bytes are not moved as they grow.
    void Reserve(std::size_t lines);

  private:
    const ExportFormat &format_;
    ShortPiece lineEnd_;
    bool split_;
    std::size_t row_ = 0;
    std::vector<File> files_;
    RowBytes bytes_;
};

// A character that trimming drops: codes 0 to 32.
inline bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// What the write step does with output row i, paired with data line i: from the format's first
// row index on, a curve marker begins a curve file with the split option and is never written;
// any other row is written with its line end unless it is empty after trimming. Inline, as it is
// asked once per row. The test for a byte that trimming keeps begins at the row's end, where a
// rendered row has the digits of its last value, not the blanks that lead its first.
enum class RowStep { Skipped, StartsFile, Written };
inline RowStep StepOf(const ExportFormat &format, bool split, std::size_t i,
                      std::string_view dataLine, std::string_view row) {
    if (i < static_cast<std::size_t>(format.firstRowIndex))
        return RowStep::Skipped;
    if (IsCurveMarker(dataLine))
        return split ? RowStep::StartsFile : RowStep::Skipped;
    for (std::size_t end = row.size(); end > 0; --end)
        if (!IsTrimmed(row[end - 1]))
            return RowStep::Written;
    return RowStep::Skipped;
}

// The text without its leading and trailing characters of codes 0 to 32: a curve's label is
// its marker so trimmed.
std::string_view Trimmed(std::string_view text);

// Where the row of a data line's values went: a curve marker's row and a row that the write
// step skips are taken off again; a written one stays, with the format's line end.
enum class RowAdded { Marker, Written, Skipped };

struct WrittenRow {
    RowAdded added;
    char *end; // the end of the bytes that stay
};

// The bytes a data line's row may take at the end of the rows: the renderer's room and the line
// end's.
inline std::size_t DataRowRoom(const RowRenderer &renderer) {
    return renderer.RowRoom() + ShortPieceBytes;
}

// Renders the row of a data line's values at `out`, which has room for DataRowRoom bytes (a curve
// marker's values too, which render as every line's), as output row `row`, which counts the rows
// of lines that are no marker, a written one followed by `lineEnd`, the format's. Inline, so that
// the builders' loop renders each row without a call of its own.
[[gnu::always_inline]] inline WrittenRow WriteDataRow(char *out, const ExportFormat &format,
                                                      const ShortPiece &lineEnd, bool split,
                                                      std::size_t &row, std::string_view dataLine,
                                                      const RowRenderer &renderer,
                                                      RowValues values) {
    char *const end = renderer.WriteRow(out, values);
    if (IsCurveMarker(dataLine))
        return {RowAdded::Marker, out};
    if (StepOf(format, split, row++, dataLine, std::string_view(out, end)) != RowStep::Written)
        return {RowAdded::Skipped, out};
    return {RowAdded::Written, WritePiece(end, lineEnd)};
}

[[gnu::always_inline]] inline void
ExportPlan::AddValues(std::string_view dataLine, const RowRenderer &renderer, RowValues values) {
    bytes_.Reserve(DataRowRoom(renderer));
    const WrittenRow written =
        WriteDataRow(bytes_.End(), format_, lineEnd_, split_, row_, dataLine, renderer, values);
    switch (written.added) {
    case RowAdded::Marker:
        Add(dataLine, dataLine);
        break;
    case RowAdded::Written:
        bytes_.SetEnd(written.end);
        files_.back().end = bytes_.Size();
        break;
    case RowAdded::Skipped:
        break;
    }
}

} // namespace qor
