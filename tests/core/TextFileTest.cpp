#include "core/TextFile.h"

#include "common/TempDir.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using qor::IoError;
using qor::TextFile;
using Lines = std::vector<std::string>;

Lines ReadAllLines(const std::string &path) {
    TextFile file;
    file.Assign(path);
    file.Reset();
    Lines lines;
    while (!file.Eof())
        lines.push_back(file.ReadLine());
    file.Close();
    return lines;
}

int IoCodeOf(const std::function<void()> &action) {
    try {
        action();
    } catch (const IoError &error) {
        return error.code();
    }
    return 0;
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
    TextFile, LineRules,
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
                    LineCase{"HighBytesKept", "\xE4\xF6\xFC\x80\r\n", {"\xE4\xF6\xFC\x80"}}),
    [](const testing::TestParamInfo<LineCase> &row) { return row.param.name; });

// Lines around the size of one read from the system, so that a line and a CR LF fall across a
// refill of the buffer at every offset near it.
TEST(TextFile, LinesAcrossBufferRefills) {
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
TEST(TextFile, LineEndsFoundAtEveryOffset) {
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

TEST(TextFile, ReadAtTheEndYieldsEmptyLines) {
    const qortest::TempDir dir;
    TextFile file;
    file.Assign(dir.Write("f.txt", "x\r\n\x1Ay"));
    file.Reset();
    EXPECT_EQ(file.ReadLine(), "x");
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(file.ReadLine(), "");
    EXPECT_EQ(file.ReadLine(), "");
    EXPECT_TRUE(file.Eof());
}

TEST(TextFile, ReadLineReusesTheGivenString) {
    const qortest::TempDir dir;
    TextFile file;
    file.Assign(dir.Write("f.txt", "a rather long first line of text\r\nb"));
    file.Reset();
    std::string line = "old";
    file.ReadLine(line);
    EXPECT_EQ(line, "a rather long first line of text");
    file.ReadLine(line);
    EXPECT_EQ(line, "b");
}

TEST(TextFile, WritesBytesExactlyAndReplacesTheFile) {
    const qortest::TempDir dir;
    const std::string path = dir.Write("out.txt", "an older and much longer content\r\n");
    TextFile file;
    file.Assign(path);
    file.Rewrite();
    file.Write("a;\xE4");
    file.WriteLineEnd();
    file.Write("");
    file.Write("b\n");
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(dir.Read("out.txt"), "a;\xE4\r\nb\n");
}

TEST(TextFile, WritesMoreThanOneBuffer) {
    const qortest::TempDir dir;
    std::string expected;
    TextFile file;
    file.Assign(dir.PathOf("out.txt"));
    file.Rewrite();
    for (int row = 0; row < 20000; ++row) {
        const std::string text = std::to_string(row) + ";1.5";
        file.Write(text);
        file.WriteLineEnd();
        expected += text + "\r\n";
    }
    const std::string large(200000, 'z');
    file.Write(large);
    expected += large;
    file.Close();
    EXPECT_EQ(dir.Read("out.txt"), expected);
}

// Output goes to a temporary file beside the named one, which takes its name at the close.
TEST(TextFile, FlushHandsOutputToTheSystem) {
    const qortest::TempDir dir;
    TextFile file;
    file.Assign(dir.PathOf("out.txt"));
    file.Rewrite();
    file.Write("row");
    const std::filesystem::directory_iterator temporary(dir.PathOf(""));
    ASSERT_NE(temporary, std::filesystem::directory_iterator());
    const std::string name = temporary->path().filename().string();
    EXPECT_EQ(dir.Read(name), "");
    file.Flush();
    EXPECT_EQ(dir.Read(name), "row");
    file.Close();
    EXPECT_FALSE(std::filesystem::exists(dir.PathOf(name)));
    EXPECT_EQ(dir.Read("out.txt"), "row");
}

// A command that fails between Rewrite and Close must not leave a file cut short: the file it
// was writing is dropped and the file of that name keeps its content.
TEST(TextFile, DestructorDropsAFileThatWasNotClosed) {
    const qortest::TempDir dir;
    dir.Write("out.txt", "old");
    {
        TextFile file;
        file.Assign(dir.PathOf("out.txt"));
        file.Rewrite();
        file.Write("new");
        file.Flush();
    }
    EXPECT_EQ(dir.Read("out.txt"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.PathOf("")), {}), 1);
}

TEST(TextFile, CloseOnExitClosesWhenTheCommandFails) {
    const qortest::TempDir dir;
    TextFile file;
    file.Assign(dir.Write("f.txt", "a\r\n"));
    try {
        const qor::CloseOnExit closer(file);
        file.Reset();
        throw IoError(100);
    } catch (const IoError &) {
    }
    EXPECT_FALSE(file.IsOpen());
}

TEST(TextFile, CloseWhenClosedDoesNothing) {
    TextFile file;
    EXPECT_NO_THROW(file.Close());
}

TEST(TextFile, OpenFailuresCarryThePlatformCodes) {
    const qortest::TempDir dir;
    const std::string missing = dir.PathOf("missing.txt");
    TextFile file;
    file.Assign(missing);
    try {
        file.Reset();
        FAIL() << "a missing file opened";
    } catch (const IoError &error) {
        EXPECT_EQ(error.code(), 2);
        EXPECT_STREQ(error.what(), "Datei nicht gefunden");
    }
    EXPECT_FALSE(file.IsOpen());

    file.Assign(dir.PathOf(""));
    EXPECT_EQ(IoCodeOf([&] { file.Rewrite(); }), 5) << "a directory opened for writing";
    file.Assign(dir.PathOf("no-such-dir/out.txt"));
    EXPECT_EQ(IoCodeOf([&] { file.Reset(); }), 2);
    EXPECT_EQ(IoCodeOf([&] { file.Rewrite(); }), 3) << "a file in a folder that does not exist";
    file.Assign(dir.Write("plain", "x") + "/out.txt");
    EXPECT_EQ(IoCodeOf([&] { file.Rewrite(); }), 3);
    file.Assign(dir.PathOf(std::string(300, 'n')));
    EXPECT_EQ(IoCodeOf([&] { file.Reset(); }), 3);
    EXPECT_FALSE(file.IsOpen());
}

// The system would take the name only up to its NUL byte and open another file.
TEST(TextFile, NameWithANulByteIsInvalid) {
    const qortest::TempDir dir;
    const std::string cut = dir.Write("a", "kept");
    TextFile file;
    file.Assign(cut + std::string("\0b", 2));
    EXPECT_EQ(IoCodeOf([&] { file.Rewrite(); }), 3);
    EXPECT_EQ(IoCodeOf([&] { file.Reset(); }), 3);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(dir.Read("a"), "kept");
}

TEST(TextFile, FullDiskReportsCode101) {
    TextFile file;
    file.Assign("/dev/full");
    file.Rewrite();
    file.Write("row");
    EXPECT_EQ(IoCodeOf([&] { file.Flush(); }), 101);
    file.Write("more");
    EXPECT_EQ(IoCodeOf([&] { file.Close(); }), 101);
    EXPECT_FALSE(file.IsOpen());
}

// A directory, a device or a socket is no source: /dev/zero as one grew a line without end until
// memory ran out. A FIFO is a source only where streams are read; elsewhere it is refused
// without waiting for a writer.
TEST(TextFile, ReadingRefusesWhatIsNoFile) {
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
        TextFile file;
        file.Assign(c.name);
        try {
            file.Reset(c.reading);
            ADD_FAILURE() << c.name << " was opened";
        } catch (const qor::NotAFileError &error) {
            EXPECT_EQ(error.message(), c.message);
            EXPECT_EQ(error.file(), c.name);
        }
        EXPECT_FALSE(file.IsOpen());
    }
}

TEST(TextFile, UseInTheWrongStateFails) {
    const qortest::TempDir dir;
    TextFile file;
    EXPECT_EQ(IoCodeOf([&] { file.ReadLine(); }), 103);
    EXPECT_EQ(IoCodeOf([&] { file.Write("x"); }), 103);
    file.Assign(dir.Write("f.txt", "x"));
    file.Reset();
    EXPECT_EQ(IoCodeOf([&] { file.Write("x"); }), 105);
    file.Rewrite();
    EXPECT_EQ(IoCodeOf([&] { file.Eof(); }), 104);
}

} // namespace
