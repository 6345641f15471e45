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

// Clears the output list and fills it from the data list with the format's row builder.
// TooManyColumns: a data line holds more than two values (two-column builder only); the caller
// shows the slot TooManyColumnsMessage and ends the command. Throws
// InvalidNumberError/OverflowError.
BuildOutcome BuildRows(SessionStore &store, const ExportFormat &format);

// Writes the output list to fileName: header line, rows, curve files with the split option.
// Returns the names of the files written, in order. Throws IoError; files finished before the
// error stay as written, and the file being written is dropped, so that a file of its name keeps
// its earlier content. A curve file whose label holds a "/" or a NUL byte ends the export as an
// invalid name (3), one whose name this export already wrote with RepeatedCurveLabelError, so
// that no finished file is replaced.
std::vector<std::string> WriteExport(SessionStore &store, const ExportFormat &format,
                                     const std::string &fileName);
// The same, appending the name of every file to `finished` as it is finished, so that the list
// holds the files written also when an error ends the export.
void WriteExport(SessionStore &store, const ExportFormat &format, const std::string &fileName,
                 std::vector<std::string> &finished);

// The names of the files the export of the rows as built would write, in order: the chosen
// file, then with the split option a curve file at every curve marker.
std::vector<std::string> ExportFileNames(const SessionStore &store, const ExportFormat &format,
                                         const std::string &fileName);

// The name of a curve file: the curve's label goes before the extension of the chosen name (the
// last "." of the part after the last "/"), or at its end when that part has none.
std::string CurveFileName(std::string_view fileName, std::string_view label);

// The name a save dialog makes of a typed name: "." and the default extension appended when
// the name's last part has no extension.
std::string WithDefaultExtension(const std::string &name, std::string_view defaultExtension);

} // namespace qor
