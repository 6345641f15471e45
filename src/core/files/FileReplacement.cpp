#include "core/files/FileReplacement.h"

#include "core/Errors.h"
#include "core/files/FolderSync.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <fcntl.h>
#include <string_view>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qor {
namespace {

// Temporary names: a hidden prefix, then random letters, 5 bits each (80 bits in all). Where
// that name would be longer than the system takes, a dot and as many letters as still fit, or
// one letter; a name taken meanwhile is never written over, another is drawn.
constexpr std::string_view TemporaryPrefix = ".qorexport-";
constexpr std::string_view ShortPrefix = ".";
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz234567";
constexpr std::size_t RandomLetters = 16;
constexpr std::size_t LongestPath = PATH_MAX - 1;
constexpr int CreateAttempts = 8;

constexpr mode_t NewFileMode = 0666; // narrowed by the umask, as for any new file
constexpr mode_t ModeBits = 07777;
constexpr mode_t SetIdBits = S_ISUID | S_ISGID;

// Where the system shows an open file as a link to it, so that a file without a name can get one.
constexpr std::string_view OpenFileLinks = "/proc/self/fd/";

// The folders that show the process's open descriptors by number.
constexpr std::string_view DescriptorFolders[] = {"/dev/fd/", "/proc/self/fd/"};

// The standard streams a name such as /dev/stdout leads to.
constexpr int OutputStreams[] = {STDOUT_FILENO, STDERR_FILENO};

enum class Way {
    NewFile,     // nothing to keep: a new file with the usual mode
    ReplaceFile, // a regular file whose mode and owner the new one takes
    Direct,      // a device, FIFO or socket (or a link to one): written as it stands
};

struct Plan {
    Way way;
    struct stat old {}; // ReplaceFile: the file replaced
    int stream = -1;    // Direct: the program's own output stream it leads to, written through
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
        return {Way::NewFile}; // a dangling or looping link
    if (S_ISDIR(linked.st_mode))
        throw IoError(IoCode::AccessDenied, target);
    const int stream = OutputStreamOf(linked);
    if (!S_ISREG(linked.st_mode) || stream >= 0)
        return {Way::Direct, {}, stream};
    return {Way::NewFile};
}

// The descriptor a name such as /dev/fd/3 stands for; -1 when it names none that is open.
int DescriptorNamed(std::string_view target) {
    for (const std::string_view folder : DescriptorFolders) {
        if (!target.starts_with(folder))
            continue;
        const std::string_view digits = target.substr(folder.size());
        int fd = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), fd);
        if (error == std::errc() && end == digits.data() + digits.size() &&
            ::fcntl(fd, F_GETFD) >= 0)
            return fd;
    }
    return -1;
}

Plan PlanFor(const std::string &target) {
    // The caller's own descriptor, whatever file it is, is written where it stands.
    if (const int fd = DescriptorNamed(target); fd >= 0)
        return {Way::Direct, {}, fd};
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return {Way::NewFile};
        ThrowIoError(errno, target);
    }
    if (S_ISREG(info.st_mode))
        return {Way::ReplaceFile, info};
    if (S_ISDIR(info.st_mode))
        throw IoError(IoCode::AccessDenied, target);
    if (S_ISLNK(info.st_mode))
        return PlanForLink(target);
    return {Way::Direct, {}, OutputStreamOf(info)};
}

// The folder part of a name, with its final "/"; empty for a name in the working directory.
std::string_view FolderOf(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : name.substr(0, slash + 1);
}

// Puts random letters over `letters`; returns 0 or the errno of the failure.
int FillRandom(char *letters, std::size_t count) noexcept {
    unsigned char random[RandomLetters];
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::getrandom(random + got, count - got, 0);
        if (n < 0 && errno != EINTR)
            return errno;
        got += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    for (std::size_t i = 0; i < count; ++i)
        letters[i] = Letters[random[i] % Letters.size()];
    return 0;
}

// A temporary name in the target's folder: the usual one, or where that would not fit in a path
// one as long as still fits: a dot and letters, or a single letter.
std::string TemporaryName(const std::string &target) {
    const std::string_view folder = FolderOf(target);
    std::string name(folder);
    const std::size_t room = LongestPath - std::min(LongestPath, folder.size());
    if (room >= TemporaryPrefix.size() + RandomLetters)
        name.append(TemporaryPrefix).append(RandomLetters, 'x');
    else if (room > ShortPrefix.size())
        name.append(ShortPrefix).append(std::min(RandomLetters, room - ShortPrefix.size()), 'x');
    else
        name.append(1, 'x');
    return name;
}

// Draws the letters after the prefix of a temporary name anew.
int RenewLetters(std::string &name) noexcept {
    const std::string_view base = std::string_view(name).substr(name.rfind('/') + 1);
    const std::size_t prefix = base.starts_with(TemporaryPrefix) ? TemporaryPrefix.size()
                               : base.starts_with(ShortPrefix)   ? ShortPrefix.size()
                                                                 : 0;
    const std::size_t start = name.size() - base.size() + prefix;
    return FillRandom(name.data() + start, name.size() - start);
}

// Gives the open file `fd` the name; returns 0 or the errno of the failure.
int LinkDescriptor(int fd, const std::string &name) noexcept {
    char link[OpenFileLinks.size() + 16];
    const auto end = std::to_chars(std::copy(OpenFileLinks.begin(), OpenFileLinks.end(), link),
                                   link + sizeof link - 1, fd)
                         .ptr;
    *end = '\0';
    if (::linkat(AT_FDCWD, link, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    // Without /proc only a process that may read any folder links a descriptor itself.
    return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// The new file takes the old one's owner and group where the process may give them, and its
// permission bits; set-user-ID and set-group-ID only when owner and group are the old ones. Mostly
// the new file has the old one's owner and group already, being made by the same user, and often
// its mode too: then nothing is changed that is the same.
void KeepOwnerAndMode(int fd, const struct stat &old) {
    struct stat made {};
    if (::fstat(fd, &made) == 0 && made.st_uid == old.st_uid && made.st_gid == old.st_gid) {
        if ((made.st_mode & ModeBits) != (old.st_mode & ModeBits))
            ::fchmod(fd, old.st_mode & ModeBits);
        return;
    }
    const bool given = ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
                       ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    mode_t mode = old.st_mode & ModeBits;
    if (!given || ::fstat(fd, &made) != 0 || made.st_uid != old.st_uid || made.st_gid != old.st_gid)
        mode &= ~SetIdBits;
    // A file system without modes refuses; the file then has the mode it gives every file.
    ::fchmod(fd, mode);
}

} // namespace

FileReplacement::FileReplacement(const std::string &target) : target_(target) {
    const Plan plan = PlanFor(target);
    if (plan.way != Way::Direct) {
        CreateFile(plan.way == Way::ReplaceFile ? &plan.old : nullptr, Fallback::NamedTemporary);
        return;
    }
    direct_ = true;
    // An output stream of the program, or a descriptor it was given by number, is written where
    // it stands, after what it holds: it is not opened anew, which would start at its beginning
    // and cut what was written before.
    if (plan.stream >= 0) {
        fd_ = ::fcntl(plan.stream, F_DUPFD_CLOEXEC, 0);
        if (fd_ < 0)
            ThrowIoError(errno, target);
        return;
    }
    OpenDevice();
}

std::optional<FileReplacement> FileReplacement::Ahead(const std::string &target) {
    if (target.find('\0') != std::string::npos)
        return std::nullopt;
    const Plan plan = PlanFor(target);
    if (plan.way == Way::Direct)
        return std::nullopt;
    FileReplacement replacement;
    replacement.target_ = target;
    if (!replacement.CreateFile(plan.way == Way::ReplaceFile ? &plan.old : nullptr, Fallback::None))
        return std::nullopt;
    return replacement;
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
    direct_ = false;
    CreateFile(&opened, Fallback::NamedTemporary);
}

std::string FileReplacement::FolderPath() const {
    const std::string_view folder = FolderOf(target_);
    return folder.empty() ? std::string(".") : std::string(folder);
}

// `old`: the file replaced, none for a new file. False, with nothing made, where the folder's
// file system has no files without names and there is no fallback.
bool FileReplacement::CreateFile(const struct stat *old, Fallback fallback) {
    temporary_ = TemporaryName(target_);
    const mode_t mode = old ? old->st_mode & ModeBits : NewFileMode;
    fd_ = ::open(FolderPath().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode & 0777);
    if (fd_ >= 0)
        unnamed_ = true;
    else if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
        if (fallback == Fallback::None)
            return false;
        CreateNamedTemporary(mode); // no files without a name here
    } else
        throw IoError(errno == ENOENT ? static_cast<int>(IoCode::InvalidFileName)
                                      : IoCodeFromErrno(errno),
                      target_);
    if (old)
        KeepOwnerAndMode(fd_, *old);
    replaces_ = old != nullptr;
    return true;
}

// The name is registered before the file exists, so that no moment passes in which a signal
// could leave the file behind.
void FileReplacement::CreateNamedTemporary(mode_t mode) {
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        if (const int err = RenewLetters(temporary_))
            ThrowIoError(err, target_);
        TemporaryRegistration registration(temporary_);
        const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            throw IoError(errno == ENOENT ? static_cast<int>(IoCode::InvalidFileName)
                                          : IoCodeFromErrno(errno),
                          target_);
        fd_ = fd;
        temporaryNamed_ = true;
        registration_ = std::move(registration);
        return;
    }
    ThrowIoError(EEXIST, target_);
}

FileReplacement::FileReplacement(FileReplacement &&other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)),
      registration_(std::move(other.registration_)), fd_(other.fd_), direct_(other.direct_),
      unnamed_(other.unnamed_), replaces_(other.replaces_), temporaryNamed_(other.temporaryNamed_),
      synced_(other.synced_) {
    other.fd_ = -1;
    other.temporaryNamed_ = false;
}

FileReplacement &FileReplacement::operator=(FileReplacement &&other) noexcept {
    if (this != &other) {
        Discard();
        target_ = std::move(other.target_);
        temporary_ = std::move(other.temporary_);
        registration_ = std::move(other.registration_);
        fd_ = other.fd_;
        direct_ = other.direct_;
        unnamed_ = other.unnamed_;
        replaces_ = other.replaces_;
        temporaryNamed_ = other.temporaryNamed_;
        synced_ = other.synced_;
        other.fd_ = -1;
        other.temporaryNamed_ = false;
    }
    return *this;
}

FileReplacement::~FileReplacement() {
    Discard();
}

int FileReplacement::Sync() noexcept {
    if (fd_ < 0 || direct_)
        return 0;
    if (::fsync(fd_) != 0)
        return errno;
    synced_ = true;
    return 0;
}

int FileReplacement::Commit() noexcept {
    if (fd_ < 0)
        return 0;
    if (direct_) {
        const int err = ::close(fd_) != 0 && errno != EINTR ? errno : 0;
        fd_ = -1;
        return err;
    }
    int err = !synced_ && ::fsync(fd_) != 0 ? errno : 0;
    if (err == 0 && unnamed_)
        err = GiveName();
    if (::close(fd_) != 0 && errno != EINTR && err == 0)
        err = errno;
    fd_ = -1;
    if (err == 0 && temporaryNamed_ && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        err = errno;
    if (err != 0) {
        RemoveTemporary();
        return err;
    }
    temporaryNamed_ = false;
    registration_.Release();
    return FolderChanged(FolderPath());
}

// A file without a name takes the target's name straight where nothing has it; else it is
// linked under a temporary name, to be renamed over what is there. Where a file had the name
// when the new one was made, the straight link is not tried: it would fail for the name taken
// (and a rename over a name that has gone since works as well).
int FileReplacement::GiveName() noexcept {
    const int err = replaces_ ? EEXIST : LinkDescriptor(fd_, target_);
    if (err != EEXIST)
        return err;
    return LinkUnderTemporaryName();
}

// The name is registered before the link is made, so that a signal removes it as soon as it
// exists.
int FileReplacement::LinkUnderTemporaryName() noexcept {
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        if (const int err = RenewLetters(temporary_))
            return err;
        registration_ = TemporaryRegistration(temporary_);
        const int err = LinkDescriptor(fd_, temporary_);
        if (err == EEXIST)
            continue;
        if (err != 0) {
            registration_.Release();
            return err;
        }
        temporaryNamed_ = true;
        return 0;
    }
    registration_.Release();
    return EEXIST;
}

void FileReplacement::RemoveTemporary() noexcept {
    if (temporaryNamed_)
        ::unlink(temporary_.c_str());
    temporaryNamed_ = false;
    registration_.Release();
}

void FileReplacement::Discard() noexcept {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    RemoveTemporary();
}

} // namespace qor
