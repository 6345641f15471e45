#include "core/ExportCommand.h"

#include "core/Errors.h"

#include <algorithm>

namespace qor {
namespace {

// The platform I/O code of a curve file whose name would lie in another directory.
constexpr int InvalidFileName = 3;

bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// The text without its leading and trailing characters of codes 0 to 32.
std::string_view Trimmed(std::string_view text) {
    const auto begin = std::ranges::find_if_not(text, IsTrimmed);
    const auto end = std::find_if_not(text.rbegin(), text.rend(), IsTrimmed).base();
    return begin < end ? std::string_view(begin, end) : std::string_view();
}

// Position of the dot that starts the extension of the name's last part, npos when it has none.
std::size_t ExtensionDot(std::string_view name) {
    const std::size_t lastPartStart = name.rfind('/') + 1; // npos + 1 is 0
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && dot >= lastPartStart ? dot : std::string_view::npos;
}

bool IsCurveMarkerAt(const TextList &dataList, std::size_t i) {
    return i < dataList.size() && IsCurveMarker(dataList[i]);
}

class ExportWriter {
  public:
    ExportWriter(SessionStore &store, const ExportFormat &format, const std::string &fileName,
                 std::vector<std::string> &finished)
        : store_(store), format_(format), fileName_(fileName), finished_(finished) {}

    void Write() {
        CloseOnExit closer(store_.WorkFile);
        store_.CurrentFileName = fileName_;
        Open(fileName_);
        TextList &rows = store_.OutputList;
        for (auto i = static_cast<std::size_t>(format_.firstRowIndex); i < rows.size(); ++i) {
            const bool atMarker = IsCurveMarkerAt(store_.DataList, i);
            if (atMarker && store_.Split)
                StartCurveFile(rows[i]);
            if (!atMarker && !Trimmed(rows[i]).empty()) {
                store_.WorkFile.Write(rows[i]);
                store_.WorkFile.Write(format_.lineEnd);
            }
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
    void StartCurveFile(std::string &markerRow) {
        store_[CurveLabel] = std::string(Trimmed(markerRow));
        Finish();
        store_.CurrentFileName = CurveFileName(fileName_, store_[CurveLabel]);
        RequireNameOfItsOwn(store_[CurveLabel], store_.CurrentFileName);
        Open(store_.CurrentFileName);
        markerRow.clear();
    }

    // The label is source text. A curve file must lie in the chosen file's directory, so a label
    // with a "/" (or a NUL byte, which ends a name for the system) makes an invalid name; and it
    // must not replace a file this export finished, which a label met twice would name again.
    void RequireNameOfItsOwn(std::string_view label, const std::string &name) const {
        if (label.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
            throw IoError(InvalidFileName, name);
        if (std::ranges::find(finished_, name) != finished_.end())
            throw RepeatedCurveLabelError(label, name);
    }

    SessionStore &store_;
    const ExportFormat &format_;
    const std::string fileName_;
    std::vector<std::string> &finished_;
};

} // namespace

std::vector<std::string> WriteExport(SessionStore &store, const ExportFormat &format,
                                     const std::string &fileName) {
    std::vector<std::string> finished;
    WriteExport(store, format, fileName, finished);
    return finished;
}

void WriteExport(SessionStore &store, const ExportFormat &format, const std::string &fileName,
                 std::vector<std::string> &finished) {
    ExportWriter(store, format, fileName, finished).Write();
}

std::vector<std::string> ExportFileNames(const SessionStore &store, const ExportFormat &format,
                                         const std::string &fileName) {
    std::vector<std::string> names{fileName};
    if (!store.Split)
        return names;
    const TextList &rows = store.OutputList;
    for (auto i = static_cast<std::size_t>(format.firstRowIndex); i < rows.size(); ++i)
        if (IsCurveMarkerAt(store.DataList, i))
            names.push_back(CurveFileName(fileName, Trimmed(rows[i])));
    return names;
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
