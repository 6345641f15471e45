#include "cli/SourceLoading.h"

#include "cli/Diagnostics.h"

#include "core/formats/ExportWriter.h"

namespace qorcli {
namespace {

// The warnings' texts; a line number goes between the first two.
constexpr const char *LinePrefix = "line ";
constexpr const char *CurveLineTakenAsData =
    " begins with \"//VAL\" but was taken as a data line; it started no curve";
constexpr const char *CutShortPrefix = "only the first ";
constexpr const char *CutShort =
    " lines of the raw list were read; the rest of the file was not read";
constexpr const char *NoCurveLine =
    "no curve line (one beginning with \"//VAL\") was found; the file holds no data";
constexpr const char *WarningPrefix = "warning: ";

constexpr std::string_view StandardInput = "/dev/stdin";
constexpr std::string_view StandardOutput = "/dev/stdout";

} // namespace

std::string SourcePath(const std::string &source) {
    return source == StandardStream ? std::string(StandardInput) : source;
}

std::string OutputPath(const std::string &output, std::string_view extension) {
    return output == StandardStream ? std::string(StandardOutput)
                                    : qor::WithDefaultExtension(output, extension);
}

qor::SourceContents LoadSource(const std::string &source) {
    qor::SourceContents contents;
    qor::ReadReport report;
    qor::ReadSource(contents, SourcePath(source), report, qor::Reading::FilesAndStreams);
    PrintWarnings(ReadWarnings(report, contents.DataList.empty()), source);
    return contents;
}

std::vector<std::string> ReadWarnings(const qor::ReadReport &report, bool dataListEmpty) {
    std::vector<std::string> warnings;
    for (const std::int32_t line : report.curveLinesTakenAsData)
        warnings.push_back(LinePrefix + std::to_string(line) + CurveLineTakenAsData);
    if (report.truncated)
        warnings.push_back(CutShortPrefix + std::to_string(qor::RawLineCapacity) + CutShort);
    if (dataListEmpty)
        warnings.emplace_back(NoCurveLine);
    return warnings;
}

void PrintWarnings(const std::vector<std::string> &warnings, const std::string &source) {
    for (const std::string &warning : warnings)
        PrintDiagnostic(source, WarningPrefix + warning);
}

} // namespace qorcli
