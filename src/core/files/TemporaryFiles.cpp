#include "core/files/TemporaryFiles.h"

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace qor {
namespace {

// A command writes one file at a time; the table leaves room for a few more.
constexpr std::size_t TableSize = 16;
// The signals whose default action ends the program without a core dump being its purpose.
constexpr int EndingSignals[] = {SIGHUP,  SIGINT,  SIGTERM,   SIGPIPE, SIGALRM, SIGUSR1,
                                 SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF, SIGQUIT};

struct Entry {
    std::atomic<bool> claimed{false}; // a registration owns the entry
    std::atomic<bool> named{false};   // the name is complete and may be unlinked
    char name[PATH_MAX]{};
};

// Zeros from the start, with nothing to run before main: a constructor that set the flags would
// write to each entry's page, 64 KB of memory that a command rarely needs.
constinit std::array<Entry, TableSize> table;

static_assert(std::atomic<bool>::is_always_lock_free, "the handler reads the flags");

void RemoveAndEnd(int signal) {
    for (Entry &entry : table)
        if (entry.named.load())
            ::unlink(entry.name);
    // The handler was installed to run once (SA_RESETHAND): the signal now ends the program.
    ::raise(signal);
}

} // namespace

TemporaryRegistration::TemporaryRegistration(const std::string &name) noexcept {
    if (name.size() >= PATH_MAX)
        return;
    for (std::size_t i = 0; i < table.size(); ++i) {
        bool expected = false;
        if (!table[i].claimed.compare_exchange_strong(expected, true))
            continue;
        std::memcpy(table[i].name, name.c_str(), name.size() + 1);
        table[i].named.store(true);
        slot_ = static_cast<int>(i);
        return;
    }
}

TemporaryRegistration::TemporaryRegistration(TemporaryRegistration &&other) noexcept
    : slot_(other.slot_) {
    other.slot_ = -1;
}

TemporaryRegistration &TemporaryRegistration::operator=(TemporaryRegistration &&other) noexcept {
    if (this != &other) {
        Release();
        slot_ = other.slot_;
        other.slot_ = -1;
    }
    return *this;
}

TemporaryRegistration::~TemporaryRegistration() {
    Release();
}

void TemporaryRegistration::Release() noexcept {
    if (slot_ < 0)
        return;
    Entry &entry = table[static_cast<std::size_t>(slot_)];
    entry.named.store(false);
    entry.claimed.store(false);
    slot_ = -1;
}

void RemoveTemporariesOnSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    sigemptyset(&action.sa_mask);
    for (const int signal : EndingSignals)
        sigaddset(&action.sa_mask, signal);
    for (const int signal : EndingSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_DFL)
            ::sigaction(signal, &action, nullptr);
    }
    // A file grown past the size limit is a failed write, reported as any other.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace qor
