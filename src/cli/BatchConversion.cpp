#include "cli/CommandRun.h"
#include "cli/Conversion.h"
#include "cli/Diagnostics.h"
#include "cli/ProcessingArguments.h"

#include "core/Errors.h"
#include "core/files/FolderSync.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace qorcli {
namespace {

// The output folder's permissions before the umask, as mkdir gives them.
constexpr mode_t OutDirMode = 0777;
// How many sources the workers may prepare ahead of the one being written, per worker.
constexpr std::size_t AheadPerWorker = 4;

// The output name of a source in batch mode: DIR/<source name without extension>.<extension>.
std::string BatchOutput(const std::string &source, const std::string &outDir,
                        std::string_view extension) {
    const std::filesystem::path stem = std::filesystem::path(source).stem();
    return (std::filesystem::path(outDir) / stem).string() + "." + std::string(extension);
}

// The folders a path passes through, down to itself: a/b/c gives a, a/b and a/b/c.
std::vector<std::string> FoldersAlong(const std::string &path) {
    std::vector<std::string> folders;
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        folders.push_back(path.substr(0, slash));
    folders.push_back(path);
    return folders;
}

// Makes the folder unless it is there. Throws IoError naming it.
void MakeFolder(const std::string &folder) {
    if (::mkdir(folder.c_str(), OutDirMode) == 0)
        return;
    const int err = errno;
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        throw qor::IoError(qor::IoCodeFromErrno(err), folder);
    if (!S_ISDIR(info.st_mode))
        throw qor::IoError(qor::IoCodeFromErrno(ENOTDIR), folder);
}

// Creates the output folder of a batch and every missing folder above it, as mkdir -p does.
// Throws IoError naming the folder that could not be made, or the name that is no folder.
void CreateOutDir(const std::string &outDir) {
    for (const std::string &folder : FoldersAlong(outDir))
        MakeFolder(folder);
}

// The prepared sources of a batch, a slot for each. A worker takes the next source by a counter
// and, when that is too far ahead of the one being written, waits until the slot as far behind it
// is taken; the caller waits for the slot of the source it writes next. Every wait is on one slot,
// so a hand-over wakes only the threads waiting for that slot (at most the caller and one worker),
// never every worker.
class Queue {
  public:
    Queue(std::size_t count, std::size_t ahead) : slots_(count), ahead_(ahead) {}

    // The index of the next source to prepare; the count when none is left.
    std::size_t Next() {
        const std::size_t index = next_.fetch_add(1);
        if (index >= slots_.size())
            return slots_.size();
        if (index >= ahead_)
            WaitFor(slots_[index - ahead_].state, Taken);
        return index;
    }

    void Put(std::size_t index, PreparedConversion conversion) {
        Slot &slot = slots_[index];
        slot.conversion = std::move(conversion);
        slot.state.store(Ready, std::memory_order_release);
        slot.state.notify_all();
    }

    // Waits for source `index`, the one after the last taken.
    PreparedConversion Take(std::size_t index) {
        Slot &slot = slots_[index];
        WaitFor(slot.state, Ready);
        PreparedConversion conversion = std::move(slot.conversion);
        slot.conversion = {};
        slot.state.store(Taken, std::memory_order_release);
        slot.state.notify_all();
        return conversion;
    }

  private:
    // A slot's states, in the order they follow each other.
    static constexpr int Empty = 0;
    static constexpr int Ready = 1;
    static constexpr int Taken = 2;

    struct Slot {
        std::atomic<int> state{Empty};
        PreparedConversion conversion;
    };

    static void WaitFor(const std::atomic<int> &state, int wanted) {
        for (int now = state.load(std::memory_order_acquire); now < wanted;
             now = state.load(std::memory_order_acquire))
            state.wait(now, std::memory_order_acquire);
    }

    std::vector<Slot> slots_;
    std::size_t ahead_;
    std::atomic<std::size_t> next_{0};
};

// The descriptors that files written ahead may hold at once: a share of the process's limit, so
// that reading the sources and writing the files in turn always find descriptors of their own.
class StagingBudget {
  public:
    StagingBudget() {
        rlimit limit{};
        const rlim_t open = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : 0;
        left_ =
            static_cast<std::ptrdiff_t>(std::min<rlim_t>(open / DescriptorShare, MostStagedFiles));
    }

    // Takes room for `files` descriptors; false when there is not so much left.
    bool Take(std::size_t files) {
        const auto count = static_cast<std::ptrdiff_t>(files);
        if (left_.fetch_sub(count) >= count)
            return true;
        Give(files);
        return false;
    }

    void Give(std::size_t files) { left_.fetch_add(static_cast<std::ptrdiff_t>(files)); }

  private:
    static constexpr rlim_t DescriptorShare = 4;
    static constexpr rlim_t MostStagedFiles = 1024;

    std::atomic<std::ptrdiff_t> left_;
};

// What a worker does with a source: reads it and builds its files, then writes them ahead of
// their turn where the budget has room for them.
PreparedConversion PrepareAndStage(const Converter &converter, const std::string &source,
                                   const std::string &output, StagingBudget &budget) {
    PreparedConversion prepared = converter.Prepare(source);
    const std::size_t files = prepared.plan ? prepared.plan->Files().size() : 0;
    if (files == 0 || !budget.Take(files))
        return prepared;
    converter.Stage(prepared, output);
    if (!prepared.staged.Staged())
        budget.Give(files);
    return prepared;
}

// One worker per core prepares the sources in turn. Where the system starts fewer threads (a
// limit of processes or of memory), those that started do the work; where it starts none, the
// caller prepares each source itself.
class Workers {
  public:
    Workers(std::size_t count, const Converter &converter, const std::vector<std::string> &sources,
            const std::vector<std::string> &outputs, Queue &queue, StagingBudget &budget) {
        threads_.reserve(count);
        for (std::size_t n = 0; n < count; ++n) {
            try {
                threads_.emplace_back([&converter, &sources, &outputs, &queue, &budget] {
                    for (std::size_t i = queue.Next(); i < sources.size(); i = queue.Next())
                        queue.Put(i, PrepareAndStage(converter, sources[i], outputs[i], budget));
                });
            } catch (const std::system_error &) {
                break;
            }
        }
    }
    Workers(const Workers &) = delete;
    Workers &operator=(const Workers &) = delete;
    ~Workers() {
        for (std::thread &thread : threads_)
            thread.join();
    }

    bool Running() const noexcept { return !threads_.empty(); }

  private:
    std::vector<std::thread> threads_;
};

} // namespace

int ConvertBatch(const OutputFormat &format, const std::vector<std::string> &sources,
                 const std::string &outDir, const ConvertSettings &settings) {
    try {
        CreateOutDir(outDir);
    } catch (const qor::CommandError &error) {
        ReportFailure(error, settings.language, outDir);
        return ExitFailure;
    }
    qor::KeptFiles kept;
    for (const std::string &source : sources)
        kept.AddSource(source);
    qor::FolderSyncBatch folderSyncs;
    Converter converter(format, settings);
    const std::size_t workers =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, sources.size());
    std::vector<std::string> outputs;
    outputs.reserve(sources.size());
    for (const std::string &source : sources)
        outputs.push_back(BatchOutput(source, outDir, format.Extension()));
    Queue queue(sources.size(), workers * AheadPerWorker);
    StagingBudget budget;
    const Workers running(workers, converter, sources, outputs, queue, budget);
    int exitCode = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        PreparedConversion prepared =
            running.Running() ? queue.Take(i) : converter.Prepare(sources[i]);
        const std::size_t staged = prepared.staged.Count();
        exitCode = std::max(exitCode, RunOnSource(sources[i], settings.language, [&] {
                                converter.Write(std::move(prepared), sources[i], outputs[i], kept);
                                return 0;
                            }));
        budget.Give(staged); // Write closed the staged files it did not commit
    }
    try {
        folderSyncs.Finish();
    } catch (const qor::CommandError &error) {
        ReportFailure(error, settings.language);
        exitCode = std::max(exitCode, ExitFailure);
    }
    return exitCode;
}

} // namespace qorcli
