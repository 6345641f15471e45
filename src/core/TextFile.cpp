#include "core/TextFile.h"

#include "core/Errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qor {
namespace {

constexpr std::size_t BufferSize = std::size_t{1} << 16;

constexpr unsigned char LineFeed = 10;
constexpr unsigned char CarriageReturn = 13;
constexpr unsigned char EndOfFileMark = 26; // Ctrl-Z

// The platform I/O code of a name that names no file.
constexpr int InvalidFileName = 3;
// Platform I/O codes for a file variable used in the wrong state.
constexpr int FileNotOpen = 103;
constexpr int FileNotOpenForInput = 104;
constexpr int FileNotOpenForOutput = 105;

[[noreturn]] void ThrowIoError(int err, const std::string &name) {
    throw IoError(IoCodeFromErrno(err), name);
}

bool EndsLineOrFile(char c) noexcept {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= EndOfFileMark &&
           (byte == CarriageReturn || byte == LineFeed || byte == EndOfFileMark);
}

// The first byte in [p, end) that ends a line or the file, or `end`. The three bytes all lie
// below 27, so eight bytes at a time are passed over while none of them does.
const char *FindLineStop(const char *p, const char *end) noexcept {
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t HighBits = Ones * 0x80;
    constexpr std::uint64_t Limit = Ones * (EndOfFileMark + 1);
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (((word - Limit) & ~word & HighBits) == 0) {
            p += 8;
            continue;
        }
        for (const char *stop = p + 8; p != stop; ++p)
            if (EndsLineOrFile(*p))
                return p;
    }
    for (; p != end; ++p)
        if (EndsLineOrFile(*p))
            return p;
    return end;
}

// Writes all `size` bytes; returns 0 or the errno of the failure.
int WriteAll(int fd, const char *data, std::size_t size) noexcept {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

void RequireReadable(mode_t mode, Reading reading, const std::string &name) {
    if (S_ISREG(mode) || (S_ISFIFO(mode) && reading == Reading::FilesAndStreams))
        return;
    using Kind = NotAFileError::Kind;
    throw NotAFileError(S_ISDIR(mode)    ? Kind::Directory
                        : S_ISSOCK(mode) ? Kind::Socket
                        : S_ISFIFO(mode) ? Kind::Fifo
                                         : Kind::Device,
                        name);
}

} // namespace

TextFile::~TextFile() {
    Drop();
}

void TextFile::Assign(std::string name) {
    name_ = std::move(name);
}

void TextFile::RequireOpen(bool forWriting) const {
    if (fd_ < 0)
        throw IoError(FileNotOpen, name_);
    if (writing_ != forWriting)
        throw IoError(forWriting ? FileNotOpenForOutput : FileNotOpenForInput, name_);
}

// Closes an open file and checks the name before another is opened under it.
void TextFile::Prepare() {
    Close();
    // The system would take the name only up to a NUL byte, and so open another file.
    if (name_.find('\0') != std::string::npos)
        throw IoError(InvalidFileName, name_);
}

void TextFile::Begin(int fd, bool writing) {
    if (!buffer_)
        buffer_ = std::make_unique_for_overwrite<char[]>(BufferSize);
    fd_ = fd;
    writing_ = writing;
    atEnd_ = false;
    pos_ = 0;
    end_ = 0;
}

void TextFile::Reset(Reading reading) {
    Prepare();
    struct stat info {};
    if (::stat(name_.c_str(), &info) != 0)
        ThrowIoError(errno, name_);
    RequireReadable(info.st_mode, reading, name_);
    // Where only files are read, the opening must not wait for a FIFO's writer.
    const int fd = ::open(name_.c_str(),
                          O_RDONLY | O_CLOEXEC | (reading == Reading::FilesOnly ? O_NONBLOCK : 0));
    if (fd < 0)
        ThrowIoError(errno, name_);
    try {
        // The name may lead to another file by now.
        if (::fstat(fd, &info) != 0)
            ThrowIoError(errno, name_);
        RequireReadable(info.st_mode, reading, name_);
    } catch (const CommandError &) {
        ::close(fd);
        throw;
    }
    Begin(fd, false);
}

void TextFile::Rewrite() {
    Prepare();
    output_ = FileReplacement(name_);
    Begin(output_.Descriptor(), true);
}

// Refills the read buffer; false at the physical end.
bool TextFile::Fill() {
    pos_ = 0;
    end_ = 0;
    while (!atEnd_) {
        const ssize_t got = ::read(fd_, buffer_.get(), BufferSize);
        if (got > 0) {
            end_ = static_cast<std::size_t>(got);
            return true;
        }
        if (got == 0)
            atEnd_ = true;
        else if (errno != EINTR)
            ThrowIoError(errno, name_);
    }
    return false;
}

bool TextFile::Eof() {
    RequireOpen(false);
    if (pos_ == end_ && !Fill())
        return true;
    return static_cast<unsigned char>(buffer_[pos_]) == EndOfFileMark;
}

std::string TextFile::ReadLine() {
    std::string line;
    ReadLine(line);
    return line;
}

void TextFile::ReadLine(std::string &line) {
    RequireOpen(false);
    line.clear();
    for (;;) {
        if (pos_ == end_ && !Fill())
            return;
        const char *begin = buffer_.get() + pos_;
        const char *end = buffer_.get() + end_;
        const char *stop = FindLineStop(begin, end);
        line.append(begin, stop);
        pos_ = static_cast<std::size_t>(stop - buffer_.get());
        if (stop == end)
            continue;
        const auto byte = static_cast<unsigned char>(*stop);
        if (byte == EndOfFileMark)
            return; // stays in place, so the file keeps reporting its end
        ++pos_;
        if (byte == CarriageReturn && (pos_ < end_ || Fill()) &&
            static_cast<unsigned char>(buffer_[pos_]) == LineFeed)
            ++pos_;
        return;
    }
}

void TextFile::Write(std::string_view text) {
    RequireOpen(true);
    if (end_ + text.size() > BufferSize) {
        FlushBuffer();
        if (text.size() >= BufferSize) {
            if (const int err = WriteAll(fd_, text.data(), text.size()))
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
    RequireOpen(true);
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
    return WriteAll(fd_, buffer_.get(), pending);
}

void TextFile::Close() {
    if (const int err = CloseFile())
        ThrowIoError(err, name_);
}

// Flushes and closes; returns 0 or the errno of the first failure. The file is closed either way;
// a file being written replaces the named file only when nothing failed.
int TextFile::CloseFile() noexcept {
    if (fd_ < 0)
        return 0;
    int err = 0;
    if (!writing_) {
        if (::close(fd_) != 0 && errno != EINTR)
            err = errno;
    } else if ((err = WritePending()) != 0) {
        output_.Discard();
    } else {
        err = output_.Commit();
    }
    fd_ = -1;
    writing_ = false;
    atEnd_ = false;
    pos_ = 0;
    end_ = 0;
    return err;
}

// Closes without a word: a file being read is closed, a file being written is dropped.
void TextFile::Drop() noexcept {
    if (writing_) {
        end_ = 0;
        output_.Discard();
        fd_ = -1;
        writing_ = false;
    }
    CloseFile();
}

CloseOnExit::~CloseOnExit() {
    file_.Drop();
}

} // namespace qor
