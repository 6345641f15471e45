#pragma once
// The rows of an export written as they are built, instead of kept as the bytes of a plan: the
// write step's rules (StepOf) applied to each row as it comes, the bytes going through one buffer
// into new files without names in the target's folder (StagedExport::OpenAhead), one for the
// chosen file and, with the split option, one for each curve file. The files get their names only
// when the staged export is committed, so a build that fails leaves nothing behind. Where a file
// cannot be written so, or a write fails, the stream drops its files and writes nothing more;
// Finish then stages nothing, and the caller builds a plan and writes it as usual, meeting that
// failure in its order.
#include "core/files/FileReplacement.h"
#include "core/formats/ExportFormats.h"
#include "core/formats/ExportPlan.h"
#include "core/formats/RowBytes.h"
#include "core/formats/RowPieces.h"
#include "core/formats/RowRenderer.h"
#include "core/formats/StagedExport.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qor {

class ExportStream {
  public:
    ExportStream(const ExportFormat &format, bool split, std::string fileName);

    const ExportFormat &Format() const { return format_; }
    // A file could not be opened ahead or written: the stream writes nothing more.
    bool Failed() const { return failed_; }
    // Output row i, paired with data line i, in order from row 0.
    void Add(std::string_view dataLine, std::string_view row);
    // The same for the row the renderer makes of the values, rendered straight into the buffer;
    // the row of a curve marker is its line. Throws what the renderer throws.
    void AddValues(std::string_view dataLine, const RowRenderer &renderer, RowValues values);
    // Writes what is pending and syncs every file; the files staged, none where a step failed.
    StagedExport Finish();

  private:
    // The bytes the buffer holds before it is written out.
    static constexpr std::size_t BufferSize = std::size_t{1} << 16;

    void Open(const std::string &name, std::string label);
    void AppendRow(std::string_view row);
    void MakeRoom(std::size_t count);
    bool Flush() noexcept;
    bool FinishFile() noexcept;
    void Fail() noexcept;

    const ExportFormat &format_;
    ShortPiece lineEnd_;
    bool split_;
    std::string fileName_;
    std::size_t row_ = 0;
    bool failed_ = false;
    StagedExport finished_; // the files before the one being written
    FileReplacement file_;  // the file being written
    std::string name_;
    std::string label_;
    RowBytes buffer_; // the bytes not yet handed to the system
};

// Inline, so that the builders' loop renders each row without a call of its own. Once the stream
// has failed, the rows still render (their errors come in their order) and the next flush drops
// them.
[[gnu::always_inline]] inline void
ExportStream::AddValues(std::string_view dataLine, const RowRenderer &renderer, RowValues values) {
    MakeRoom(DataRowRoom(renderer));
    const WrittenRow written =
        WriteDataRow(buffer_.End(), format_, lineEnd_, split_, row_, dataLine, renderer, values);
    buffer_.SetEnd(written.end);
    if (written.added == RowAdded::Marker)
        Add(dataLine, dataLine);
}

// Room for `count` bytes in the buffer: it is written out first where they do not fit, and
// grows where they do not fit it empty either. Inline for the check, as every row asks.
inline void ExportStream::MakeRoom(std::size_t count) {
    if (buffer_.HasRoom(count))
        return;
    Flush();
    buffer_.Reserve(count);
}

} // namespace qor
