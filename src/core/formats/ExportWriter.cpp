#include "core/formats/ExportWriter.h"

#include "core/Errors.h"

#include <algorithm>

namespace qor {
namespace {

// The platform I/O code of a curve file whose name would lie in another directory.
constexpr int InvalidFileName = 3;

// Position of the dot that starts the extension of the name's last part, npos when it has none.
std::size_t ExtensionDot(std::string_view name) {
    const std::size_t lastPartStart = name.rfind('/') + 1; // npos + 1 is 0
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && dot >= lastPartStart ? dot : std::string_view::npos;
}

bool IsCurveMarkerAt(const TextList &dataList, std::size_t i) {
    return i < dataList.size() && IsCurveMarker(dataList[i]);
}

// Writes the files of a plan through the store's WorkFile: opens each, writes its header line
// and its rows. With `outputRows`, the marker row at which a curve file begins shows empty.
class ExportWriter {
  public:
    ExportWriter(SessionStore &store, const ExportPlan &plan, const std::string &fileName,
                 TextList *outputRows, std::vector<std::string> &finished)
        : store_(store), plan_(plan), format_(plan.Format()), fileName_(fileName),
          outputRows_(outputRows), finished_(finished) {}

    void Write() {
        CloseOnExit closer(store_.WorkFile);
        store_.CurrentFileName = fileName_;
        Open(fileName_);
        const std::vector<ExportPlan::File> &files = plan_.Files();
        for (std::size_t file = 0; file < files.size(); ++file) {
            if (file > 0)
                StartCurveFile(files[file]);
            store_.WorkFile.Write(plan_.BytesOf(file));
        }
        Finish();
    }

  private:
    void Open(const std::string &name) {
        store_.WorkFile.Assign(name);
        store_.WorkFile.Rewrite();
        if (format_.headerLine.empty())
            return;
        store_.WorkFile.Write(format_.headerLine);
        if (format_.headerNeedsLineEnd)
            store_.WorkFile.Write(format_.lineEnd);
    }

    void Finish() {
        store_.WorkFile.Close();
        finished_.push_back(store_.WorkFile.Name());
    }

    // The marker row gives the curve's label and the new file's name, then shows empty.
    void StartCurveFile(const ExportPlan::File &file) {
        store_[CurveLabel] = file.label;
        Finish();
        store_.CurrentFileName = CurveFileName(fileName_, store_[CurveLabel]);
        RequireCurveFileOfItsOwn(store_[CurveLabel], store_.CurrentFileName, finished_);
        Open(store_.CurrentFileName);
        if (outputRows_)
            (*outputRows_)[file.markerRow].clear();
    }

    SessionStore &store_;
    const ExportPlan &plan_;
    const ExportFormat &format_;
    const std::string fileName_;
    TextList *outputRows_;
    std::vector<std::string> &finished_;
};

} // namespace

std::vector<std::string> WriteExport(SessionStore &store, const ExportFormat &format,
                                     const std::string &fileName, const TextList &data) {
    std::vector<std::string> finished;
    WriteExport(store, format, fileName, data, finished);
    return finished;
}

void WriteExport(SessionStore &store, const ExportFormat &format, const std::string &fileName,
                 const TextList &data, std::vector<std::string> &finished) {
    ExportPlan plan(format, store.Split);
    const TextList &rows = store.OutputList;
    for (std::size_t i = 0; i < rows.size(); ++i)
        plan.Add(i < data.size() ? std::string_view(data[i]) : std::string_view(), rows[i]);
    ExportWriter(store, plan, fileName, &store.OutputList, finished).Write();
}

void WriteExport(SessionStore &store, const ExportPlan &plan, const std::string &fileName,
                 std::vector<std::string> &finished) {
    ExportWriter(store, plan, fileName, nullptr, finished).Write();
}

std::vector<std::string> ExportFileNames(const ExportPlan &plan, const std::string &fileName) {
    std::vector<std::string> names{fileName};
    for (std::size_t file = 1; file < plan.Files().size(); ++file)
        names.push_back(CurveFileName(fileName, plan.Files()[file].label));
    return names;
}

std::vector<std::string> ExportFileNames(const SessionStore &store, const ExportFormat &format,
                                         const std::string &fileName, const TextList &data) {
    std::vector<std::string> names{fileName};
    if (!store.Split)
        return names;
    const TextList &rows = store.OutputList;
    for (auto i = static_cast<std::size_t>(format.firstRowIndex); i < rows.size(); ++i)
        if (IsCurveMarkerAt(data, i))
            names.push_back(CurveFileName(fileName, Trimmed(rows[i])));
    return names;
}

// The label is source text. A curve file must lie in the chosen file's directory, so a label with
// a "/" (or a NUL byte, which ends a name for the system) makes an invalid name; and it must not
// replace a file the export finished, which a label met twice would name again.
void RequireCurveFileOfItsOwn(std::string_view label, const std::string &name,
                              const std::vector<std::string> &finished) {
    if (label.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
        throw IoError(InvalidFileName, name);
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
