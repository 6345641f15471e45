/*
 * Works out the expected export by walking the rows from the format's first row index, with every
 * file starting with the header. Rows that are not empty after trimming go, with the format's line
 * end, into the file begun last. With the split option, a marker row begins a curve file named
 * from its trimmed label, and a name that cannot be written ends the walk before its file is
 * added.
 */
#include "support/ExportModel.h"

#include "core/formats/ExportWriter.h"

#include <algorithm>

namespace qorfuzz {
namespace {

constexpr int InvalidFileName = 3;
constexpr std::size_t LongestFileName = 255; // bytes of one name in a directory

// Drops leading and trailing bytes up to and including the space. Bytes are compared unsigned, so
// bytes above 127 stay. An all-blank text gives an empty string.
std::string Trimmed(const std::string &text) {
    const auto kept = [](char c) { return static_cast<unsigned char>(c) > ' '; };
    const auto begin = std::find_if(text.begin(), text.end(), kept);
    const auto end = std::find_if(text.rbegin(), text.rend(), kept).base();
    return begin < end ? std::string(begin, end) : std::string();
}

std::string HeaderOf(const qor::ExportFormat &format) {
    std::string header(format.headerLine);
    if (!header.empty() && format.headerNeedsLineEnd)
        header += format.lineEnd;
    return header;
}

// A row is a marker when the data entry at the same index starts with 'V'; rows past the end of
// the data list never are.
bool IsMarker(const qor::TextList &data, std::size_t i) {
    return i < data.size() && !data[i].empty() && data[i][0] == 'V';
}

// Ends the export at a curve file whose name cannot be written, before anything is written to
// it: an invalid name, or the name of a file this export finished (a label met twice).
bool EndsAtName(const std::string &label, ExpectedExport &expected) {
    const std::string &name = expected.currentFileName;
    // Checked in order: a slash or NUL in the label, then a name already finished, then a last
    // path part over 255 bytes. Without a slash, rfind gives npos, which wraps so the whole name
    // counts.
    if (label.find_first_of(std::string("/\0", 2)) != std::string::npos)
        expected.failureCode = InvalidFileName;
    else if (std::any_of(expected.files.begin(), expected.files.end(),
                         [&](const ExpectedFile &file) { return file.name == name; }))
        expected.repeatedLabel = true;
    else if (name.size() - name.rfind('/') - 1 > LongestFileName)
        expected.failureCode = InvalidFileName;
    return expected.failureCode || expected.repeatedLabel;
}

} // namespace

ExpectedExport ModelOfExport(const qor::TextList &rows, const qor::TextList &data,
                             const qor::ExportFormat &format, const std::string &fileName,
                             bool split) {
    ExpectedExport expected;
    const std::string header = HeaderOf(format);
    expected.files.push_back({fileName, header});
    expected.currentFileName = fileName;
    for (auto i = static_cast<std::size_t>(format.firstRowIndex); i < rows.size(); ++i) {
        const bool marker = IsMarker(data, i);
        if (marker && split) {
            const std::string label = Trimmed(rows[i]);
            expected.currentFileName = qor::CurveFileName(fileName, label);
            if (EndsAtName(label, expected))
                return expected;
            expected.files.push_back({expected.currentFileName, header});
            expected.curveFileRows.push_back(i);
        }
        // Marker rows are never written, with or without the split option.
        if (!marker && !Trimmed(rows[i]).empty())
            expected.files.back().bytes += rows[i] + std::string(format.lineEnd);
    }
    return expected;
}

} // namespace qorfuzz
