#pragma once
// A new name lasts through a power cut only once its folder is synced. A replacement syncs its
// folder after the rename, unless a FolderSyncBatch is open: then each folder is synced once,
// when the batch finishes, however many files were written in it. A batch opened while another
// is open hands its folders to that one, which syncs them when it finishes.
#include <set>
#include <string>

namespace qor {

// Syncs the folder; returns 0 or the errno of the failure. A file system that cannot sync a
// folder (EINVAL) counts as synced.
int SyncFolder(const std::string &folder) noexcept;

// A name changed in `folder`: syncs it now, or notes it in the open batch. Returns 0 or the errno
// of a sync that failed now.
int FolderChanged(const std::string &folder) noexcept;

// Collects the folders of the files written while it is open (on the thread that writes them).
class FolderSyncBatch {
  public:
    using Syncer = int (*)(const std::string &folder);

    explicit FolderSyncBatch(Syncer sync = SyncFolder);
    FolderSyncBatch(const FolderSyncBatch &) = delete;
    FolderSyncBatch &operator=(const FolderSyncBatch &) = delete;
    ~FolderSyncBatch(); // syncs what is still pending (or hands it on), without a word

    void Add(const std::string &folder);
    // Syncs each folder noted once; throws IoError naming the first folder that failed. Within
    // another batch, hands them on instead.
    void Finish();

  private:
    Syncer sync_;
    std::set<std::string> pending_;
    FolderSyncBatch *outer_;
};

} // namespace qor
