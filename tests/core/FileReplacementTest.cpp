// How a written file takes the place of what stands at its name: complete or not at all, never
// written in place, never through a link, with no temporary file left behind.
#include "core/Errors.h"
#include "core/files/TemporaryFiles.h"
#include "core/files/TextFile.h"

#include "common/ResourceLimit.h"
#include "common/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qortest::TempDir;

std::vector<std::string> Entries(const TempDir &dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry &entry : fs::directory_iterator(dir.PathOf("")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Writes the bytes to the named file; returns the I/O code of the failure, 0 when it succeeded.
int WriteFile(const std::string &name, std::string_view bytes) {
    try {
        qor::TextFile file;
        file.Assign(name);
        file.Rewrite();
        file.Write(bytes);
        file.Close();
    } catch (const qor::IoError &error) {
        EXPECT_EQ(error.file(), name);
        return error.code();
    }
    return 0;
}

mode_t ModeOf(const std::string &name) {
    struct stat info {};
    EXPECT_EQ(::lstat(name.c_str(), &info), 0) << name;
    return info.st_mode;
}

// A second name of the old file shows that the file was replaced, not written in place.
TEST(FileReplacement, ReplacesARegularFileAndKeepsItsMode) {
    const TempDir dir;
    const std::string out = dir.Write("out.frd", "old");
    fs::create_hard_link(out, dir.PathOf("other"));
    ::chmod(out.c_str(), 0604);
    EXPECT_EQ(WriteFile(out, "new"), 0);
    EXPECT_EQ(dir.Read("out.frd"), "new");
    EXPECT_EQ(dir.Read("other"), "old");
    EXPECT_EQ(ModeOf(out) & 07777, 0604u);
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"other", "out.frd"}));
}

TEST(FileReplacement, NewFileTakesTheModeOfTheUmask) {
    const TempDir dir;
    const mode_t umask = ::umask(027);
    EXPECT_EQ(WriteFile(dir.PathOf("out.frd"), "new"), 0);
    ::umask(umask);
    EXPECT_EQ(ModeOf(dir.PathOf("out.frd")) & 07777, 0640u);
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"out.frd"});
}

// A link at the name, also one that leads nowhere, gives way to the new file; the file it led
// to is not touched.
TEST(FileReplacement, ReplacesALinkInsteadOfWritingThroughIt) {
    const TempDir dir;
    dir.Write("theirs", "theirs");
    fs::create_symlink(dir.PathOf("theirs"), dir.PathOf("out.frd"));
    fs::create_symlink(dir.PathOf("nowhere"), dir.PathOf("dangling.frd"));
    EXPECT_EQ(WriteFile(dir.PathOf("out.frd"), "new"), 0);
    EXPECT_EQ(WriteFile(dir.PathOf("dangling.frd"), "new"), 0);
    for (const char *name : {"out.frd", "dangling.frd"}) {
        EXPECT_TRUE(S_ISREG(ModeOf(dir.PathOf(name)))) << name;
        EXPECT_EQ(dir.Read(name), "new") << name;
    }
    EXPECT_EQ(dir.Read("theirs"), "theirs");
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"dangling.frd", "out.frd", "theirs"}));
}

// A device is written as it stands, also through a link (as /dev/stdout is one): nothing is
// created beside it, and the link stays.
TEST(FileReplacement, WritesDevicesDirectly) {
    const TempDir dir;
    fs::create_symlink("/dev/null", dir.PathOf("null"));
    EXPECT_EQ(WriteFile("/dev/null", "new"), 0);
    EXPECT_EQ(WriteFile(dir.PathOf("null"), "new"), 0);
    EXPECT_TRUE(fs::is_symlink(dir.PathOf("null")));
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"null"});
}

TEST(FileReplacement, DirectoryOrMissingFolderIsAnError) {
    const TempDir dir;
    fs::create_directory(dir.PathOf("folder"));
    fs::create_symlink(dir.PathOf("folder"), dir.PathOf("link"));
    EXPECT_EQ(WriteFile(dir.PathOf("folder"), "new"), 5);
    EXPECT_EQ(WriteFile(dir.PathOf("link"), "new"), 5);
    EXPECT_EQ(WriteFile(dir.PathOf("missing/out.frd"), "new"), 3);
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"folder", "link"}));
    EXPECT_TRUE(fs::is_empty(dir.PathOf("folder")));
}

// The disk fills while the file is written: the old file stays as it was.
TEST(FileReplacement, FailedWriteKeepsTheOldFile) {
    const TempDir dir;
    const std::string out = dir.Write("out.frd", "old");
    {
        const qortest::FileSizeLimit limit(4);
        EXPECT_EQ(WriteFile(out, "longer than four bytes"), qor::IoCodeFromErrno(EFBIG));
    }
    EXPECT_EQ(dir.Read("out.frd"), "old");
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"out.frd"});
}

// A program that is interrupted while it writes removes its temporary file and ends by the
// signal. The child stops in the middle of its write and tells the test so through a pipe.
TEST(FileReplacement, SignalRemovesTheTemporaryFile) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const TempDir dir;
        const std::string out = dir.Write("out.frd", "old");
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            qor::RemoveTemporariesOnSignals();
            qor::TextFile file;
            file.Assign(out);
            file.Rewrite();
            file.Write("new");
            file.Flush();
            const char ready = 'r';
            if (::write(pipeEnds[1], &ready, 1) == 1)
                ::pause();
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        char ready = 0;
        ASSERT_EQ(::read(pipeEnds[0], &ready, 1), 1);
        ::close(pipeEnds[0]);
        EXPECT_EQ(Entries(dir).size(), 2u) << "the temporary file is there while it is written";
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(Entries(dir), std::vector<std::string>{"out.frd"});
        EXPECT_EQ(dir.Read("out.frd"), "old");
    }
}

} // namespace
