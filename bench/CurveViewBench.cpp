// Building and drawing the curve view of a 32700-line source file, offscreen, against reading the
// same file. Prints the ratio of the two times after the table.
#include "OpenCommand.h"
#include "core/SourceReader.h"
#include "export/CurveWindow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

namespace {

constexpr int SourceLines = 32700;
constexpr int CurveCount = 10;

void AppendNumber(std::string &out, double value) {
    char digits[32];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3).ptr;
    out.append(digits, end);
}

// A measurement export of several sweeps from 20 Hz to 20 kHz with frequency;level;phase lines.
std::string SourceBytes() {
    std::string bytes = "//Parameters\r\nSweep 20 Hz - 20 kHz\r\n//HEADLINE1\r\nWoofer\r\n"
                        "//DATE\r\n12.03.2001\r\n//DATA\r\nHz;dB;deg\r\n";
    int lines = 8;
    const int linesPerCurve = (SourceLines - lines) / CurveCount;
    for (int curve = 1; curve <= CurveCount; ++curve) {
        bytes += "//VAL" + std::to_string(100 + curve).substr(1) + " Measurement " +
                 std::to_string(curve) + "\r\n";
        ++lines;
        const int rows = curve == CurveCount ? SourceLines - lines : linesPerCurve - 1;
        for (int row = 0; row < rows; ++row, ++lines) {
            const double octaves = 10.0 * row / rows;
            AppendNumber(bytes, 20.0 * std::exp2(octaves));
            bytes += ';';
            AppendNumber(bytes, 80.0 + curve + 6.0 * std::sin(octaves * 2.0));
            bytes += ';';
            AppendNumber(bytes, 170.0 * std::cos(octaves * 3.0));
            bytes += "\r\n";
        }
    }
    return bytes;
}

class SourceFile {
  public:
    SourceFile() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qor-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary directory");
        dir_ = pattern;
        path_ = (dir_ / "source.txt").string();
        const std::string bytes = SourceBytes();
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

// The store after one read of the source file.
const qor::SessionStore &ReadStore() {
    static qor::SessionStore store;
    if (store.DataList.empty()) {
        qor::ReadReport report;
        qor::ReadSource(store, Source().Path(), report);
    }
    return store;
}

// The open command's reading, into the same store each time as the window does.
void ReadSource(benchmark::State &state) {
    qor::SessionStore store;
    for (auto _ : state) {
        qor::ReadReport report;
        qor::ReadSource(store, Source().Path(), report);
        benchmark::DoNotOptimize(store.DataList.data());
    }
}

// What the curve window does after a read: the curves of the data list into the chart, then one
// drawing of the whole window.
void CurveView(benchmark::State &state) {
    const qor::SessionStore &store = ReadStore();
    bench::OpenFilePlatform platform({});
    qorwin::CurveWindow window(platform);
    window.show();
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.showData(store.DataList, store[qor::CurveName]);
        QCoreApplication::sendPostedEvents();
        QPainter painter(&image);
        window.render(&painter);
    }
    state.counters["dataLines"] = static_cast<double>(store.DataList.size());
}

BENCHMARK(ReadSource);
BENCHMARK(CurveView);

// Keeps the CPU time of every run, so that the ratio can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            times[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto read = reporter.times.find("ReadSource");
    const auto view = reporter.times.find("CurveView");
    if (read != reporter.times.end() && view != reporter.times.end())
        std::cout << "CurveView / ReadSource: " << view->second / read->second
                  << " (goal: at most 3)\n";
    return 0;
}
