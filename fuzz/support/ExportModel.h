#pragma once
// The files an export must leave, worked out plainly from the rows as built and the write step's
// rules, apart from the writer: the header line, the rows not empty after trimming, curve files
// at the markers with the split option, and the end of the export at a curve file that cannot
// be written (an invalid name, or the name of a file this export already finished).
#include "core/formats/ExportFormats.h"
#include "core/reading/SourceContents.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qorfuzz {

struct ExpectedFile {
    std::string name;
    std::string bytes;
};

struct ExpectedExport {
    std::vector<ExpectedFile> files;        // in writing order
    std::optional<int> failureCode;         // the I/O code that ends the export, if one does
    bool repeatedLabel = false;             // the export ends at a curve label met twice
    std::vector<std::size_t> curveFileRows; // rows at which a curve file was begun
    std::string currentFileName;            // the file begun last, which a failure names
};

ExpectedExport ModelOfExport(const qor::TextList &rows, const qor::TextList &data,
                             const qor::ExportFormat &format, const std::string &fileName,
                             bool split);

} // namespace qorfuzz
