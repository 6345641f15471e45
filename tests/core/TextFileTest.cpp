#include "core/files/TextFile.h"

#include "common/IoCode.h"
#include "common/TempDir.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using qor::IoError;
using qor::TextFile;

using qortest::IoCodeOf;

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

// The size of the file without a name that the process has open in `folder`; -1 when none.
long SizeOfUnnamedFileIn(const std::string &folder) {
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (!error && target.starts_with(folder) && target.ends_with(" (deleted)"))
            return static_cast<long>(std::filesystem::file_size(entry.path()));
    }
    return -1;
}

// Output goes to a file without a name in the named one's folder, which takes its name at the
// close; nothing shows in the folder before.
TEST(TextFile, FlushHandsOutputToTheSystem) {
    const qortest::TempDir dir;
    TextFile file;
    file.Assign(dir.PathOf("out.txt"));
    file.Rewrite();
    file.Write("row");
    EXPECT_TRUE(std::filesystem::is_empty(dir.PathOf("")));
    EXPECT_EQ(SizeOfUnnamedFileIn(dir.PathOf("")), 0);
    file.Flush();
    EXPECT_EQ(SizeOfUnnamedFileIn(dir.PathOf("")), 3);
    file.Close();
    EXPECT_EQ(dir.Read("out.txt"), "row");
    EXPECT_EQ(SizeOfUnnamedFileIn(dir.PathOf("")), -1);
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
    file.Assign(dir.PathOf("f.txt"));
    try {
        const qor::CloseOnExit closer(file);
        file.Rewrite();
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
    TextFile file;
    file.Assign(dir.PathOf(""));
    EXPECT_EQ(IoCodeOf([&] { file.Rewrite(); }), 5) << "a directory opened for writing";
    file.Assign(dir.PathOf("no-such-dir/out.txt"));
    EXPECT_EQ(IoCodeOf([&] { file.Rewrite(); }), 3) << "a file in a folder that does not exist";
    file.Assign(dir.Write("plain", "x") + "/out.txt");
    EXPECT_EQ(IoCodeOf([&] { file.Rewrite(); }), 3);
    file.Assign(dir.PathOf(std::string(300, 'n')));
    EXPECT_EQ(IoCodeOf([&] { file.Rewrite(); }), 3);
    EXPECT_FALSE(file.IsOpen());
}

// The system would take the name only up to its NUL byte and open another file.
TEST(TextFile, NameWithANulByteIsInvalid) {
    const qortest::TempDir dir;
    const std::string cut = dir.Write("a", "kept");
    TextFile file;
    file.Assign(cut + std::string("\0b", 2));
    EXPECT_EQ(IoCodeOf([&] { file.Rewrite(); }), 3);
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

TEST(TextFile, UseInTheWrongStateFails) {
    const qortest::TempDir dir;
    TextFile file;
    EXPECT_EQ(IoCodeOf([&] { file.Write("x"); }), 103);
    EXPECT_EQ(IoCodeOf([&] { file.Flush(); }), 103);
    file.Assign(dir.PathOf("f.txt"));
    file.Rewrite();
    file.Close();
    EXPECT_EQ(IoCodeOf([&] { file.Write("x"); }), 103);
}

} // namespace
