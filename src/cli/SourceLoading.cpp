/*
 * Maps the command line's source and output names to the paths that are read and written, reads a
 * source, and prints warnings on stderr. OutputPath gives the extension only to names that are not
 * streams.
 */
#include "cli/SourceLoading.h"

#include "cli/CliTexts.h"
#include "cli/Diagnostics.h"

#include "core/Cp1252.h"
#include "core/formats/ExportWriter.h"
#include "core/reading/ReadWarnings.h"

#include <sys/stat.h>

namespace qorcli {
namespace {

constexpr std::string_view StandardInput = "/dev/stdin";
constexpr std::string_view StandardOutput = "/dev/stdout";
constexpr std::string_view Descriptors = "/dev/fd/";

// An output that exists as a device, FIFO or socket, or names a descriptor of the process.
bool IsAStream(const std::string &output) {
    // A /dev/fd/ name counts as a stream without a stat. Any name that does not exist fails stat
    // and so gets the extension.
    if (output.starts_with(Descriptors))
        return true;
    struct stat info {};
    return ::stat(output.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

} // namespace

std::string SourcePath(const std::string &source) {
    return source == StandardStream ? std::string(StandardInput) : source;
}

std::string OutputPath(const std::string &output, std::string_view extension) {
    if (output == StandardStream)
        return std::string(StandardOutput);
    // For example, an existing /dev/null is kept as named, while "out" with "plt" becomes
    // "out.plt".
    return IsAStream(output) ? output : qor::WithDefaultExtension(output, extension);
}

qor::SourceContents LoadSource(const std::string &source, qor::Language language) {
    qor::SourceContents contents;
    qor::ReadReport report;
    qor::ReadSource(contents, SourcePath(source), report, qor::Reading::FilesAndStreams);
    // The warnings are printed before the contents are returned, so they come ahead of anything
    // else the command outputs.
    PrintWarnings(qor::ReadWarnings(report, contents.DataList.empty(), language), source, language);
    return contents;
}

void PrintWarnings(const std::vector<std::string> &warnings, const std::string &source,
                   qor::Language language) {
    const std::string prefix = qor::Utf8ToCp1252(CliTextsFor(language).warningPrefix);
    for (const std::string &warning : warnings)
        PrintDiagnostic(source, prefix + warning);
}

} // namespace qorcli
