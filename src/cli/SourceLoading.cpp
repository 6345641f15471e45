#include "cli/SourceLoading.h"

#include "cli/CliCommands.h"

#include "core/ExportCommand.h"

#include <iostream>

namespace qorcli {

namespace {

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

void LoadSource(qor::SessionStore &store, const std::string &source) {
    store.SystemDecimalSeparator = SystemDecimalSeparatorFromEnvironment();
    qor::ReadReport report;
    qor::ReadSource(store, SourcePath(source), report);
    WarnIfCutShort(report.truncated, source);
}

void WarnIfCutShort(bool cutShort, const std::string &source) {
    if (cutShort)
        std::cerr << "qorexport-cli: warning: only the first " << qor::RawLineCapacity
                  << " lines of the raw list were read from " << source
                  << "; the rest of the file was not read\n";
}

} // namespace qorcli
