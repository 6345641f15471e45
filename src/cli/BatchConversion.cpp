#include "cli/CliCommands.h"
#include "cli/Conversion.h"

#include "core/Errors.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace qorcli {
namespace {

// The output name of a source in batch mode: DIR/<source name without extension>.<extension>.
std::string BatchOutput(const std::string &source, const std::string &outDir,
                        std::string_view extension) {
    const std::filesystem::path stem = std::filesystem::path(source).stem();
    return (std::filesystem::path(outDir) / stem).string() + "." + std::string(extension);
}

// The outcomes of a batch, each filled by a worker and taken in source order by the caller.
class Outcomes {
  public:
    explicit Outcomes(std::size_t count) : outcomes_(count) {}

    // The index of the next source to convert; count when none is left.
    std::size_t Next() {
        const std::lock_guard lock(mutex_);
        return next_ < outcomes_.size() ? next_++ : outcomes_.size();
    }

    void Put(std::size_t index, ConversionOutcome outcome) {
        {
            const std::lock_guard lock(mutex_);
            outcomes_[index] = std::move(outcome);
        }
        ready_.notify_all();
    }

    // Waits for the outcome of source `index`.
    ConversionOutcome Take(std::size_t index) {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return outcomes_[index].has_value(); });
        ConversionOutcome outcome = std::move(*outcomes_[index]);
        outcomes_[index].reset();
        return outcome;
    }

  private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<std::optional<ConversionOutcome>> outcomes_;
    std::size_t next_ = 0;
};

// One worker per core, each with a converter of its own, takes the sources in turn.
class Workers {
  public:
    Workers(const qor::ExportFormat &format, const std::vector<std::string> &sources,
            const std::string &outDir, const ConvertSettings &settings, Outcomes &outcomes) {
        const std::size_t count =
            std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, sources.size());
        for (std::size_t n = 0; n < count; ++n)
            threads_.emplace_back([&format, &sources, &outDir, &settings, &outcomes] {
                Converter converter(format, settings);
                for (std::size_t i = outcomes.Next(); i < sources.size(); i = outcomes.Next())
                    outcomes.Put(
                        i, converter.Convert(sources[i], BatchOutput(sources[i], outDir,
                                                                     format.defaultExtension)));
            });
    }
    Workers(const Workers &) = delete;
    Workers &operator=(const Workers &) = delete;
    ~Workers() {
        for (std::thread &thread : threads_)
            thread.join();
    }

  private:
    std::vector<std::thread> threads_;
};

} // namespace

int ConvertBatch(const qor::ExportFormat &format, const std::vector<std::string> &sources,
                 const std::string &outDir, const ConvertSettings &settings) {
    Outcomes outcomes(sources.size());
    const Workers workers(format, sources, outDir, settings, outcomes);
    int exitCode = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        try {
            PrintOutcome(outcomes.Take(i), sources[i]);
        } catch (const qor::CommandError &error) {
            ReportCommandError(error, sources[i]);
            exitCode = 1;
        }
    }
    return exitCode;
}

} // namespace qorcli
