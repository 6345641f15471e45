// How a written file takes the place of what stands at its name: complete or not at all, never
// written in place, never through a link, with no temporary file left behind.
#include "core/files/FileReplacement.h"
#include "core/Errors.h"
#include "core/files/FolderSync.h"
#include "core/files/TemporaryFiles.h"
#include "core/files/TextFile.h"

#include "common/ResourceLimit.h"
#include "common/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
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

// A file removed while its replacement is written leaves the new file under its name all the
// same, and nothing else.
TEST(FileReplacement, TargetRemovedMeanwhileIsWrittenAllTheSame) {
    const TempDir dir;
    const std::string out = dir.Write("out.frd", "old");
    qor::TextFile file;
    file.Assign(out);
    file.Rewrite();
    file.Write("new");
    fs::remove(out);
    file.Close();
    EXPECT_EQ(dir.Read("out.frd"), "new");
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"out.frd"}));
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

// A file written ahead of its turn has no name until it is committed; a target written where it
// stands gets none and is not opened (a FIFO would wait for a reader).
TEST(FileReplacement, AheadOnlyWhereTheTargetIsReplaced) {
    const TempDir dir;
    const std::string old = dir.Write("old.frd", "old");
    ASSERT_EQ(::mkfifo(dir.PathOf("fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", dir.PathOf("null"));
    for (const std::string &target : {old, dir.PathOf("new.frd")}) {
        const std::vector<std::string> before = Entries(dir);
        std::optional<qor::FileReplacement> ahead = qor::FileReplacement::Ahead(target);
        ASSERT_TRUE(ahead.has_value()) << target;
        EXPECT_EQ(::write(ahead->Descriptor(), "new", 3), 3);
        EXPECT_EQ(Entries(dir), before) << target;
        EXPECT_EQ(ahead->Commit(), 0);
        EXPECT_EQ(dir.Read(fs::path(target).filename().string()), "new");
    }
    for (const std::string &target : {dir.PathOf("fifo"), dir.PathOf("null"),
                                      std::string("/dev/stdout"), std::string("a\0b", 3)})
        EXPECT_FALSE(qor::FileReplacement::Ahead(target).has_value()) << target;
    EXPECT_THROW(qor::FileReplacement::Ahead(dir.PathOf("")), qor::IoError);
    EXPECT_EQ(Entries(dir), (std::vector<std::string>{"fifo", "new.frd", "null", "old.frd"}));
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
        EXPECT_EQ(Entries(dir), std::vector<std::string>{"out.frd"})
            << "the new file has no name while it is written";
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(Entries(dir), std::vector<std::string>{"out.frd"});
        EXPECT_EQ(dir.Read("out.frd"), "old");
    }
}

// Runs `work` in a child process after the child's signal setup; returns the child's wait
// status. The child tells through the pipe when it is ready for the signal, then waits for it.
template <typename Setup, typename Work> int StatusOfChild(int signal, Setup setup, Work work) {
    int ready[2];
    int go[2];
    if (::pipe(ready) != 0 || ::pipe(go) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        setup();
        qor::RemoveTemporariesOnSignals();
        ::_exit(work(ready[1], go[0]));
    }
    ::close(ready[1]);
    ::close(go[0]);
    char byte = 0;
    if (::read(ready[0], &byte, 1) == 1)
        ::kill(child, signal);
    ::usleep(20000); // time for the signal to arrive before the child goes on
    const auto pipeAction = std::signal(SIGPIPE, SIG_IGN); // the child may have ended
    const bool wentOn = ::write(go[1], "g", 1) == 1;
    std::signal(SIGPIPE, pipeAction);
    static_cast<void>(wentOn);
    ::close(ready[0]);
    ::close(go[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

void Signal(int fd) {
    const char byte = 'r';
    if (::write(fd, &byte, 1) != 1)
        ::_exit(90);
}
void Wait(int fd) {
    char byte = 0;
    if (::read(fd, &byte, 1) != 1)
        ::_exit(91);
}

// A signal that ends the program removes a file under a temporary name, as in the moment
// between linking the new file and the rename, and ends the program by that signal.
TEST(TemporaryFiles, EveryEndingSignalRemovesTheTemporaryName) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE}) {
        const TempDir dir;
        const std::string temporary = dir.Write(".qorexport-x", "partial");
        const int status = StatusOfChild(
            signal, [] {},
            [&](int ready, int go) {
                const qor::TemporaryRegistration registration(temporary);
                Signal(ready);
                Wait(go);
                return 0;
            });
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_TRUE(Entries(dir).empty()) << signal;
    }
}

// A signal ignored when the program starts (nohup, trap '' INT) stays ignored: the write goes on.
TEST(TemporaryFiles, IgnoredSignalsStayIgnored) {
    for (const int signal : {SIGHUP, SIGINT, SIGTERM, SIGPIPE}) {
        const TempDir dir;
        const std::string out = dir.Write("out.frd", "old");
        const int status = StatusOfChild(
            signal, [signal] { std::signal(signal, SIG_IGN); },
            [&](int ready, int go) {
                qor::TextFile file;
                file.Assign(out);
                file.Rewrite();
                file.Write("new");
                Signal(ready);
                Wait(go);
                file.Close();
                return 0;
            });
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << signal << " " << status;
        EXPECT_EQ(dir.Read("out.frd"), "new") << signal;
        EXPECT_EQ(Entries(dir), std::vector<std::string>{"out.frd"});
    }
}

// A signal that has a handler of the program's own when the temporaries' handler is set up
// keeps it: the signal runs that handler and the program goes on.
TEST(TemporaryFiles, HandlersSetBeforeStay) {
    static volatile std::sig_atomic_t handled = 0;
    for (const int signal : {SIGHUP, SIGTERM, SIGUSR1}) {
        const int status = StatusOfChild(
            signal, [signal] { std::signal(signal, [](int) { handled = 1; }); },
            [](int ready, int go) {
                Signal(ready);
                Wait(go);
                return handled == 1 ? 0 : 1;
            });
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << signal << " " << status;
    }
}

// A file past the size limit (ulimit -f) is a failed write: the program reports it instead of
// being ended by SIGXFSZ, and the old file stays.
TEST(TemporaryFiles, FileSizeLimitIsAWriteError) {
    const TempDir dir;
    const std::string out = dir.Write("out.frd", "old");
    const int status = StatusOfChild(
        0, [] {},
        [&](int ready, int go) {
            const rlimit limit{4, RLIM_INFINITY};
            Signal(ready);
            Wait(go);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 92;
            return WriteFile(out, "longer than four bytes") == 0 ? 93 : 0;
        });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(dir.Read("out.frd"), "old");
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"out.frd"});
}

// A name the system just takes: the temporary name must be no longer than it.
TEST(FileReplacement, TargetOfTheLongestPathIsReplaced) {
    const TempDir dir;
    std::string folder = dir.PathOf("");
    while (folder.size() < PATH_MAX - 250) {
        folder += std::string(100, 'd') + "/";
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    }
    for (const std::size_t nameSize : {std::size_t{1}, std::size_t{5}, std::size_t{40}}) {
        const std::string out = folder + std::string(PATH_MAX - 2 - nameSize - folder.size(), 'f') +
                                "/" + std::string(nameSize, 'n');
        ASSERT_EQ(::mkdir(fs::path(out).parent_path().c_str(), 0700), 0);
        ASSERT_EQ(out.size(), PATH_MAX - 1u);
        EXPECT_EQ(WriteFile(out, "first"), 0) << nameSize;
        EXPECT_EQ(WriteFile(out, "second"), 0) << nameSize;
        std::vector<std::string> names;
        for (const fs::directory_entry &entry : fs::directory_iterator(fs::path(out).parent_path()))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{std::string(nameSize, 'n')});
        int fd = ::open(out.c_str(), O_RDONLY);
        char bytes[16] = {};
        EXPECT_EQ(::read(fd, bytes, sizeof bytes), 6);
        ::close(fd);
        EXPECT_EQ(std::string(bytes), "second");
    }
}

std::vector<std::string> syncedFolders;
int RecordSync(const std::string &folder) {
    syncedFolders.push_back(folder);
    return folder.ends_with("bad/") ? EIO : 0;
}

// Files written in a batch sync each folder once, when the batch finishes; a folder that cannot
// be synced is reported by its name.
TEST(FolderSync, BatchSyncsEachFolderOnceAtTheEnd) {
    const TempDir dir;
    for (const char *folder : {"a", "b", "bad"})
        fs::create_directory(dir.PathOf(folder));
    syncedFolders.clear();
    {
        qor::FolderSyncBatch batch(RecordSync);
        for (const char *name : {"a/1", "b/1", "a/2", "a/3", "b/2"})
            EXPECT_EQ(WriteFile(dir.PathOf(name), "new"), 0);
        EXPECT_TRUE(syncedFolders.empty());
        batch.Finish();
        EXPECT_EQ(syncedFolders, (std::vector<std::string>{dir.PathOf("a/"), dir.PathOf("b/")}));
        syncedFolders.clear();
        EXPECT_EQ(WriteFile(dir.PathOf("bad/1"), "new"), 0);
        try {
            batch.Finish();
            ADD_FAILURE() << "a folder that failed to sync is an error";
        } catch (const qor::IoError &error) {
            EXPECT_EQ(error.file(), dir.PathOf("bad/"));
        }
    }
    EXPECT_EQ(syncedFolders, std::vector<std::string>{dir.PathOf("bad/")});
}

// A batch opened within another, as a conversion's within a batch of sources, hands its folders
// on, finished or not: each is synced once, when the outer batch finishes.
TEST(FolderSync, ABatchWithinABatchHandsItsFoldersOn) {
    const TempDir dir;
    for (const char *folder : {"a", "b"})
        fs::create_directory(dir.PathOf(folder));
    syncedFolders.clear();
    qor::FolderSyncBatch outer(RecordSync);
    {
        qor::FolderSyncBatch finished(RecordSync);
        EXPECT_EQ(WriteFile(dir.PathOf("a/1"), "new"), 0);
        finished.Finish();
    }
    {
        const qor::FolderSyncBatch left(RecordSync);
        EXPECT_EQ(WriteFile(dir.PathOf("a/2"), "new"), 0);
        EXPECT_EQ(WriteFile(dir.PathOf("b/1"), "new"), 0);
    }
    EXPECT_TRUE(syncedFolders.empty());
    outer.Finish();
    EXPECT_EQ(syncedFolders, (std::vector<std::string>{dir.PathOf("a/"), dir.PathOf("b/")}));
}

struct OwnerCase {
    const char *name;
    uid_t oldOwner;
    mode_t oldMode;
    mode_t folderMode;
    uid_t writer; // the user who replaces the file
    int ioCode;
    uid_t newOwner;
    mode_t newMode;
};

constexpr uid_t Root = 0;
constexpr uid_t Nobody = 65534;

// The set-ID bits go only with the old owner and group; a file the writer may not replace stays.
TEST(FileReplacement, SetIdBitsStayOnlyWithTheOldOwner) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "changes owners, which only root may";
    const OwnerCase cases[] = {
        {"RootKeepsTheOwnerInAStickyFolder", Nobody, 06777, 01777, Root, 0, Nobody, 06777},
        {"OtherOwnerLosesSetId", Root, 06755, 0777, Nobody, 0, Nobody, 0755},
        {"StickyFolderRefusesOthers", Root, 06755, 01777, Nobody, 5, Root, 06755},
        {"TheSameOwnerKeepsSetId", Root, 06750, 0755, Root, 0, Root, 06750},
    };
    for (const OwnerCase &c : cases) {
        const TempDir dir;
        ::chmod(dir.PathOf("").c_str(), 0755);
        const std::string folder = dir.PathOf("shared");
        ::mkdir(folder.c_str(), 0700);
        ::chmod(folder.c_str(), c.folderMode);
        const std::string out = dir.Write("shared/out.frd", "old");
        ASSERT_EQ(::chown(out.c_str(), c.oldOwner, c.oldOwner), 0);
        ::chmod(out.c_str(), c.oldMode);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(c.writer) != 0 || ::setuid(c.writer) != 0)
                ::_exit(99);
            ::_exit(WriteFile(out, "new"));
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.ioCode) << c.name;
        struct stat info {};
        ASSERT_EQ(::stat(out.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, c.newOwner) << c.name;
        EXPECT_EQ(info.st_mode & 07777, c.newMode) << c.name;
        EXPECT_EQ(dir.Read("shared/out.frd"), c.ioCode == 0 ? "new" : "old") << c.name;
        std::vector<std::string> names;
        for (const fs::directory_entry &entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"out.frd"}) << c.name;
    }
}

} // namespace
