// The reader on arbitrary bytes. Besides not crashing, every read must agree with the plain model
// of a read, and the model's positions must show that the raw list never exceeds its capacity,
// that the raw list and the data list without its markers are each the file's lines in file
// order with some left out (an empty line read at the end of the file aside), that no line goes
// to both, that no line is left out of both unless the read was cut short at the capacity, and
// that the data list starts with "V1" whenever it is not empty. Each input is read twice into
// the same store, as a user reads one file after another, and once as a view, as the command
// line reads it, which must give the same lists, slots and report.
#include "core/reading/SourceReader.h"
#include "support/FuzzCheck.h"
#include "support/MemorySource.h"
#include "support/ReaderModel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using qorfuzz::ModelEntry;
using qorfuzz::ModelRead;
using qorfuzz::Require;

// Entries taken from the file, in order, each from a later line than the one before; an entry
// read past the end may only come last. Marks every line taken in `taken`.
void CheckFileOrder(const std::vector<ModelEntry> &entries, std::vector<bool> &taken,
                    std::string_view list) {
    long previous = -1;
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const long position = entries[n].position;
        if (position == qorfuzz::CurveMarkerEntry)
            continue;
        if (position == qorfuzz::ReadPastTheEnd) {
            Require(n + 1 == entries.size() && entries[n].text.empty(),
                    std::string(list) + ": a line read past the end is not the last, empty entry");
            continue;
        }
        Require(position > previous, std::string(list) + ": lines out of file order");
        const auto line = static_cast<std::size_t>(position);
        Require(!taken[line], std::string(list) + ": a line of the file went to both lists");
        taken[line] = true;
        previous = position;
    }
}

// Markers "V1", "V2", ... in order, the first entry of a non-empty list, each directly before a
// line of the file.
void CheckMarkers(const std::vector<ModelEntry> &data) {
    Require(data.empty() || data.front().text == "V1", "the data list does not start with V1");
    int expected = 1;
    for (std::size_t n = 0; n < data.size(); ++n) {
        if (data[n].position != qorfuzz::CurveMarkerEntry)
            continue;
        Require(data[n].text == "V" + std::to_string(expected++), "markers out of order");
        Require(n + 1 < data.size() && data[n + 1].position != qorfuzz::CurveMarkerEntry,
                "a marker is not followed by a data line");
    }
}

void CheckModel(const ModelRead &model) {
    Require(model.raw.size() <= qor::RawLineCapacity, "the raw list exceeds its capacity");
    std::vector<bool> taken(model.fileLines, false);
    CheckFileOrder(model.raw, taken, "raw list");
    CheckFileOrder(model.data, taken, "data list");
    CheckMarkers(model.data);
    std::size_t firstLeftOut = 0;
    while (firstLeftOut < taken.size() && taken[firstLeftOut])
        ++firstLeftOut;
    for (std::size_t line = firstLeftOut; line < taken.size(); ++line)
        Require(!taken[line], "a line of the file was left out of both lists");
    Require(model.truncated == (firstLeftOut < taken.size()),
            "the read was cut short but not reported, or reported but not cut short");
    Require(!model.truncated || model.raw.size() == qor::RawLineCapacity,
            "the read was cut short before the raw list was full");
}

void RequireTexts(const qor::TextList &actual, const std::vector<ModelEntry> &expected,
                  std::string_view list) {
    bool same = actual.size() == expected.size();
    for (std::size_t n = 0; same && n < actual.size(); ++n)
        same = actual[n] == expected[n].text;
    Require(same, std::string("the reader's ") + std::string(list) + " differs from the model");
}

void CheckRead(const qor::SourceContents &store, const qor::ReadReport &report,
               const ModelRead &model) {
    RequireTexts(store.RawList, model.raw, "raw list");
    RequireTexts(store.DataList, model.data, "data list");
    Require(store.RawList.size() <= qor::RawLineCapacity, "the raw list exceeds its capacity");
    Require(store.DataList.empty() || store.DataList.front() == "V1",
            "the data list does not start with V1");
    for (const qor::HeaderText slot : qor::HeaderTextOrder) {
        const auto written = model.headerSlots.find(slot);
        Require(store[slot] == (written == model.headerSlots.end() ? "" : written->second),
                "a header slot differs from the model");
    }
    Require(report.lineIndex == model.lineIndex, "the line number differs from the model");
    Require(report.truncated == model.truncated, "the cut-short report differs from the model");
}

// The view of the same file holds what the contents hold.
void CheckView(const qor::SourceView &view, const qor::SourceContents &store,
               const qor::ReadReport &report) {
    Require(std::ranges::equal(view.RawList(), store.RawList), "the view's raw list differs");
    Require(std::ranges::equal(view.DataList(), store.DataList), "the view's data list differs");
    for (const qor::HeaderText slot : qor::HeaderTextOrder)
        Require(view[slot] == store[slot], "a header slot of the view differs");
    Require(view.Report().lineIndex == report.lineIndex &&
                view.Report().truncated == report.truncated,
            "the view's report differs");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static qorfuzz::MemorySource source;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    source.Fill(bytes);
    const ModelRead model = qorfuzz::ModelOfRead(bytes);
    CheckModel(model);

    qor::SourceContents store;
    for (int read = 0; read < 2; ++read) {
        qor::ReadReport report;
        qor::ReadSource(store, source.Name(), report);
        CheckRead(store, report, model);
        if (read == 1)
            CheckView(qor::SourceView(source.Name(), qor::SourceView::RawLines::Kept), store,
                      report);
    }
    return 0;
}
