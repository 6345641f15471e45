#include "core/reading/SourceReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

namespace qor {
namespace {

// A header block: found by its keyword at a fixed position of the keyword line, closed by the
// next line that begins with "//"; its lines go to its header text, joined as given.
struct BlockKind {
    std::string_view keyword;
    std::size_t position; // where the keyword's first occurrence must begin, counted from 0
    HeaderText header;
    std::string_view joiner; // put between the block's lines
};

// The block kinds in the order in which every examined line is tested.
constexpr std::array<BlockKind, 7> BlockKinds{{
    {"Parameters", 2, ParametersText, ""},
    {"HEADLINE1", 2, HeadlineText, ""},
    {"DATE", 2, DateText, ""},
    {"Type", 2, TypeText, ""},
    {"//INPUT", 0, InputText, ""},
    {"//OUTPUT", 0, OutputText, ""},
    {"DATA", 2, UnitsText, " "},
}};

// The positions up to the last one at which a keyword begins.
constexpr std::size_t KeywordPositions = [] {
    std::size_t positions = 0;
    for (const BlockKind &kind : BlockKinds)
        positions = std::max(positions, kind.position + 1);
    return positions;
}();

constexpr bool KeywordBeginsAt(std::size_t at) {
    return std::ranges::any_of(BlockKinds,
                               [at](const BlockKind &kind) { return kind.position == at; });
}

// How many positions a keyword begins at.
constexpr std::size_t KeywordStartCount = [] {
    std::size_t count = 0;
    for (std::size_t at = 0; at < KeywordPositions; ++at)
        if (KeywordBeginsAt(at))
            ++count;
    return count;
}();

// Per position at which a keyword begins, in increasing order: the bytes that begin a keyword
// there. A line is tested at these positions only.
using ByteSet = std::array<bool, 256>;
struct KeywordStarts {
    std::size_t position;
    ByteSet bytes;
};
constexpr auto KeywordStartsAt = [] {
    std::array<KeywordStarts, KeywordStartCount> starts{};
    auto *next = starts.begin();
    for (std::size_t at = 0; at < KeywordPositions; ++at) {
        if (!KeywordBeginsAt(at))
            continue;
        next->position = at;
        for (const BlockKind &kind : BlockKinds)
            if (kind.position == at)
                next->bytes[static_cast<unsigned char>(kind.keyword[0])] = true;
        ++next;
    }
    return starts;
}();

constexpr std::string_view BlockEnd = "//";
constexpr std::string_view CurveLineStart = "//VAL";
// The curve's name: characters 9 to 38 of its curve line.
constexpr std::size_t CurveNameOffset = 8;
constexpr std::size_t CurveNameLength = 30;
// The data list holds at most one data line per raw line, one more, and a marker per curve.
constexpr std::size_t DataListCapacity = 2 * RawLineCapacity + 1;

bool OccursAt(std::string_view line, std::string_view keyword, std::size_t at) {
    return line.size() >= at + keyword.size() && line.compare(at, keyword.size(), keyword) == 0;
}

// True when the keyword occurs at the kind's position and at no earlier one.
bool IsFirstOccurrence(std::string_view line, const BlockKind &kind) {
    if (!OccursAt(line, kind.keyword, kind.position))
        return false;
    for (std::size_t earlier = 0; earlier < kind.position; ++earlier)
        if (OccursAt(line, kind.keyword, earlier))
            return false;
    return true;
}

// True when the keyword's first occurrence in the line begins at the kind's position. Nearly
// every line differs from the keyword in its first character, which is looked at first.
bool IsKeywordLine(std::string_view line, const BlockKind &kind) {
    return line.size() > kind.position && line[kind.position] == kind.keyword[0] &&
           IsFirstOccurrence(line, kind);
}

// False for a line in which no keyword begins where its kind looks for it, such as nearly every
// data line, which shows so at its first bytes.
bool MayBeKeywordLine(std::string_view line) {
    for (const KeywordStarts &starts : KeywordStartsAt)
        if (starts.position < line.size() &&
            starts.bytes[static_cast<unsigned char>(line[starts.position])])
            return true;
    return false;
}

std::string_view CurveNameOf(std::string_view curveLine) {
    if (curveLine.size() <= CurveNameOffset)
        return {};
    return curveLine.substr(CurveNameOffset, CurveNameLength);
}

// The text of a curve marker: "V" and the curve's number.
class CurveMarker {
  public:
    explicit CurveMarker(std::int32_t curveNumber)
        : end_(std::to_chars(digits_ + 1, digits_ + sizeof digits_, curveNumber).ptr) {}
    std::string_view Text() const { return {digits_, end_}; }

  private:
    char digits_[16] = {'V'};
    const char *end_;
};

// One read of an open source file into lists (the Lists type: Examined, Marker and Data take
// the lines of the raw list and the data list, Header gives a header text, CurveNamed takes
// the name of every curve). The examined line is the line buffer's entry i_; the raw list holds
// i_ + 1 lines once it is read.
template <class Lists> class Reader {
  public:
    Reader(SourceLines &lines, Lists &lists, ReadReport &report)
        : lines_(lines), lists_(lists), report_(report) {}

    void Run() {
        while (!lines_.Eof() && i_ < RawLineCapacity)
            Pass();
        report_.truncated = !lines_.Eof();
    }

  private:
    bool RawListFull() const { return rawCount_ >= RawLineCapacity; }

    // Inlined also where the compiler would call it, as it is called for every examined line:
    // the call saved and restored registers around a few stores.
    [[gnu::always_inline]] void ReadExamined() {
        examined_ = lines_.ReadLine();
        ++linesRead_;
        lists_.Examined(examined_);
        ++rawCount_;
    }

    // Examines one line; from the first curve line on, also takes one data line.
    void Pass() {
        ReadExamined();
        if (MayBeKeywordLine(examined_))
            for (const BlockKind &kind : BlockKinds)
                if (IsKeywordLine(examined_, kind))
                    ReadBlock(kind);
        report_.lineIndex = i_;
        if (examined_.starts_with(CurveLineStart)) {
            ++curveCount_;
            lists_.Header(CurveName) = CurveNameOf(examined_);
            lists_.CurveNamed(lists_.Header(CurveName));
        }
        ++i_;
        if (curveCount_ > 0)
            ReadDataLine();
    }

    // Reads the block whose keyword line is the examined line, up to its closing line, which
    // is examined next. Ends early when the raw list is full or the file is exhausted.
    void ReadBlock(const BlockKind &kind) {
        if (RawListFull())
            return;
        ++i_;
        ReadExamined();
        std::string &text = lists_.Header(kind.header);
        if (!examined_.starts_with(BlockEnd))
            text = examined_;
        while (!examined_.starts_with(BlockEnd)) {
            if (RawListFull() || lines_.Eof())
                return;
            ++i_;
            ReadExamined();
            if (!examined_.starts_with(BlockEnd)) {
                text += kind.joiner;
                text += examined_;
            }
        }
    }

    // The second line of a pass goes to the data list unexamined, after the curve's marker
    // when it is the curve's first.
    void ReadDataLine() {
        const std::string_view line = lines_.ReadLine();
        ++linesRead_;
        if (line.starts_with(CurveLineStart))
            report_.curveLinesTakenAsData.push_back(linesRead_);
        if (markerCount_ < curveCount_) {
            lists_.Marker(CurveMarker(curveCount_).Text());
            markerCount_ = curveCount_;
        }
        lists_.Data(line);
    }

    SourceLines &lines_;
    Lists &lists_;
    ReadReport &report_;
    std::string_view examined_;
    std::int32_t i_ = 0;
    std::int32_t rawCount_ = 0;
    std::int32_t curveCount_ = 0;
    std::int32_t markerCount_ = 0;
    std::int32_t linesRead_ = 0; // the number of the line read last, counted from 1
};

// Empties a working list and refills it. The strings of its earlier entries are kept aside and
// filled again, so that reading a file again allocates no memory for its lines. Room for a
// full raw list is made at once (a full file has about as many data lines), so that a long
// first read does not grow the list step by step.
class ListRefill {
  public:
    explicit ListRefill(TextList &list) : list_(list) {
        spares_.swap(list_);
        list_.reserve(std::max<std::size_t>(spares_.size(), RawLineCapacity));
    }

    void Append(std::string_view text) {
        if (next_ == spares_.size()) {
            list_.emplace_back(text);
            return;
        }
        std::string &spare = spares_[next_++];
        spare.assign(text);
        list_.push_back(std::move(spare));
    }

  private:
    TextList &list_;
    TextList spares_;
    std::size_t next_ = 0;
};

// The lists of the source contents, refilled.
class ContentsLists {
  public:
    explicit ContentsLists(SourceContents &contents)
        : contents_(contents), raw_(contents.RawList), data_(contents.DataList) {}

    void Examined(std::string_view line) { raw_.Append(line); }
    void Marker(std::string_view marker) { data_.Append(marker); }
    void Data(std::string_view line) { data_.Append(line); }
    std::string &Header(HeaderText header) { return contents_[header]; }
    void CurveNamed(const std::string &name) { contents_.CurveNames.push_back(name); }

  private:
    SourceContents &contents_;
    ListRefill raw_;
    ListRefill data_;
};

} // namespace

void ReadSource(SourceContents &contents, const std::string &fileName, ReadReport &report,
                Reading reading) {
    ContentsLists lists(contents);
    contents.CurveNames.clear();
    contents.Headers.Clear();
    SourceLines lines(fileName, reading);
    Reader(lines, lists, report).Run();
    lines.Close();
}

// The lists of a source view: views into the file's bytes; the markers' texts kept beside them.
// Room for as many lines as the reader takes is made at once, or for as many as the first read
// can hold where they are fewer: a short file then takes no megabyte of mapped memory that
// is given back at its end.
class SourceView::Lists {
  public:
    Lists(SourceView &view, RawLines rawLines, std::size_t linesAtMost)
        : view_(view), keepRaw_(rawLines == RawLines::Kept) {
        if (keepRaw_)
            view_.raw_.reserve(std::min<std::size_t>(RawLineCapacity, linesAtMost));
        view_.data_.reserve(std::min(DataListCapacity, 2 * linesAtMost + 1));
    }

    void Examined(std::string_view line) {
        if (keepRaw_)
            view_.raw_.push_back(line);
    }
    void Marker(std::string_view marker) {
        view_.data_.push_back(view_.markers_.emplace_back(marker));
    }
    void Data(std::string_view line) { view_.data_.push_back(line); }
    std::string &Header(HeaderText header) { return view_.headers_[header]; }
    void CurveNamed(const std::string &name) { view_.curveNames_.push_back(name); }

  private:
    SourceView &view_;
    bool keepRaw_;
};

SourceView::SourceView(const std::string &fileName, RawLines rawLines)
    : lines_(fileName, Reading::FilesAndStreams) {
    Lists lists(*this, rawLines, lines_.FirstReadLines());
    Reader(lines_, lists, report_).Run();
    lines_.Close();
}

} // namespace qor
