#include "core/formats/ExportWriter.h"

#include "core/Errors.h"
#include "core/files/TextFile.h"

#include <algorithm>

namespace qor {
namespace {

// Position of the dot that starts the extension of the name's last part, npos when it has none.
std::size_t ExtensionDot(std::string_view name) {
    const std::size_t lastPartStart = name.rfind('/') + 1; // npos + 1 is 0
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && dot >= lastPartStart ? dot : std::string_view::npos;
}

// Writes the files of a plan: opens each, writes its header line and its rows. With
// `shownRows`, the marker row at which a curve file begins shows empty.
class ExportWriter {
  public:
    ExportWriter(const ExportPlan &plan, const std::string &fileName, TextList *shownRows,
                 std::vector<std::string> &finished)
        : plan_(plan), format_(plan.Format()), fileName_(fileName), shownRows_(shownRows),
          finished_(finished) {}

    void Write() {
        CloseOnExit closer(file_);
        Open(fileName_);
        const std::vector<ExportPlan::File> &files = plan_.Files();
        for (std::size_t file = 0; file < files.size(); ++file) {
            if (file > 0)
                StartCurveFile(files[file]);
            file_.Write(plan_.BytesOf(file));
        }
        Finish();
    }

  private:
    void Open(const std::string &name) {
        file_.Assign(name);
        file_.Rewrite();
        if (format_.headerLine.empty())
            return;
        file_.Write(format_.headerLine);
        if (format_.headerNeedsLineEnd)
            file_.Write(format_.lineEnd);
    }

    void Finish() {
        file_.Close();
        finished_.push_back(file_.Name());
    }

    // The marker row gives the curve's label and the new file's name, then shows empty.
    void StartCurveFile(const ExportPlan::File &file) {
        Finish();
        const std::string name = CurveFileName(fileName_, file.label);
        RequireCurveFileOfItsOwn(file.label, name, finished_);
        Open(name);
        if (shownRows_)
            (*shownRows_)[file.markerRow].clear();
    }

    const ExportPlan &plan_;
    const ExportFormat &format_;
    const std::string fileName_;
    TextList *shownRows_;
    std::vector<std::string> &finished_;
    TextFile file_;
};

} // namespace

ExportPlan PlanOfRows(const ExportFormat &format, bool split, const TextList &rows,
                      const TextList &data) {
    ExportPlan plan(format, split);
    for (std::size_t i = 0; i < rows.size(); ++i)
        plan.Add(i < data.size() ? std::string_view(data[i]) : std::string_view(), rows[i]);
    return plan;
}

void WriteExport(const ExportPlan &plan, const std::string &fileName,
                 std::vector<std::string> &finished, TextList *shownRows) {
    ExportWriter(plan, fileName, shownRows, finished).Write();
}

std::vector<std::string> WriteExport(const ExportPlan &plan, const std::string &fileName) {
    std::vector<std::string> finished;
    WriteExport(plan, fileName, finished);
    return finished;
}

std::vector<std::string> ExportFileNames(const ExportPlan &plan, const std::string &fileName) {
    std::vector<std::string> names{fileName};
    for (std::size_t file = 1; file < plan.Files().size(); ++file)
        names.push_back(CurveFileName(fileName, plan.Files()[file].label));
    return names;
}

// The label is source text. A curve file must lie in the chosen file's directory, so a label with
// a "/" (or a NUL byte, which ends a name for the system) makes an invalid name; and it must not
// replace a file the export finished, which a label met twice would name again.
void RequireCurveFileOfItsOwn(std::string_view label, const std::string &name,
                              const std::vector<std::string> &finished) {
    if (label.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
        throw IoError(IoCode::InvalidFileName, name);
    if (std::ranges::find(finished, name) != finished.end())
        throw RepeatedCurveLabelError(label, name);
}

std::string CurveFileName(std::string_view fileName, std::string_view label) {
    const std::size_t dot = std::min(ExtensionDot(fileName), fileName.size());
    std::string name;
    name.reserve(fileName.size() + label.size());
    name.append(fileName.substr(0, dot)).append(label).append(fileName.substr(dot));
    return name;
}

std::string WithDefaultExtension(const std::string &name, std::string_view defaultExtension) {
    if (ExtensionDot(name) != std::string_view::npos)
        return name;
    std::string withExtension = name;
    withExtension.append(".").append(defaultExtension);
    return withExtension;
}

} // namespace qor
