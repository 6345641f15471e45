#pragma once
// Limits of the system's resources that make a run fail the way it fails on a full disk or
// without memory. While in scope they hold for this process and for every program it starts.
#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

namespace qortest {

// Lowers the soft limit of one resource while in scope.
class ResourceLimit {
  public:
    ResourceLimit(int resource, rlim_t limit) : resource_(resource) {
        if (::getrlimit(resource_, &saved_) != 0)
            throw std::runtime_error("cannot read a resource limit");
        rlimit lowered = saved_;
        lowered.rlim_cur = limit;
        if (::setrlimit(resource_, &lowered) != 0)
            throw std::runtime_error("cannot lower a resource limit");
    }
    ResourceLimit(const ResourceLimit &) = delete;
    ResourceLimit &operator=(const ResourceLimit &) = delete;
    ~ResourceLimit() { ::setrlimit(resource_, &saved_); }

  private:
    int resource_;
    rlimit saved_{};
};

// No file may grow past the limit: a write past it fails with EFBIG, as a write to a full disk
// fails, instead of ending the process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes)
        : handler_(std::signal(SIGXFSZ, SIG_IGN)), limit_(RLIMIT_FSIZE, bytes) {}
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    ~FileSizeLimit() { std::signal(SIGXFSZ, handler_); }

  private:
    void (*handler_)(int);
    ResourceLimit limit_;
};

} // namespace qortest
