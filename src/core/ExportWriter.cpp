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

// The bytes of the rows that a file will hold: a little more than the format's widest row per
// data line. The room is only asked for, so what the rows do not fill costs nothing.
constexpr std::size_t PlannedBytesPerLine = 64;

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
        RequireNameOfItsOwn(store_[CurveLabel], store_.CurrentFileName);
        Open(store_.CurrentFileName);
        if (outputRows_)
            (*outputRows_)[file.markerRow].clear();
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
    const ExportPlan &plan_;
    const ExportFormat &format_;
    const std::string fileName_;
    TextList *outputRows_;
    std::vector<std::string> &finished_;
};

} // namespace

ExportPlan::ExportPlan(const ExportFormat &format, bool split) : format_(format), split_(split) {
    Clear();
}

void ExportPlan::Clear() {
    row_ = 0;
    files_.assign(1, File{});
    bytes_.clear();
}

void ExportPlan::Reserve(std::size_t lines) {
    bytes_.reserve(lines * PlannedBytesPerLine);
}

// The write step for output row i: from the format's first row index on, a curve marker begins a
// curve file with the split option and is never written; any other row is written with its line
// end unless it is empty after trimming.
void ExportPlan::Add(std::string_view dataLine, std::string_view row) {
    const std::size_t i = row_++;
    if (i < static_cast<std::size_t>(format_.firstRowIndex))
        return;
    const bool atMarker = IsCurveMarker(dataLine);
    if (atMarker && split_)
        files_.push_back({std::string(Trimmed(row)), i, bytes_.size()});
    if (!atMarker && !Trimmed(row).empty()) {
        bytes_ += row;
        bytes_ += format_.lineEnd;
    }
    files_.back().end = bytes_.size();
}

std::string_view ExportPlan::BytesOf(std::size_t file) const {
    const std::size_t begin = file == 0 ? 0 : files_[file - 1].end;
    return std::string_view(bytes_).substr(begin, files_[file].end - begin);
}

std::vector<std::string> WriteExport(SessionStore &store, const ExportFormat &format,
                                     const std::string &fileName) {
    std::vector<std::string> finished;
    WriteExport(store, format, fileName, finished);
    return finished;
}

void WriteExport(SessionStore &store, const ExportFormat &format, const std::string &fileName,
                 std::vector<std::string> &finished) {
    ExportPlan plan(format, store.Split);
    const TextList &rows = store.OutputList;
    for (std::size_t i = 0; i < rows.size(); ++i)
        plan.Add(i < store.DataList.size() ? std::string_view(store.DataList[i])
                                           : std::string_view(),
                 rows[i]);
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
