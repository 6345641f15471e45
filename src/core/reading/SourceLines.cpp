#include "core/reading/SourceLines.h"

#include "core/Errors.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qor {
namespace {

// A piece when the file's size is not known, and the most that one read asks for at once.
constexpr std::size_t PieceSize = std::size_t{1} << 16;
constexpr std::size_t LargestRead = std::size_t{1} << 26;

constexpr unsigned char LineFeed = 10;
constexpr unsigned char CarriageReturn = 13;
constexpr unsigned char EndOfFileMark = 26; // Ctrl-Z

[[noreturn]] void ThrowIoError(int err, const std::string &name) {
    throw IoError(IoCodeFromErrno(err), name);
}

unsigned char Byte(const char *at) {
    return static_cast<unsigned char>(*at);
}

bool EndsLineOrFile(char c) noexcept {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= EndOfFileMark &&
           (byte == CarriageReturn || byte == LineFeed || byte == EndOfFileMark);
}

// The bytes that the line end at `stop` takes, with at least one byte read after it: none for a
// byte 26, which stays in place so that the file keeps reporting its end.
std::size_t LineEndLength(const char *stop) noexcept {
    const unsigned char byte = Byte(stop);
    if (byte == EndOfFileMark)
        return 0;
    return byte == CarriageReturn && Byte(stop + 1) == LineFeed ? 2 : 1;
}

#if defined(__SSE2__)
// Bit k set for byte k of the sixteen from `p` that is at most 26, the highest byte that ends a
// line or the file: two steps instead of a comparison with each of the three.
unsigned LowBytes(const char *p) noexcept {
    const __m128i highestStop = _mm_set1_epi8(static_cast<char>(EndOfFileMark));
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(bytes, highestStop), bytes)));
}
#endif

// The first byte in [p, end) that ends a line or the file, or `end`. With SSE2 thirty-two bytes
// at a time, which hold most lines with their line end: the bytes up to 26 are found, and only
// those looked at one by one, of which a line holds hardly any besides its line end. The bytes
// after the last whole thirty-two are looked at one by one.
inline const char *FindLineStop(const char *p, const char *end) noexcept {
#if defined(__SSE2__)
    constexpr std::ptrdiff_t BlockWidth = 32;
    for (; end - p >= BlockWidth; p += BlockWidth)
        for (auto low = LowBytes(p) | LowBytes(p + BlockWidth / 2) << BlockWidth / 2; low != 0;
             low &= low - 1)
            if (const char *at = p + std::countr_zero(low); EndsLineOrFile(*at))
                return at;
#endif
    for (; p != end; ++p)
        if (EndsLineOrFile(*p))
            return p;
    return end;
}

// Room for at least `size` bytes in whole pages of their own. The pages that one read fills are
// made present at once where the system can (Linux 5.14 and later; an older one refuses and
// leaves them to be faulted in): a read into fresh pages otherwise stops at every page for a
// fault of its own. Pages beyond stay untouched until a read reaches them, as a file larger than
// the reader takes is never read whole. The page size is asked of getpagesize, which lies in the
// C library beside the calls that every run makes: sysconf's code lies apart from them, and the
// kernel maps 64 KB of the library around it for this one call.
char *NewPages(std::size_t size) {
    const auto page = static_cast<std::size_t>(::getpagesize());
    const std::size_t whole = (size + page - 1) / page * page;
    auto *bytes = static_cast<char *>(std::aligned_alloc(page, whole));
    if (bytes != nullptr)
        static_cast<void>(::madvise(bytes, std::min(whole, LargestRead), MADV_POPULATE_WRITE));
    return bytes;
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

// What the name leads to is looked at before it is opened, so that no device is opened and,
// where only files are read, the opening does not wait for a FIFO's writer.
int OpenForReading(const std::string &name, Reading reading) {
    // The system would take the name only up to a NUL byte, and so open another file.
    if (name.find('\0') != std::string::npos)
        throw IoError(IoCode::InvalidFileName, name);
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0)
        ThrowIoError(errno, name);
    RequireReadable(info.st_mode, reading, name);
    const int fd = ::open(name.c_str(),
                          O_RDONLY | O_CLOEXEC | (reading == Reading::FilesOnly ? O_NONBLOCK : 0));
    if (fd < 0)
        ThrowIoError(errno, name);
    return fd;
}

} // namespace

SourceLines::SourceLines(const std::string &name, Reading reading)
    : name_(name), fd_(OpenForReading(name, reading)) {
    try {
        // The name may lead to another file by now.
        struct stat info {};
        if (::fstat(fd_, &info) != 0)
            ThrowIoError(errno, name_);
        RequireReadable(info.st_mode, reading, name_);
        // One byte more than the file holds, so that the read that meets the end needs no new
        // piece.
        const auto size = static_cast<std::size_t>(info.st_size);
        firstPieceSize_ = S_ISREG(info.st_mode) ? size + 1 : PieceSize;
        NewPiece(firstPieceSize_);
    } catch (...) {
        ::close(fd_);
        throw;
    }
}

SourceLines::~SourceLines() {
    if (fd_ >= 0)
        ::close(fd_);
}

void SourceLines::Close() {
    const int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
        ThrowIoError(errno, name_);
}

void SourceLines::FreeBytes::operator()(char *bytes) const noexcept {
    std::free(bytes);
}

// A new piece of at least `size` bytes for what follows; the part of a line read so far moves
// into it, so that every line lies in one piece. A last piece that the part begins holds no line
// handed out: it grows in place instead, so that its bytes are neither copied nor held twice.
void SourceLines::NewPiece(std::size_t size) {
    const auto kept = static_cast<std::size_t>(end_ - pos_);
    size = std::max(size, 2 * kept);
    const bool grows = !pieces_.empty() && pieces_.back().get() == pos_;
    auto *bytes = static_cast<char *>(grows ? std::realloc(pos_, size) : NewPages(size));
    if (bytes == nullptr)
        throw std::bad_alloc();
    if (grows) {
        static_cast<void>(pieces_.back().release());
        pieces_.back().reset(bytes);
    } else {
        std::unique_ptr<char, FreeBytes> piece(bytes);
        if (kept > 0)
            std::memcpy(bytes, pos_, kept);
        pieces_.push_back(std::move(piece));
    }
    pos_ = bytes;
    end_ = pos_ + kept;
    limit_ = pos_ + size;
}

// Reads more bytes after the end of those read; false at the physical end.
bool SourceLines::Fill() {
    if (atEnd_ || fd_ < 0)
        return false;
    if (end_ == limit_)
        NewPiece(PieceSize);
    for (;;) {
        const auto room = std::min(static_cast<std::size_t>(limit_ - end_), LargestRead);
        const ssize_t got = ::read(fd_, end_, room);
        if (got > 0) {
            end_ += got;
            return true;
        }
        if (got == 0) {
            atEnd_ = true;
            return false;
        }
        if (errno != EINTR)
            ThrowIoError(errno, name_);
    }
}

bool SourceLines::Eof() {
    if (pos_ == end_ && !Fill())
        return true;
    return Byte(pos_) == EndOfFileMark;
}

// A line whose end lies before the last byte read is taken at once; one that reaches the end of
// the bytes read, or ends at their last byte (a carriage return there may have its line feed in
// the next read), goes on in the loop that reads more.
std::string_view SourceLines::ReadLine() {
    const char *stop = FindLineStop(pos_, end_);
    if (stop == end_ || stop + 1 == end_)
        return ReadLineAcrossReads(static_cast<std::size_t>(stop - pos_));
    const std::string_view line(pos_, static_cast<std::size_t>(stop - pos_));
    pos_ += line.size() + LineEndLength(stop);
    return line;
}

// The line from pos_ on, of whose bytes the first `searched` end no line, reading more as long
// as it goes on to the end of those read.
std::string_view SourceLines::ReadLineAcrossReads(std::size_t searched) {
    for (;;) {
        const char *stop = FindLineStop(pos_ + searched, end_);
        if (stop != end_)
            return TakeLine(static_cast<std::size_t>(stop - pos_));
        searched = static_cast<std::size_t>(end_ - pos_);
        if (!Fill()) {
            const std::string_view last(pos_, searched);
            pos_ = end_;
            return last;
        }
    }
}

// The line of `length` bytes, whose end follows; a line end is passed over, a byte 26 stays in
// place, so that the file keeps reporting its end.
std::string_view SourceLines::TakeLine(std::size_t length) {
    const std::string_view line(pos_, length);
    pos_ += length;
    const unsigned char byte = Byte(pos_);
    if (byte == EndOfFileMark)
        return line;
    ++pos_;
    if (byte == CarriageReturn && (pos_ != end_ || Fill()) && Byte(pos_) == LineFeed)
        ++pos_;
    return line;
}

} // namespace qor
