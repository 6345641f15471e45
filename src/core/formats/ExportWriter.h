#pragma once
// The write step of an export: a plan written to the chosen file (and, with the split option,
// to one file per curve), and the names of those files.
#include "core/formats/ExportFormats.h"
#include "core/formats/ExportPlan.h"
#include "core/reading/SourceContents.h"

#include <string>
#include <string_view>
#include <vector>

namespace qor {

// The plan of rows that BuildRows built into an output list: output row i paired with line i of
// `data`, the list the rows were built from.
ExportPlan PlanOfRows(const ExportFormat &format, bool split, const TextList &rows,
                      const TextList &data);

// Writes the planned files under fileName: header line, rows, curve files with the split
// option, appending the name of every file to `finished` as it is finished, so that the list
// holds the files written also when an error ends the export. With `shownRows`, the output
// list the plan was made of, the marker row at which a curve file begins shows empty once that
// file is open. Throws IoError; files finished before the error stay as written, and the file
// being written is dropped, so that a file of its name keeps its earlier content. A curve file
// whose label holds a "/" or a NUL byte ends the export as an invalid name, one whose name this
// export already wrote with RepeatedCurveLabelError, so that no finished file is replaced.
void WriteExport(const ExportPlan &plan, const std::string &fileName,
                 std::vector<std::string> &finished, TextList *shownRows = nullptr);
// The same, returning the names of the files written, in order.
std::vector<std::string> WriteExport(const ExportPlan &plan, const std::string &fileName);

// The names of the files the plan would write, in order: the chosen file, then with the split
// option a curve file at every curve marker.
std::vector<std::string> ExportFileNames(const ExportPlan &plan, const std::string &fileName);

// Ends an export before it writes a curve file under `name`, made from `label`, that would lie
// outside the chosen file's directory (a label with "/" or a NUL byte: IoError, invalid name) or
// replace a file the export finished (RepeatedCurveLabelError).
void RequireCurveFileOfItsOwn(std::string_view label, const std::string &name,
                              const std::vector<std::string> &finished);

// The name of a curve file: the curve's label goes before the extension of the chosen name (the
// last "." of the part after the last "/"), or at its end when that part has none.
std::string CurveFileName(std::string_view fileName, std::string_view label);

// The name a save dialog makes of a typed name: "." and the default extension appended when
// the name's last part has no extension.
std::string WithDefaultExtension(const std::string &name, std::string_view defaultExtension);

} // namespace qor
