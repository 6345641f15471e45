#include "core/reading/SourceLines.h"

#include "common/IoCode.h"
#include "common/TempDir.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using qor::IoError;
using qor::SourceLines;
using Lines = std::vector<std::string>;

Lines ReadAllLines(const std::string &path) {
    SourceLines file(path, qor::Reading::FilesAndStreams);
    Lines lines;
    while (!file.Eof())
        lines.emplace_back(file.ReadLine());
    file.Close();
    return lines;
}

using qortest::IoCodeOf;

// The control bytes that end no line, 0 to 25 without LF and CR, `times` over: a line longer
// than several steps of the line-end search, made only of bytes that it looks at one by one.
std::string ControlBytesEndingNoLine(int times) {
    std::string bytes;
    for (int time = 0; time < times; ++time)
        for (char byte = 0; byte < 26; ++byte)
            if (byte != '\n' && byte != '\r')
                bytes += byte;
    return bytes;
}

struct LineCase {
    const char *name;
    std::string bytes;
    Lines lines;
};

class LineRules : public testing::TestWithParam<LineCase> {};

TEST_P(LineRules, SplitsAsTheReaderExpects) {
    const qortest::TempDir dir;
    EXPECT_EQ(ReadAllLines(dir.Write("f.txt", GetParam().bytes)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    SourceLines, LineRules,
    testing::Values(LineCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                    LineCase{"CrAlone", "a\rb\r", {"a", "b"}},
                    LineCase{"LfOnlyLineEnds", "a\nb\nc", {"a", "b", "c"}},
                    LineCase{"MixedLineEnds", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                    LineCase{"LfCrIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
                    LineCase{"EmptyLinesKept", "\r\n\r\n x \r\n", {"", "", " x "}},
                    LineCase{"NoFinalLineEnd", "a\r\nb", {"a", "b"}}, LineCase{"EmptyFile", "", {}},
                    LineCase{"LoneCr", "\r", {""}},
                    LineCase{"CtrlZEndsTheFile", "a\r\nb\x1A\r\nc\r\n", {"a", "b"}},
                    LineCase{"CtrlZAfterLineEnd",
                             "a\r\n\x1A"
                             "b",
                             {"a"}},
                    LineCase{"CtrlZFirst",
                             "\x1A"
                             "a\r\n",
                             {}},
                    LineCase{"OtherControlBytesKept",
                             std::string("a\tb\0c\x1B\r\n", 7),
                             {std::string("a\tb\0c\x1B", 6)}},
                    LineCase{"HighBytesKept", "\xE4\xF6\xFC\x80\r\n", {"\xE4\xF6\xFC\x80"}},
                    LineCase{"ControlBytesKept",
                             ControlBytesEndingNoLine(5) + "\r\nb",
                             {ControlBytesEndingNoLine(5), "b"}}),
    [](const testing::TestParamInfo<LineCase> &row) { return row.param.name; });

// Lines around the size of one read from the system, so that a line and a CR LF fall across a
// refill of the buffer at every offset near it.
TEST(SourceLines, LinesAcrossBufferRefills) {
    const qortest::TempDir dir;
    std::string bytes;
    Lines expected;
    for (std::size_t length = 65530; length <= 65540; ++length) {
        expected.push_back(std::string(length, static_cast<char>('a' + length % 26)));
        bytes += expected.back() + "\r\n";
    }
    EXPECT_EQ(ReadAllLines(dir.Write("f.txt", bytes)), expected);
}

// Lines of every length up to several words, with control bytes that end no line and bytes
// just around the line-ending ones, each ended in turn by CR, LF and CR LF.
TEST(SourceLines, LineEndsFoundAtEveryOffset) {
    const qortest::TempDir dir;
    const std::string filler = "a\t\x1B\xFF\x19 \x0B\x80\x0C";
    const char *lineEnds[] = {"\r", "\n", "\r\n"};
    std::string bytes;
    Lines expected;
    for (std::size_t length = 0; length < 40; ++length) {
        std::string line;
        for (std::size_t pos = 0; pos < length; ++pos)
            line += filler[(pos + length) % filler.size()];
        expected.push_back(line);
        bytes += line + lineEnds[length % 3];
    }
    EXPECT_EQ(ReadAllLines(dir.Write("f.txt", bytes)), expected);
}

// The lines of `bytes` by the rules, one byte at a time.
Lines PlainReading(const std::string &bytes) {
    const std::size_t end = std::min(bytes.find('\x1A'), bytes.size());
    Lines lines;
    std::string line;
    for (std::size_t at = 0; at < end; ++at) {
        const char byte = bytes[at];
        if (byte != '\r' && byte != '\n') {
            line += byte;
            continue;
        }
        lines.push_back(line);
        line.clear();
        if (byte == '\r' && at + 1 < end && bytes[at + 1] == '\n')
            ++at;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Files of every length up to a few blocks of the line-end search, made of line ends, NUL bytes,
// bytes 26 and bytes that differ from the line-ending ones by one bit: every line end, a CR LF
// split between two blocks, a CR or a lone byte at the file's end, a file without a final line
// end, each split as the plain reading splits it.
TEST(SourceLines, SplitsAsAPlainReadingAtEveryOffset) {
    const qortest::TempDir dir;
    const std::string lineBytes = "aaaaaaaa\r\n\r\n";
    const std::string otherBytes("\0\x8A\x8D\x9A\x0B\x0C\x1B\xFF", 8);
    const std::string alphabets[] = {lineBytes, lineBytes + otherBytes,
                                     lineBytes + otherBytes + "\x1A"};
    std::uint32_t state = 12345;
    for (std::size_t length = 0; length <= 70; ++length)
        for (const std::string &alphabet : alphabets)
            for (int variant = 0; variant < 3; ++variant) {
                std::string bytes;
                for (std::size_t at = 0; at < length; ++at) {
                    state = state * 1103515245 + 12345;
                    bytes += alphabet[(state >> 16) % alphabet.size()];
                }
                EXPECT_EQ(ReadAllLines(dir.Write("f.txt", bytes)), PlainReading(bytes))
                    << testing::PrintToString(bytes);
            }
}

TEST(SourceLines, ReadAtTheEndYieldsEmptyLines) {
    const qortest::TempDir dir;
    SourceLines file(dir.Write("f.txt", "x\r\n\x1Ay"));
    EXPECT_EQ(file.ReadLine(), "x");
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(file.ReadLine(), "");
    EXPECT_EQ(file.ReadLine(), "");
    EXPECT_TRUE(file.Eof());
}

// Every line handed out stays as it was while later lines are read into further pieces.
TEST(SourceLines, LinesStayValidWhileTheFileIsRead) {
    const qortest::TempDir dir;
    std::string bytes;
    Lines expected;
    for (int line = 0; line < 30000; ++line) {
        expected.push_back(std::to_string(line) +
                           std::string(static_cast<std::size_t>(line % 13), 'x'));
        bytes += expected.back() + "\r\n";
    }
    SourceLines file(dir.Write("f.txt", bytes));
    std::vector<std::string_view> views;
    while (!file.Eof())
        views.push_back(file.ReadLine());
    file.Close();
    EXPECT_EQ(Lines(views.begin(), views.end()), expected);
}

// The peak resident memory, in bytes, of a child process that reads the first line of `path`.
long PeakOfReadingOneLine(const std::string &path) {
    const pid_t child = ::fork();
    if (child == 0) {
        SourceLines file(path);
        static_cast<void>(file.ReadLine());
        ::_exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || status != 0)
        throw std::runtime_error("the reading child failed");
    return usage.ru_maxrss * 1024L;
}

// A large file is read in reads of a limited size, and only the pages a read fills are made
// present: the first line of a file with a hole of 1 GB after it takes less than half of that
// beyond what reading a short file takes.
TEST(SourceLines, OnlyThePagesReadAreTaken) {
    constexpr std::uintmax_t Hole = std::uintmax_t{1} << 30;
    const qortest::TempDir dir;
    const std::string path = dir.Write("f.txt", "a\r\n");
    const long peakOfShortFile = PeakOfReadingOneLine(path);
    std::filesystem::resize_file(path, Hole);
    EXPECT_LT(PeakOfReadingOneLine(path) - peakOfShortFile, static_cast<long>(Hole / 2));
}

// The lines of `bytes` read from a FIFO, which a writer fills in blocks of `block` bytes.
Lines ReadThroughFifo(const qortest::TempDir &dir, const std::string &bytes, std::size_t block) {
    const std::string path = dir.PathOf("fifo");
    ::unlink(path.c_str());
    if (::mkfifo(path.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make a FIFO");
    std::thread writer([&] {
        const int fd = ::open(path.c_str(), O_WRONLY);
        for (std::size_t at = 0; at < bytes.size(); at += block)
            if (::write(fd, bytes.data() + at, std::min(block, bytes.size() - at)) < 0)
                break;
        ::close(fd);
    });
    const Lines lines = ReadAllLines(path);
    writer.join();
    return lines;
}

// A FIFO has no size: its bytes come in pieces as the writer sends them, and every line is
// handed out whole, also one longer than a piece or one whose CR LF falls between two writes.
TEST(SourceLines, FifoIsReadAsAStream) {
    const qortest::TempDir dir;
    std::string shortLines, longLines;
    Lines expectedShort, expectedLong;
    for (int line = 0; line < 20000; ++line) {
        expectedShort.push_back("line " + std::to_string(line));
        shortLines += expectedShort.back() + "\r\n";
    }
    for (std::size_t length = 65530; length <= 65540; ++length) {
        expectedLong.push_back(
            std::string(length * (length % 3), static_cast<char>('a' + length % 26)));
        longLines += expectedLong.back() + "\r\n";
    }
    EXPECT_EQ(ReadThroughFifo(dir, shortLines, 1001), expectedShort);
    EXPECT_EQ(ReadThroughFifo(dir, longLines, 65537), expectedLong);
}

// A directory, a device or a socket is no source: /dev/zero as one grew a line without end until
// memory ran out. A FIFO is a source only where streams are read; elsewhere it is refused
// without waiting for a writer.
TEST(SourceLines, ReadingRefusesWhatIsNoFile) {
    const qortest::TempDir dir;
    const std::string fifo = dir.PathOf("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketPath = dir.PathOf("socket");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    using qor::Reading;
    const struct {
        std::string name;
        Reading reading;
        std::string message;
    } cases[] = {
        {dir.PathOf(""), Reading::FilesAndStreams, "Ist ein Verzeichnis, keine Datei"},
        {"/dev/zero", Reading::FilesAndStreams, "Ist ein Ger\xE4t, keine Datei"},
        {socketPath, Reading::FilesAndStreams, "Ist ein Socket, keine Datei"},
        {fifo, Reading::FilesOnly, "Ist eine Pipe, keine Datei"},
    };
    for (const auto &c : cases) {
        try {
            SourceLines file(c.name, c.reading);
            ADD_FAILURE() << c.name << " was opened";
        } catch (const qor::NotAFileError &error) {
            EXPECT_EQ(error.message(), c.message);
            EXPECT_EQ(error.file(), c.name);
        }
    }
}

TEST(SourceLines, OpenFailuresCarryThePlatformCodes) {
    const qortest::TempDir dir;
    try {
        SourceLines file(dir.PathOf("missing.txt"));
        FAIL() << "a missing file opened";
    } catch (const IoError &error) {
        EXPECT_EQ(error.code(), 2);
        EXPECT_STREQ(error.what(), "Datei nicht gefunden");
        EXPECT_EQ(error.file(), dir.PathOf("missing.txt"));
    }
    EXPECT_EQ(IoCodeOf([&] { SourceLines file(dir.PathOf("no-such-dir/f.txt")); }), 2);
    EXPECT_EQ(IoCodeOf([&] { SourceLines file(dir.PathOf(std::string(300, 'n'))); }), 3);
    const std::string cut = dir.Write("a", "kept");
    EXPECT_EQ(IoCodeOf([&] { SourceLines file(cut + std::string("\0b", 2)); }), 3)
        << "the system would take the name only up to its NUL byte and open another file";
}

} // namespace
