/*
 * Syncs folders at once or collects them in a per-thread chain of batches. FolderChanged adds to
 * the innermost open batch, and each batch restores the one it was opened inside when it ends.
 * Only the outermost batch calls its syncer, so batches must end in the reverse order they were
 * opened.
 */
#include "core/files/FolderSync.h"

#include "core/Errors.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qor {
namespace {

// The innermost batch open on this thread; null when none is open.
thread_local FolderSyncBatch *openBatch = nullptr;

} // namespace

int SyncFolder(const std::string &folder) noexcept {
    // O_DIRECTORY makes a name that is not a folder fail with its errno, instead of syncing a
    // file.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int err = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
    ::close(fd);
    return err;
}

int FolderChanged(const std::string &folder) noexcept {
    if (openBatch != nullptr) {
        try {
            openBatch->Add(folder);
            return 0;
        } catch (...) { // no memory to note it: synced now instead
        }
    }
    return SyncFolder(folder);
}

FolderSyncBatch::FolderSyncBatch(Syncer sync) : sync_(sync), outer_(openBatch) {
    openBatch = this;
}

FolderSyncBatch::~FolderSyncBatch() {
    openBatch = outer_;
    if (outer_ != nullptr) {
        outer_->pending_.merge(pending_);
        return;
    }
    for (const std::string &folder : pending_)
        sync_(folder);
}

void FolderSyncBatch::Add(const std::string &folder) {
    pending_.insert(folder);
}

void FolderSyncBatch::Finish() {
    if (outer_ != nullptr) {
        outer_->pending_.merge(pending_);
        return;
    }
    std::set<std::string> folders;
    // Swapped out first, so that the destructor after a Finish, even one that throws, syncs
    // nothing a second time.
    folders.swap(pending_);
    const std::string *failed = nullptr;
    int failure = 0;
    for (const std::string &folder : folders)
        if (const int err = sync_(folder); err != 0 && failed == nullptr) {
            failed = &folder;
            failure = err;
        }
    if (failed != nullptr)
        throw IoError(IoCodeFromErrno(failure), *failed);
}

} // namespace qor
