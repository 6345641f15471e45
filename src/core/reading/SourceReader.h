#pragma once
// Reads a measurement export file: the examined lines into the raw list, curve markers and data
// lines into the data list, the header blocks into the header texts. The window reads into the
// source contents it shows; a command that shows nothing takes the lists as views into the
// file's bytes. Both follow the same rules, in one reader.
#include "core/reading/LineViews.h"
#include "core/reading/SourceContents.h"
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

// Runs the read once a file was chosen: clears the lists, the curve names and the header texts
// of `contents`, reads into them and closes the file. The lists' strings are reused, so that
// reading again allocates no memory for the lines. `report` and `contents` are updated as the
// read goes, so they hold what was read also when an IoError ends the read. `reading` says
// whether a FIFO or pipe is read as a stream or refused.
void ReadSource(SourceContents &contents, const std::string &fileName, ReadReport &report,
                Reading reading = Reading::FilesOnly);

// A read that no window shows: the raw list and the data list are views into the file's bytes,
// which this object holds, and the header texts are texts of its own, as ReadSource gives them. A
// FIFO or pipe is read as a stream. The read runs in the constructor; throws IoError or
// NotAFileError.
class SourceView {
  public:
    enum class RawLines { Counted, Kept }; // Counted: the raw list stays empty

    SourceView(const std::string &fileName, RawLines rawLines);

    const LineViews &RawList() const { return raw_; }
    const LineViews &DataList() const { return data_; }
    const std::string &operator[](HeaderText header) const { return headers_[header]; }
    const HeaderTexts &Headers() const { return headers_; }
    // The name part of every curve line, as SourceContents::CurveNames.
    const TextList &CurveNames() const { return curveNames_; }
    const ReadReport &Report() const { return report_; }
    std::int32_t LastDataIndex() const { return static_cast<std::int32_t>(data_.size()) - 1; }

  private:
    class Lists; // what the reader fills

    SourceLines lines_;
    LineViews raw_;
    LineViews data_;
    std::deque<std::string> markers_; // the texts of the curve markers in data_
    HeaderTexts headers_;
    TextList curveNames_;
    ReadReport report_;
};

} // namespace qor
