#include "core/files/TextFile.h"

#include "core/Errors.h"
#include "core/files/WriteAll.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace qor {
namespace {

constexpr std::size_t BufferSize = std::size_t{1} << 16;

[[noreturn]] void ThrowIoError(int err, const std::string &name) {
    throw IoError(IoCodeFromErrno(err), name);
}

} // namespace

TextFile::~TextFile() {
    Drop();
}

void TextFile::Assign(std::string name) {
    name_ = std::move(name);
}

void TextFile::RequireOpen() const {
    if (fd_ < 0)
        throw IoError(IoCode::FileNotOpen, name_);
}

void TextFile::Rewrite() {
    Close();
    // The system would take the name only up to a NUL byte, and so open another file.
    if (name_.find('\0') != std::string::npos)
        throw IoError(IoCode::InvalidFileName, name_);
    output_ = FileReplacement(name_);
    if (!buffer_)
        buffer_ = std::make_unique_for_overwrite<char[]>(BufferSize);
    fd_ = output_.Descriptor();
    end_ = 0;
}

void TextFile::Write(std::string_view text) {
    RequireOpen();
    if (end_ + text.size() > BufferSize) {
        FlushBuffer();
        if (text.size() >= BufferSize) {
            if (const int err = WriteAll(fd_, text))
                ThrowIoError(err, name_);
            return;
        }
    }
    std::copy(text.begin(), text.end(), buffer_.get() + end_);
    end_ += text.size();
}

void TextFile::WriteLineEnd() {
    Write("\r\n");
}

void TextFile::Flush() {
    RequireOpen();
    FlushBuffer();
}

void TextFile::FlushBuffer() {
    if (const int err = WritePending())
        ThrowIoError(err, name_);
}

// Hands the pending output to the system. The buffer is emptied first, so output that failed
// is dropped and not written again at the close.
int TextFile::WritePending() noexcept {
    const std::size_t pending = end_;
    end_ = 0;
    return WriteAll(fd_, {buffer_.get(), pending});
}

void TextFile::Close() {
    if (const int err = CloseFile())
        ThrowIoError(err, name_);
}

// Flushes and closes; returns 0 or the errno of the first failure. The file is closed either way
// and replaces the named file only when nothing failed.
int TextFile::CloseFile() noexcept {
    if (fd_ < 0)
        return 0;
    int err = WritePending();
    if (err != 0)
        output_.Discard();
    else
        err = output_.Commit();
    fd_ = -1;
    end_ = 0;
    return err;
}

// Closes without a word: a file being written is dropped.
void TextFile::Drop() noexcept {
    end_ = 0;
    output_.Discard();
    fd_ = -1;
}

CloseOnExit::~CloseOnExit() {
    file_.Drop();
}

} // namespace qor
