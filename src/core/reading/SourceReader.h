#pragma once
// Reads a measurement export file: the examined lines into the raw list, curve markers and data
// lines into the data list, the header blocks into the header slots. The window reads into its
// session store; a command that shows nothing takes the lists as views into the file's bytes.
// Both follow the same rules, in one reader.
#include "core/SessionStore.h"
#include "core/reading/SourceLines.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

struct ReadReport {
    // The line number the window shows in Edit2: set at every pass, empty when no pass ran.
    std::optional<std::int32_t> lineIndex;
    // True when the raw list reached its capacity before the end of the file.
    bool truncated = false;
    // The numbers, counted from 1, of the lines that begin with "//VAL" but were taken as data
    // lines, the second line of a pass, and so started no curve.
    std::vector<std::int32_t> curveLinesTakenAsData;
};

// Runs the read once a file was chosen: clears the three lists, the curve names and the header
// slots, sets CurrentFileName, reads, closes the file and sets LastDataIndex. `report` is updated
// as the read goes, so it holds the last line number also when an IoError ends the read.
// `reading` says whether a FIFO or pipe is read as a stream or refused.
void ReadSource(SessionStore &store, const std::string &fileName, ReadReport &report,
                Reading reading = Reading::FilesOnly);

using LineViews = std::vector<std::string_view>;

// A read that no window shows: the raw list and the data list are views into the file's bytes,
// which this object holds, and the header slots are texts of its own, as a store's would be
// after the same read. A FIFO or pipe is read as a stream. The read runs in the constructor;
// throws IoError or NotAFileError.
class SourceView {
  public:
    enum class RawLines { Counted, Kept }; // Counted: the raw list stays empty

    SourceView(const std::string &fileName, RawLines rawLines);

    const LineViews &RawList() const { return raw_; }
    const LineViews &DataList() const { return data_; }
    const std::string &operator[](Slot slot) const { return slots_[slot]; }
    const LineTable &Slots() const { return slots_; }
    // The name part of every curve line, as a store's CurveNames.
    const TextList &CurveNames() const { return curveNames_; }
    const ReadReport &Report() const { return report_; }
    std::int32_t LastDataIndex() const { return static_cast<std::int32_t>(data_.size()) - 1; }

  private:
    class Lists; // what the reader fills

    SourceLines lines_;
    LineViews raw_;
    LineViews data_;
    std::deque<std::string> markers_; // the texts of the curve markers in data_
    LineTable slots_;
    TextList curveNames_;
    ReadReport report_;
};

} // namespace qor
