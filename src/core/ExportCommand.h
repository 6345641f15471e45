#pragma once
// An export command without its dialogs: build the rows of a format from the data list, then
// write them to the chosen file (and, with the split option, to one file per curve).
#include "core/ExportFormats.h"
#include "core/FormatNumber.h"
#include "core/SessionStore.h"
#include "core/SourceReader.h"

#include <cstddef>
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

// The files of an export before they are written: the write step's rules (the format's first row
// index, curve markers, rows empty after trimming, a new file at every curve marker with the
// split option) applied to each pair of data line and output row as it comes, the rows kept as
// the bytes that the files will hold. A command whose output list no window shows builds its
// rows straight into a plan; WriteExport writes the output list through one.
class ExportPlan {
  public:
    // A file of the plan: the chosen file first, then one per curve file, each with its label
    // and the output row of the marker that begins it.
    struct File {
        std::string label;
        std::size_t markerRow;
        std::size_t end; // the end of its bytes; they begin where the previous file's end
    };

    ExportPlan(const ExportFormat &format, bool split);

    // Starts again, keeping the memory of the last plan.
    void Clear();
    // Output row i, paired with data line i, in order from row 0.
    void Add(std::string_view dataLine, std::string_view row);

    const ExportFormat &Format() const { return format_; }
    const std::vector<File> &Files() const { return files_; }
    std::string_view BytesOf(std::size_t file) const;
    // Room for the rows of `lines` data lines, so that the bytes are not moved as they grow.
    void Reserve(std::size_t lines);

  private:
    const ExportFormat &format_;
    bool split_;
    std::size_t row_ = 0;
    std::vector<File> files_;
    std::string bytes_;
};

// Builds the rows of `data` with the format's row builder straight into the plan, as BuildRows
// builds the output list. Throws InvalidNumberError/OverflowError.
BuildOutcome PlanExport(const LineViews &data, const NumberSettings &settings, ExportPlan &plan);

// Writes the planned files, as WriteExport does, through the store's WorkFile, appending the
// name of every file to `finished` as it is finished; sets CurrentFileName and CurveLabel as it
// goes. Throws as WriteExport.
void WriteExport(SessionStore &store, const ExportPlan &plan, const std::string &fileName,
                 std::vector<std::string> &finished);

// The names of the files the plan would write, in order, as ExportFileNames gives them.
std::vector<std::string> ExportFileNames(const ExportPlan &plan, const std::string &fileName);

// The name of a curve file: the curve's label goes before the extension of the chosen name (the
// last "." of the part after the last "/"), or at its end when that part has none.
std::string CurveFileName(std::string_view fileName, std::string_view label);

// The name a save dialog makes of a typed name: "." and the default extension appended when
// the name's last part has no extension.
std::string WithDefaultExtension(const std::string &name, std::string_view defaultExtension);

} // namespace qor
