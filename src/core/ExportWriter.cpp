#include "core/ExportCommand.h"

#include "core/Errors.h"

#include <algorithm>

namespace qor {
namespace {

// Platform I/O codes of a curve file that must not be written.
constexpr int InvalidFileName = 3;
constexpr int AccessDenied = 5;

bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= ' ';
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
                 const TextList &data)
        : store_(store), format_(format), fileName_(fileName), data_(data) {}

    std::vector<std::string> Write() {
        CloseOnExit closer(store_.WorkFile);
        store_.CurrentFileName = fileName_;
        Open(fileName_);
        TextList &rows = store_.OutputList;
        for (auto i = static_cast<std::size_t>(format_.firstRowIndex); i < rows.size(); ++i) {
            const bool atMarker = IsCurveMarkerAt(data_, i);
            if (atMarker && store_.Split)
                StartCurveFile(rows[i]);
            if (!atMarker && !Trimmed(rows[i]).empty()) {
                store_.WorkFile.Write(rows[i]);
                store_.WorkFile.Write(format_.lineEnd);
            }
        }
        store_.WorkFile.Close();
        return std::move(written_);
    }

  private:
    void Open(const std::string &name) {
        store_.WorkFile.Assign(name);
        store_.WorkFile.Rewrite();
        written_.push_back(name);
        if (format_.headerLine.empty())
            return;
        store_.WorkFile.Write(format_.headerLine);
        if (format_.headerNeedsLineEnd)
            store_.WorkFile.Write(format_.lineEnd);
    }

    // The marker row gives the curve's label and the new file's name, then shows empty.
    void StartCurveFile(std::string &markerRow) {
        store_[CurveLabel] = std::string(Trimmed(markerRow));
        store_.WorkFile.Close();
        store_.CurrentFileName = CurveFileName(fileName_, store_[CurveLabel]);
        RequireCurveFileOfItsOwn(store_[CurveLabel], store_.CurrentFileName, written_);
        Open(store_.CurrentFileName);
        markerRow.clear();
    }

    SessionStore &store_;
    const ExportFormat &format_;
    const std::string fileName_;
    const TextList &data_;
    std::vector<std::string> written_;
};

} // namespace

std::vector<std::string> WriteExport(SessionStore &store, const ExportFormat &format,
                                     const std::string &fileName, const TextList &data) {
    return ExportWriter(store, format, fileName, data).Write();
}

// The label is source text. A curve file must lie in the chosen file's directory, so a label with
// a "/" (or a NUL byte, which ends a name for the system) makes an invalid name; and it must not
// replace a file this export finished, which a label met twice would name again.
void RequireCurveFileOfItsOwn(std::string_view label, const std::string &name,
                              const std::vector<std::string> &written) {
    if (label.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
        throw IoError(InvalidFileName);
    if (std::ranges::find(written, name) != written.end())
        throw IoError(AccessDenied);
}

std::string_view Trimmed(std::string_view text) {
    const auto begin = std::ranges::find_if_not(text, IsTrimmed);
    const auto end = std::find_if_not(text.rbegin(), text.rend(), IsTrimmed).base();
    return begin < end ? std::string_view(begin, end) : std::string_view();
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
