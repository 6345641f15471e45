#include "core/files/FileReplacement.h"

#include "core/Errors.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qor {
namespace {

// Temporary names: a hidden prefix, then random letters, 5 bits each (80 bits in all).
constexpr std::string_view TemporaryPrefix = ".qorexport-";
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz234567";
constexpr std::size_t RandomLetters = 16;
constexpr int CreateAttempts = 8;

constexpr mode_t NewFileMode = 0666; // narrowed by the umask, as for any new file
constexpr mode_t ModeBits = 07777;

// The standard streams a name such as /dev/stdout leads to.
constexpr int OutputStreams[] = {STDOUT_FILENO, STDERR_FILENO};

enum class Way {
    NewFile,     // nothing to keep: a new file with the usual mode
    ReplaceFile, // a regular file whose mode the new one takes
    Direct,      // a device, FIFO or socket (or a link to one): written as it stands
};

struct Plan {
    Way way;
    mode_t mode;
    int stream = -1; // Direct: the program's own output stream it leads to, written through
};

[[noreturn]] void ThrowIoError(int err, const std::string &target) {
    throw IoError(IoCodeFromErrno(err), target);
}

// The program's output stream that is the file of `info`; -1 when none is.
int OutputStreamOf(const struct stat &info) {
    for (const int fd : OutputStreams) {
        struct stat stream {};
        if (::fstat(fd, &stream) == 0 && stream.st_dev == info.st_dev &&
            stream.st_ino == info.st_ino)
            return fd;
    }
    return -1;
}

// A link is replaced, unless it leads to a directory (an error, as a directory is) or to what is
// not a regular file or is one of the program's own output streams (written through).
Plan PlanForLink(const std::string &target) {
    struct stat linked {};
    if (::stat(target.c_str(), &linked) != 0)
        return {Way::NewFile, 0}; // a dangling or looping link
    if (S_ISDIR(linked.st_mode))
        throw IoError(IoCode::AccessDenied, target);
    const int stream = OutputStreamOf(linked);
    if (!S_ISREG(linked.st_mode) || stream >= 0)
        return {Way::Direct, 0, stream};
    return {Way::NewFile, 0};
}

Plan PlanFor(const std::string &target) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return {Way::NewFile, 0};
        ThrowIoError(errno, target);
    }
    if (S_ISREG(info.st_mode))
        return {Way::ReplaceFile, info.st_mode & ModeBits};
    if (S_ISDIR(info.st_mode))
        throw IoError(IoCode::AccessDenied, target);
    if (S_ISLNK(info.st_mode))
        return PlanForLink(target);
    return {Way::Direct, 0, OutputStreamOf(info)};
}

// The folder part of a name, with its final "/"; empty for a name in the working directory.
std::string_view FolderOf(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : name.substr(0, slash + 1);
}

std::string TemporaryName(const std::string &target) {
    unsigned char random[RandomLetters];
    std::size_t got = 0;
    while (got < sizeof random) {
        const ssize_t n = ::getrandom(random + got, sizeof random - got, 0);
        if (n < 0 && errno != EINTR)
            ThrowIoError(errno, target);
        got += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    std::string name(FolderOf(target));
    name += TemporaryPrefix;
    for (const unsigned char byte : random)
        name += Letters[byte % Letters.size()];
    return name;
}

} // namespace

FileReplacement::FileReplacement(const std::string &target) : target_(target) {
    const Plan plan = PlanFor(target);
    if (plan.way != Way::Direct) {
        CreateTemporary(plan.way == Way::ReplaceFile ? plan.mode : NewFileMode,
                        plan.way == Way::ReplaceFile);
        return;
    }
    // An output stream of the program is written where it stands, after what it holds: it is
    // not opened anew, which would start at its beginning and cut what was written before.
    if (plan.stream >= 0) {
        fd_ = ::fcntl(plan.stream, F_DUPFD_CLOEXEC, 0);
        if (fd_ < 0)
            ThrowIoError(errno, target);
        return;
    }
    OpenDevice();
}

// A device or FIFO has nothing to truncate, so it is opened without O_TRUNC. Should a regular
// file have taken the name since it was looked at, that file is replaced as any other, never
// written over where it stands.
void FileReplacement::OpenDevice() {
    fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0)
        ThrowIoError(errno, target_);
    struct stat opened {};
    if (::fstat(fd_, &opened) != 0 || !S_ISREG(opened.st_mode))
        return;
    ::close(fd_);
    fd_ = -1;
    CreateTemporary(opened.st_mode & ModeBits, true);
}

// The name is registered before the file exists, so that no moment passes in which a signal
// could leave the file behind.
void FileReplacement::CreateTemporary(mode_t mode, bool keepMode) {
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        std::string name = TemporaryName(target_);
        TemporaryRegistration registration(name);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            throw IoError(errno == ENOENT ? static_cast<int>(IoCode::InvalidFileName)
                                          : IoCodeFromErrno(errno),
                          target_);
        // The umask may have narrowed the mode. A file system without modes refuses; the file
        // then has the mode it gives every file.
        if (keepMode)
            ::fchmod(fd, mode);
        fd_ = fd;
        temporary_ = std::move(name);
        registration_ = std::move(registration);
        return;
    }
    ThrowIoError(EEXIST, target_);
}

FileReplacement::FileReplacement(FileReplacement &&other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)),
      registration_(std::move(other.registration_)), fd_(other.fd_) {
    other.temporary_.clear();
    other.fd_ = -1;
}

FileReplacement &FileReplacement::operator=(FileReplacement &&other) noexcept {
    if (this != &other) {
        Discard();
        target_ = std::move(other.target_);
        temporary_ = std::move(other.temporary_);
        registration_ = std::move(other.registration_);
        fd_ = other.fd_;
        other.temporary_.clear();
        other.fd_ = -1;
    }
    return *this;
}

FileReplacement::~FileReplacement() {
    Discard();
}

int FileReplacement::Commit() noexcept {
    if (fd_ < 0)
        return 0;
    const bool replacing = !temporary_.empty();
    int err = replacing && ::fsync(fd_) != 0 ? errno : 0;
    if (::close(fd_) != 0 && errno != EINTR && err == 0)
        err = errno;
    fd_ = -1;
    if (!replacing)
        return err;
    if (err == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        err = errno;
    if (err != 0)
        ::unlink(temporary_.c_str());
    registration_.Release();
    temporary_.clear();
    return err;
}

void FileReplacement::Discard() noexcept {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (temporary_.empty())
        return;
    ::unlink(temporary_.c_str());
    registration_.Release();
    temporary_.clear();
}

} // namespace qor
