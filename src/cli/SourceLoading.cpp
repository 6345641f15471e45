#include "cli/SourceLoading.h"

#include "cli/CliCommands.h"

#include <iostream>

namespace qorcli {

void LoadSource(qor::SessionStore &store, const std::string &source) {
    store.SystemDecimalSeparator = SystemDecimalSeparatorFromEnvironment();
    qor::ReadReport report;
    qor::ReadSource(store, source, report, qor::Reading::FilesAndStreams);
    WarnIfCutShort(report, source);
}

void WarnIfCutShort(const qor::ReadReport &report, const std::string &source) {
    if (report.truncated)
        std::cerr << "qorexport-cli: warning: only the first " << qor::RawLineCapacity
                  << " lines of the raw list were read from " << source
                  << "; the rest of the file was not read\n";
}

} // namespace qorcli
