#pragma once
// The working data that every command of the window shares, from the window's creation to
// the program's end. Nothing here is saved between runs.
#include "core/files/TextFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

using TextList = std::vector<std::string>;

inline constexpr int LineTableSize = 32722;
// The reader takes at most this many lines into the raw list.
inline constexpr int RawLineCapacity = 32700;

// Named entries of the line table, each at its fixed index. Entry 32713 belongs to no slot.
enum Slot : int {
    CurveLabel = 32710,
    QuitQuestion = 32711,
    TooManyColumnsMessage = 32712,
    ParametersText = 32714,
    HeadlineText = 32715,
    DateText = 32716,
    TypeText = 32717,
    InputText = 32718,
    OutputText = 32719,
    UnitsText = 32720,
    CurveName = 32721,
};

// The eight header slots, in the order the header bars show them.
inline constexpr Slot HeaderSlots[] = {ParametersText, HeadlineText, DateText,  TypeText,
                                       InputText,      OutputText,   UnitsText, CurveName};

// The header slots under the names that the JSON outputs give them, in the same order.
struct NamedSlot {
    Slot slot;
    std::string_view name;
};
inline constexpr NamedSlot HeaderSlotNames[] = {
    {ParametersText, "ParametersText"},
    {HeadlineText, "HeadlineText"},
    {DateText, "DateText"},
    {TypeText, "TypeText"},
    {InputText, "InputText"},
    {OutputText, "OutputText"},
    {UnitsText, "UnitsText"},
    {CurveName, "CurveName"},
};

// The line table. Entries 0 to 32709 are the reader's line buffer, which only the reader uses,
// one line at a time, while it reads; the table keeps no line of it. Entries 32710 to 32721 are
// the named slots, each at its fixed index.
class LineTable {
  public:
    std::string &operator[](Slot slot) { return slots_[SlotIndex(slot)]; }
    const std::string &operator[](Slot slot) const { return slots_[SlotIndex(slot)]; }
    // Any entry by index: a named slot's text; the empty text for entry 32713 and for the line
    // buffer, which holds nothing once a read has ended.
    const std::string &operator[](std::size_t index) const {
        static const std::string empty;
        return index >= FirstSlot && index < TableEnd ? slots_[index - FirstSlot] : empty;
    }

  private:
    static constexpr auto FirstSlot = static_cast<std::size_t>(CurveLabel);
    static constexpr auto TableEnd = static_cast<std::size_t>(LineTableSize);
    static std::size_t SlotIndex(Slot slot) { return static_cast<std::size_t>(slot) - FirstSlot; }

    std::array<std::string, TableEnd - FirstSlot> slots_;
};

struct SessionStore {
    std::string CurrentFileName;
    qor::LineTable LineTable;
    TextFile WorkFile;
    std::int32_t PlotXMin = 0;
    std::int32_t PlotXMax = 0;
    std::int32_t PlotYMin = 0;
    std::int32_t PlotYMax = 0;
    std::int32_t LastDataIndex = 0;
    TextList RawList;
    TextList DataList;
    TextList OutputList;
    // The name part of every curve line the last read took, in order: the name of curve "Vn"
    // is entry n - 1. CurveName holds the last of them.
    TextList CurveNames;
    bool DecimalComma = false; // the decimal comma option
    bool Split = false;        // the split option
    // The first character of the system's decimal symbol, mirrored here by the program at start
    // and whenever the regional settings change.
    char SystemDecimalSeparator = '.';

    std::string &operator[](Slot slot) { return LineTable[slot]; }
    const std::string &operator[](Slot slot) const { return LineTable[slot]; }
};

// Sets LastDataIndex to the index of the data list's last entry, -1 for an empty list.
inline void SetLastDataIndex(SessionStore &store) {
    store.LastDataIndex = static_cast<std::int32_t>(store.DataList.size()) - 1;
}

// A curve marker is any entry whose first character is an upper-case "V".
inline bool IsCurveMarker(std::string_view entry) {
    return !entry.empty() && entry[0] == 'V';
}

} // namespace qor
