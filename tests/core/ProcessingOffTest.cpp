// Processing that changes nothing must leave every output byte for byte as it is without it:
// every option off, and options that keep every line (all curves chosen, a range around every
// frequency). Checked in every format on the sources in tests/data and the saved fuzz inputs.
#include "core/Errors.h"
#include "core/formats/ExportWriter.h"
#include "core/formats/RowBuilders.h"
#include "core/processing/CurveProcessing.h"
#include "core/reading/DataPoint.h"
#include "core/reading/SourceReader.h"

#include "common/TempDir.h"
#include "common/WindowSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>

namespace qor {
namespace {

std::vector<std::string> Sources() {
    std::vector<std::string> sources;
    for (const char *folder :
         {QOR_SOURCE_DIR "/tests/data", QOR_SOURCE_DIR "/fuzz/corpus/ExportFuzz",
          QOR_SOURCE_DIR "/fuzz/corpus/ReaderFuzz"})
        for (const auto &entry : std::filesystem::directory_iterator(folder))
            sources.push_back(entry.path().string());
    return sources;
}

// What an export left: the files it wrote with their bytes, or the message it ended with.
using Outcome = std::map<std::string, std::string>;

// Writes into `dir`, whose files the next export replaces.
Outcome Export(const ExportFormat &format, const TextList &data, bool split,
               const qortest::TempDir &dir) {
    Outcome outcome;
    qortest::WindowSession session;
    session.Split = split;
    try {
        if (qortest::BuildRows(session, format, data) == BuildOutcome::TooManyColumns)
            return {{"stop", ""}};
        for (const std::string &name :
             qortest::WriteExport(session, format, dir.PathOf("Kurve.x"), data)) {
            const std::string file = std::filesystem::path(name).filename().string();
            outcome[file] = dir.Read(file);
        }
    } catch (const CommandError &error) {
        outcome["error"] = error.message();
    }
    return outcome;
}

// Every line a marker with a number of its own or a point (or empty), so that the range keeps
// every line and the choice of every number every curve.
bool IsClean(const TextList &data) {
    std::vector<int> numbers;
    for (const std::string &line : data) {
        if (IsCurveMarker(line)) {
            const std::optional<int> number = CurveNumberOf(line);
            if (!number || std::ranges::find(numbers, *number) != numbers.end())
                return false;
            numbers.push_back(*number);
            continue;
        }
        try {
            if (!line.empty() && !ReadDataPoint(line, '.'))
                return false;
        } catch (const CommandError &) {
            return false;
        }
    }
    return data.empty() || IsCurveMarker(data[0]);
}

// Options under which every line stays as it is; only every option off for any data.
std::vector<ProcessingOptions> Keepers(const TextList &data) {
    if (!IsClean(data))
        return {{}};
    std::vector<int> curves = CurveNumbersIn(data);
    std::ranges::sort(curves);
    const double everything = std::numeric_limits<double>::max();
    return {{}, {.curves = curves}, {.from = -everything, .to = everything}};
}

TextList WithoutEmptyLines(TextList lines) {
    std::erase(lines, "");
    return lines;
}

// The same data lines on every source (a range drops empty lines, which no output writes); the
// same files on the sources of tests/data.
TEST(ProcessingOff, EveryOutputStaysByteForByte) {
    const auto store = std::make_unique<SourceContents>();
    const qortest::TempDir dir;
    const std::vector<std::string> sources = Sources();
    ASSERT_GT(sources.size(), 100u);
    int cleanSources = 0;
    for (const std::string &source : sources) {
        ReadReport report;
        ReadSource(*store, source, report);
        const bool compareFiles = source.find("/tests/data/") != std::string::npos;
        const std::vector<ProcessingOptions> keepers = Keepers(store->DataList);
        cleanSources += keepers.size() > 1 ? 1 : 0;
        for (const ProcessingOptions &options : keepers) {
            for (const ExportFormat &format : ExportFormats) {
                const ProcessedData data(store->DataList, options,
                                         {format.values, '.', Language::German});
                EXPECT_EQ(WithoutEmptyLines(data.List()), WithoutEmptyLines(store->DataList))
                    << source << " " << format.cliName;
                for (const bool split : {false, true}) {
                    if (!compareFiles)
                        break;
                    const Outcome plain = Export(format, store->DataList, split, dir);
                    EXPECT_EQ(Export(format, data.List(), split, dir), plain)
                        << source << " " << format.cliName << " " << split;
                }
            }
        }
    }
    EXPECT_GE(cleanSources, 3);
}

} // namespace
} // namespace qor
