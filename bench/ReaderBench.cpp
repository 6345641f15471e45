// Reading a source file of 32700 lines against only splitting the same bytes into lines.
// Prints the ratio of the two times after the table.
#include "core/reading/SourceReader.h"

#include "MeasurementSource.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr int SourceLines = 32700;
constexpr int CurveCount = 10;

class SourceFile {
  public:
    SourceFile() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qor-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary directory");
        dir_ = pattern;
        path_ = (dir_ / "source.txt").string();
        const std::string bytes = bench::MeasurementSource(SourceLines, CurveCount, 0);
        std::ofstream(path_, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~SourceFile() { std::filesystem::remove_all(dir_); }
    const std::string &Path() const { return path_; }

  private:
    std::filesystem::path dir_;
    std::string path_;
};

const SourceFile &Source() {
    static const SourceFile source;
    return source;
}

// The window reads every file into the same contents, so a read reuses the strings of the last.
void ReadSource(benchmark::State &state) {
    qor::SourceContents store;
    for (auto _ : state) {
        qor::ReadReport report;
        qor::ReadSource(store, Source().Path(), report);
        benchmark::DoNotOptimize(store.DataList.data());
    }
}

// The first read after the window's creation; creating the contents is not timed.
void ReadSourceFirstTime(benchmark::State &state) {
    std::optional<qor::SourceContents> store;
    for (auto _ : state) {
        state.PauseTiming();
        store.emplace();
        state.ResumeTiming();
        qor::ReadReport report;
        qor::ReadSource(*store, Source().Path(), report);
        benchmark::DoNotOptimize(store->DataList.data());
    }
}

// The command line's read: the lists as views into the file's bytes, the raw list kept, as the
// read command takes them.
void ReadSourceView(benchmark::State &state) {
    for (auto _ : state) {
        const qor::SourceView view(Source().Path(), qor::SourceView::RawLines::Kept);
        benchmark::DoNotOptimize(view.DataList().size());
    }
}

// The conversion's read: the data list as views into the file's bytes, the raw list only
// counted.
void ReadSourceViewCounted(benchmark::State &state) {
    for (auto _ : state) {
        const qor::SourceView view(Source().Path(), qor::SourceView::RawLines::Counted);
        benchmark::DoNotOptimize(view.DataList().size());
    }
}

// The baseline: the file's bytes read at once and cut into lines at CR, LF and CR LF, each line
// put into one reused string.
void SplitLines(benchmark::State &state) {
    std::string bytes;
    std::string line;
    for (auto _ : state) {
        const int fd = ::open(Source().Path().c_str(), O_RDONLY);
        struct stat info {};
        ::fstat(fd, &info);
        bytes.resize(static_cast<std::size_t>(info.st_size));
        benchmark::DoNotOptimize(::read(fd, bytes.data(), bytes.size()));
        ::close(fd);
        const char *p = bytes.data();
        const char *end = p + bytes.size();
        while (p != end) {
            const char *stop = p;
            while (stop != end && *stop != '\r' && *stop != '\n')
                ++stop;
            line.assign(p, stop);
            benchmark::DoNotOptimize(line.data());
            p = stop;
            if (p != end && *p++ == '\r' && p != end && *p == '\n')
                ++p;
        }
    }
}

BENCHMARK(ReadSource);
BENCHMARK(ReadSourceFirstTime);
BENCHMARK(ReadSourceView);
BENCHMARK(ReadSourceViewCounted);
BENCHMARK(SplitLines);

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto split = reporter.times.find("SplitLines");
    for (const char *read :
         {"ReadSource", "ReadSourceFirstTime", "ReadSourceView", "ReadSourceViewCounted"}) {
        const auto found = reporter.times.find(read);
        if (found != reporter.times.end() && split != reporter.times.end())
            std::cout << read << " / SplitLines: " << found->second / split->second
                      << " (goal: at most 3)\n";
    }
    return 0;
}
