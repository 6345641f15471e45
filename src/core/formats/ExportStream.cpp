#include "core/formats/ExportStream.h"

#include "core/files/WriteAll.h"
#include "core/formats/ExportPlan.h"
#include "core/formats/ExportWriter.h"

#include <algorithm>
#include <optional>

namespace qor {
namespace {

constexpr std::size_t BufferSize = std::size_t{1} << 16;

} // namespace

ExportStream::ExportStream(const ExportFormat &format, bool split, std::string fileName)
    : format_(format), split_(split), fileName_(std::move(fileName)),
      buffer_(std::make_unique_for_overwrite<char[]>(BufferSize)) {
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

// Adds the row and its line end to the buffer, writing the buffer out first where they do not fit
// (and the row straight, where it alone does not fit).
void ExportStream::AppendRow(std::string_view row) {
    const std::string_view lineEnd = format_.lineEnd;
    const std::size_t size = row.size() + lineEnd.size();
    if (pending_ + size > BufferSize && !Flush())
        return;
    if (size > BufferSize) {
        if (WriteAll(file_.Descriptor(), row) != 0 || WriteAll(file_.Descriptor(), lineEnd) != 0)
            Fail();
        return;
    }
    char *end = std::copy(row.begin(), row.end(), buffer_.get() + pending_);
    std::copy(lineEnd.begin(), lineEnd.end(), end);
    pending_ += size;
}

// Hands the pending bytes to the system; false, with everything dropped, when that fails.
bool ExportStream::Flush() noexcept {
    const std::size_t pending = pending_;
    pending_ = 0;
    if (WriteAll(file_.Descriptor(), {buffer_.get(), pending}) == 0)
        return true;
    Fail();
    return false;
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
    pending_ = 0;
    file_.Discard();
    finished_ = StagedExport();
}

} // namespace qor
