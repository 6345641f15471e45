#pragma once
// An export command without its dialogs: build the rows of a format from the data list, then
// write them to the chosen file (and, with the split option, to one file per curve).
#include "core/ExportFormats.h"
#include "core/SessionStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace qor {

enum class BuildOutcome { Built, TooManyColumns };

// Clears the output list and fills it from `data` (the data list, or what processing made of
// it) with the format's row builder.
// TooManyColumns: a data line holds more than two values (two-column builder only); the caller
// shows the slot TooManyColumnsMessage and ends the command. Throws
// InvalidNumberError/OverflowError.
BuildOutcome BuildRows(SessionStore &store, const ExportFormat &format, const TextList &data);
inline BuildOutcome BuildRows(SessionStore &store, const ExportFormat &format) {
    return BuildRows(store, format, store.DataList);
}

// Writes the output list to fileName: header line, rows, curve files with the split option;
// output row i is paired with line i of `data`, the list the rows were built from.
// Returns the names of the files written, in order. Throws IoError; files finished before the
// error stay as written, and the file being written is dropped, so that a file of its name keeps
// its earlier content. A curve file whose label holds a
// "/" or a NUL byte ends the export as an invalid name (3), one whose name this export already
// wrote as access denied (5), so that no finished file is replaced.
std::vector<std::string> WriteExport(SessionStore &store, const ExportFormat &format,
                                     const std::string &fileName, const TextList &data);
inline std::vector<std::string> WriteExport(SessionStore &store, const ExportFormat &format,
                                            const std::string &fileName) {
    return WriteExport(store, format, fileName, store.DataList);
}

// The text without its leading and trailing characters of codes 0 to 32: a curve's label is
// its marker so trimmed.
std::string_view Trimmed(std::string_view text);

// Ends an export before it writes a curve file under `name`, made from `label`, that would lie
// outside the chosen file's directory (a label with "/" or a NUL byte: invalid name, 3) or
// replace a file the export wrote already (access denied, 5).
void RequireCurveFileOfItsOwn(std::string_view label, const std::string &name,
                              const std::vector<std::string> &written);

// The name of a curve file: the curve's label goes before the extension of the chosen name (the
// last "." of the part after the last "/"), or at its end when that part has none.
std::string CurveFileName(std::string_view fileName, std::string_view label);

// The name a save dialog makes of a typed name: "." and the default extension appended when
// the name's last part has no extension.
std::string WithDefaultExtension(const std::string &name, std::string_view defaultExtension);

} // namespace qor
