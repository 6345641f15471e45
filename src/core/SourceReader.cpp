#include "core/SourceReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

namespace qor {
namespace {

// A header block: found by its keyword at a fixed position of the keyword line, closed by the
// next line that begins with "//"; its lines go to its slot, joined as given.
struct BlockKind {
    std::string_view keyword;
    std::size_t position; // where the keyword's first occurrence must begin, counted from 0
    Slot slot;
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

constexpr std::string_view BlockEnd = "//";
constexpr std::string_view CurveLineStart = "//VAL";
// The curve's name: characters 9 to 38 of its curve line.
constexpr std::size_t CurveNameOffset = 8;
constexpr std::size_t CurveNameLength = 30;

// True when the keyword's first occurrence in the line begins at the kind's position.
bool IsKeywordLine(std::string_view line, const BlockKind &kind) {
    const auto occursAt = [&](std::size_t at) {
        return line.size() >= at + kind.keyword.size() && line[at] == kind.keyword[0] &&
               line.compare(at, kind.keyword.size(), kind.keyword) == 0;
    };
    if (!occursAt(kind.position))
        return false;
    for (std::size_t earlier = 0; earlier < kind.position; ++earlier)
        if (occursAt(earlier))
            return false;
    return true;
}

std::string CurveNameOf(const std::string &curveLine) {
    if (curveLine.size() <= CurveNameOffset)
        return {};
    return curveLine.substr(CurveNameOffset, CurveNameLength);
}

std::string CurveMarker(std::int32_t curveNumber) {
    char digits[16] = {'V'};
    const auto end = std::to_chars(digits + 1, digits + sizeof digits, curveNumber).ptr;
    return std::string(digits, end);
}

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

    void Append(const std::string &text) {
        if (next_ == spares_.size()) {
            list_.push_back(text);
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

// One read of an open source file into the store. Entry i_ of the line table holds the line
// being examined; the raw list always holds i_ + 1 lines once the first line is read.
class Reader {
  public:
    Reader(SessionStore &store, ListRefill &rawList, ListRefill &dataList, ReadReport &report)
        : store_(store), file_(store.WorkFile), rawList_(rawList), dataList_(dataList),
          report_(report) {}

    void Run() {
        while (!file_.Eof() && i_ < RawLineCapacity)
            Pass();
        report_.truncated = !file_.Eof();
    }

  private:
    std::string &Entry() { return store_.LineTable[static_cast<std::size_t>(i_)]; }
    bool RawListFull() const { return store_.RawList.size() >= RawLineCapacity; }

    void ReadExamined() {
        file_.ReadLine(Entry());
        ++linesRead_;
        rawList_.Append(Entry());
    }

    // Examines one line; from the first curve line on, also takes one data line.
    void Pass() {
        ReadExamined();
        for (const BlockKind &kind : BlockKinds)
            if (IsKeywordLine(Entry(), kind))
                ReadBlock(kind);
        report_.lineIndex = i_;
        if (Entry().starts_with(CurveLineStart)) {
            ++curveCount_;
            store_[CurveName] = CurveNameOf(Entry());
        }
        ++i_;
        if (curveCount_ > 0)
            ReadDataLine();
    }

    // Reads the block whose keyword line is the current entry, up to its closing line, which
    // stays the current entry. Ends early when the raw list is full or the file is exhausted.
    void ReadBlock(const BlockKind &kind) {
        if (RawListFull())
            return;
        ++i_;
        ReadExamined();
        std::string &text = store_[kind.slot];
        if (!Entry().starts_with(BlockEnd))
            text = Entry();
        while (!Entry().starts_with(BlockEnd)) {
            if (RawListFull() || file_.Eof())
                return;
            ++i_;
            ReadExamined();
            if (!Entry().starts_with(BlockEnd)) {
                text += kind.joiner;
                text += Entry();
            }
        }
    }

    // The second line of a pass goes to the data list unexamined, after the curve's marker
    // when it is the curve's first. Its entry is overwritten by the next pass.
    void ReadDataLine() {
        file_.ReadLine(Entry());
        ++linesRead_;
        if (Entry().starts_with(CurveLineStart))
            report_.curveLinesTakenAsData.push_back(linesRead_);
        if (markerCount_ < curveCount_) {
            dataList_.Append(CurveMarker(curveCount_));
            markerCount_ = curveCount_;
        }
        dataList_.Append(Entry());
    }

    SessionStore &store_;
    TextFile &file_;
    ListRefill &rawList_;
    ListRefill &dataList_;
    ReadReport &report_;
    std::int32_t i_ = 0;
    std::int32_t curveCount_ = 0;
    std::int32_t markerCount_ = 0;
    std::int32_t linesRead_ = 0; // the number of the line read last, counted from 1
};

} // namespace

void ReadSource(SessionStore &store, const std::string &fileName, ReadReport &report,
                Reading reading) {
    ListRefill rawList(store.RawList);
    ListRefill dataList(store.DataList);
    store.OutputList.clear();
    for (const Slot slot : HeaderSlots)
        store[slot].clear();
    store.CurrentFileName = fileName;

    TextFile &file = store.WorkFile;
    const CloseOnExit closeOnFailure(file);
    file.Assign(fileName);
    file.Reset(reading);
    Reader(store, rawList, dataList, report).Run();
    file.Close();

    store.LastDataIndex = static_cast<std::int32_t>(store.DataList.size()) - 1;
}

} // namespace qor
