// Faults of the file system while a source is read: the read ends with the platform's message,
// the source is closed, and the store holds what the read had made so far.
#include "core/reading/SourceReader.h"

#include "common/ExampleSource.h"
#include "common/OpenFiles.h"
#include "common/TempDir.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace {

// One file whose reads fail once its first `bytesBeforeFailure` bytes were delivered, as when
// the medium or the network share that holds it goes away during the read.
struct ReadFault {
    bool armed = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t bytesBeforeFailure = 0;
    int error = 0;
};

ReadFault fault;

bool IsFaultyFile(int fd) {
    struct stat info {};
    return fault.armed && ::fstat(fd, &info) == 0 && info.st_dev == fault.device &&
           info.st_ino == fault.inode;
}

// Arms the fault for the file at `path` while in scope.
class FailingReads {
  public:
    FailingReads(const std::string &path, off_t bytesBeforeFailure, int error) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0)
            throw std::runtime_error("cannot stat " + path);
        fault = {true, info.st_dev, info.st_ino, bytesBeforeFailure, error};
    }
    FailingReads(const FailingReads &) = delete;
    FailingReads &operator=(const FailingReads &) = delete;
    ~FailingReads() { fault.armed = false; }
};

} // namespace

// Stands in for the C library's read() in this test program: passes every call on to the system,
// except for the armed file, which delivers its first bytes and then fails.
extern "C" ssize_t read(int fd, void *buffer, size_t count) {
    if (IsFaultyFile(fd)) {
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        if (at >= fault.bytesBeforeFailure) {
            errno = fault.error;
            return -1;
        }
        count = std::min(count, static_cast<size_t>(fault.bytesBeforeFailure - at));
    }
    return ::syscall(SYS_read, fd, buffer, count);
}

namespace {

using qortest::ExampleLines;
using qortest::Joined;
using qortest::Lines;

// Stale file handle: a source on a network share that was removed on the server.
TEST(SourceReaderFault, SourceVanishesDuringTheRead) {
    const qortest::TempDir dir;
    const std::string bytes = Joined(ExampleLines);
    const std::string path = dir.Write("source.txt", bytes);
    // The reads stop in the middle of line 20, the second line of the pass that examines line 19.
    const auto failAt = static_cast<off_t>(bytes.find("85.6;-13.4"));
    qor::SourceContents store;
    const long filesBefore = qortest::OpenFileCount();

    qor::ReadReport report;
    try {
        const FailingReads failing(path, failAt, ESTALE);
        qor::ReadSource(store, path, report);
        FAIL() << "the read did not fail";
    } catch (const qor::IoError &error) {
        EXPECT_EQ(error.code(), qor::IoCodeFromErrno(ESTALE));
        EXPECT_EQ(qor::ErrorBoxText(error.message()), "E/A-Fehler " + std::to_string(ESTALE) + ".");
    }

    EXPECT_EQ(qortest::OpenFileCount(), filesBefore);
    Lines raw(ExampleLines.begin(), ExampleLines.begin() + 17);
    raw.push_back(ExampleLines[18]);
    EXPECT_EQ(store.RawList, raw);
    EXPECT_EQ(store.DataList, (Lines{"V1", "20.0;85.1;-12.5"}));
    EXPECT_EQ(store[qor::HeadlineText], "Wooferin box");
    EXPECT_EQ(store[qor::UnitsText], "Hz;dB;deg SPL");
    EXPECT_EQ(store[qor::CurveName], "Woofer");
    EXPECT_EQ(report.lineIndex, 17);
}

} // namespace
