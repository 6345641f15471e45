#include "cli/CommandRun.h"
#include "cli/Conversion.h"
#include "cli/Diagnostics.h"
#include "cli/ProcessingArguments.h"

#include "core/Errors.h"
#include "core/files/FolderSync.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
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

// The prepared sources of a batch: the workers take sources in order, no further ahead of the
// one being written than the limit, and the caller takes them back in order.
class Queue {
  public:
    Queue(std::size_t count, std::size_t ahead) : prepared_(count), ahead_(ahead) {}

    // The index of the next source to prepare; the count when none is left.
    std::size_t Next() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return next_ < taken_ + ahead_ || next_ == prepared_.size(); });
        return next_ < prepared_.size() ? next_++ : prepared_.size();
    }

    void Put(std::size_t index, PreparedConversion conversion) {
        {
            const std::lock_guard lock(mutex_);
            prepared_[index] = std::move(conversion);
        }
        changed_.notify_all();
    }

    // Waits for source `index`, the one after the last taken.
    PreparedConversion Take(std::size_t index) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return prepared_[index].has_value(); });
        PreparedConversion conversion = std::move(*prepared_[index]);
        prepared_[index].reset();
        taken_ = index + 1;
        lock.unlock();
        changed_.notify_all();
        return conversion;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::optional<PreparedConversion>> prepared_;
    std::size_t ahead_;
    std::size_t next_ = 0;
    std::size_t taken_ = 0;
};

// One worker per core prepares the sources in turn. Where the system starts fewer threads (a
// limit of processes or of memory), those that started do the work; where it starts none, the
// caller prepares each source itself.
class Workers {
  public:
    Workers(std::size_t count, const Converter &converter, const std::vector<std::string> &sources,
            Queue &queue) {
        threads_.reserve(count);
        for (std::size_t n = 0; n < count; ++n) {
            try {
                threads_.emplace_back([&converter, &sources, &queue] {
                    for (std::size_t i = queue.Next(); i < sources.size(); i = queue.Next())
                        queue.Put(i, converter.Prepare(sources[i]));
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
    Queue queue(sources.size(), workers * AheadPerWorker);
    const Workers running(workers, converter, sources, queue);
    int exitCode = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const std::string output = BatchOutput(sources[i], outDir, format.Extension());
        exitCode = std::max(exitCode, RunOnSource(sources[i], settings.language, [&] {
                                converter.Write(running.Running() ? queue.Take(i)
                                                                  : converter.Prepare(sources[i]),
                                                sources[i], output, kept);
                                return 0;
                            }));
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
