#include "core/formats/ExportStream.h"

#include "core/files/WriteAll.h"
#include "core/formats/ExportPlan.h"
#include "core/formats/ExportWriter.h"
#include "core/formats/RowPieces.h"

#include <optional>

namespace qor {

ExportStream::ExportStream(const ExportFormat &format, bool split, std::string fileName)
    : format_(format), lineEnd_(ShortPieceOf(format.lineEnd)), split_(split),
      fileName_(std::move(fileName)), buffer_(BufferSize) {
    Open(fileName_, {});
}

void ExportStream::Add(std::string_view dataLine, std::string_view row) {
    const std::size_t i = row_++;
    if (failed_)
        return;
    switch (StepOf(format_, split_, i, dataLine, row)) {
    case RowStep::StartsFile:
        if (FinishFile())
            Open(CurveFileName(fileName_, Trimmed(row)), std::string(Trimmed(row)));
        break;
    case RowStep::Written:
        AppendRow(row);
        break;
    case RowStep::Skipped:
        break;
    }
}

StagedExport ExportStream::Finish() {
    if (failed_ || !FinishFile())
        return {};
    return std::move(finished_);
}

void ExportStream::Open(const std::string &name, std::string label) {
    std::optional<FileReplacement> file = StagedExport::OpenAhead(name, label, format_);
    if (!file) {
        Fail();
        return;
    }
    file_ = std::move(*file);
    name_ = name;
    label_ = std::move(label);
}

// Adds the row and its line end to the buffer, writing the buffer out first where they do not fit.
void ExportStream::AppendRow(std::string_view row) {
    MakeRoom(row.size() + ShortPieceBytes);
    buffer_.Append(row);
    buffer_.SetEnd(WritePiece(buffer_.End(), lineEnd_));
}

// Hands the buffered bytes to the system; false, with everything dropped, when that fails or
// failed before.
bool ExportStream::Flush() noexcept {
    const bool written = failed_ || WriteAll(file_.Descriptor(), buffer_.View()) == 0;
    buffer_.Clear();
    if (!written)
        Fail();
    return !failed_;
}

// Writes what is pending into the file being written, syncs it and adds it to the finished ones.
bool ExportStream::FinishFile() noexcept {
    if (!Flush())
        return false;
    if (file_.Sync() != 0) {
        Fail();
        return false;
    }
    try {
        finished_.Add(std::move(name_), std::move(label_), std::move(file_));
        return true;
    } catch (...) {
        Fail();
        return false;
    }
}

void ExportStream::Fail() noexcept {
    failed_ = true;
    buffer_.Clear();
    file_.Discard();
    finished_ = StagedExport();
}

} // namespace qor
