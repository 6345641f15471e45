// Exporting the data of a 32700-line source in each of the nine formats, from the data list to
// the written file, against writing the same bytes to a file with one buffered write; and the
// conversion's rows alone, built into a plan.
#include "core/files/TextFile.h"
#include "core/formats/ExportWriter.h"
#include "core/formats/RowBuilders.h"
#include "core/reading/SourceReader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int SourceLines = 32700;
constexpr int Curves = 4;

// A source of several curves with three values per data line, as the measurement system writes.
std::string SourceBytes() {
    std::string bytes;
    const int linesPerCurve = SourceLines / Curves - 1;
    for (int curve = 1; curve <= Curves; ++curve) {
        bytes += "//VAL0" + std::to_string(curve) + " Curve " + std::to_string(curve) + "\r\n";
        for (int i = 0; i < linesPerCurve; ++i) {
            const int hertz = 20 + i;
            bytes += std::to_string(hertz) + "." + std::to_string(i % 1000) + ";" +
                     std::to_string(60 + i % 40) + "," + std::to_string(i % 997) + ";-" +
                     std::to_string(i % 180) + "." + std::to_string(i % 89) + "\r\n";
        }
    }
    return bytes;
}

std::string TempName(std::string_view name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// The contents after reading the source once: its data list is the input of every export.
const qor::SourceContents &ReadContents() {
    static const std::unique_ptr<qor::SourceContents> contents = [] {
        const std::string sourceName = TempName("qor-export-bench-source.txt");
        {
            qor::TextFile source;
            source.Assign(sourceName);
            source.Rewrite();
            source.Write(SourceBytes());
            source.Close();
        }
        auto read = std::make_unique<qor::SourceContents>();
        qor::ReadReport report;
        qor::ReadSource(*read, sourceName, report);
        std::filesystem::remove(sourceName);
        return read;
    }();
    return *contents;
}

// The data list and the output list its rows are built into, as the window holds them.
struct ExportLists {
    qor::TextList DataList;
    qor::TextList OutputList;
};

// The window's export command after its dialog: the rows built, then written.
void Export(ExportLists &lists, const qor::ExportFormat &format, const std::string &name) {
    qor::BuildRows(lists.DataList, format, {}, lists.OutputList);
    std::vector<std::string> finished;
    qor::WriteExport(qor::PlanOfRows(format, false, lists.OutputList, lists.DataList), name,
                     finished, &lists.OutputList);
}

// The data list of the source for the format: the two-column format takes the first two values.
std::unique_ptr<ExportLists> StoreFor(const qor::ExportFormat &format) {
    auto store = std::make_unique<ExportLists>();
    store->DataList = ReadContents().DataList;
    if (format.builder == qor::RowBuilder::TwoColumn)
        for (std::string &line : store->DataList)
            line = line.substr(0, line.rfind(';'));
    return store;
}

void BM_Export(benchmark::State &state) {
    const qor::ExportFormat &format = qor::ExportFormats[static_cast<std::size_t>(state.range(0))];
    const auto store = StoreFor(format);
    const std::string name = TempName("qor-export-bench." + std::string(format.defaultExtension));
    for (auto _ : state)
        Export(*store, format, name);
    state.SetLabel(std::string(format.cliName));
    state.counters["dataLines"] = static_cast<double>(store->DataList.size());
    std::filesystem::remove(name);
}

// The conversion's rows without its files: the data lines, as views of their bytes, built
// straight into a plan that keeps its memory from one build to the next.
void BM_PlanRows(benchmark::State &state) {
    const qor::ExportFormat &format = qor::ExportFormats[static_cast<std::size_t>(state.range(0))];
    const auto store = StoreFor(format);
    const qor::LineViews lines(store->DataList.begin(), store->DataList.end());
    qor::ExportPlan plan(format, false);
    for (auto _ : state) {
        plan.Clear();
        qor::PlanExport(lines, {}, plan);
        benchmark::DoNotOptimize(plan.BytesOf(0).data());
    }
    state.SetLabel(std::string(format.cliName));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plan.BytesOf(0).size()));
}

// The bytes of the export, written again in one piece.
void BM_WriteSameBytes(benchmark::State &state) {
    const qor::ExportFormat &format = qor::ExportFormats[static_cast<std::size_t>(state.range(0))];
    const auto store = StoreFor(format);
    const std::string name = TempName("qor-export-bench." + std::string(format.defaultExtension));
    Export(*store, format, name);
    std::ifstream written(name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(written), {}};
    for (auto _ : state) {
        qor::TextFile file;
        file.Assign(name);
        file.Rewrite();
        file.Write(bytes);
        file.Close();
    }
    state.SetLabel(std::string(format.cliName));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    std::filesystem::remove(name);
}

} // namespace

BENCHMARK(BM_Export)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanRows)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteSameBytes)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
