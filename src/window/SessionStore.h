#pragma once
// The window's model of what its design shows, from the window's creation to the program's
// end: the contents of the file read last (list boxes and header bars), the output list, the
// options' marks and the language's texts that the window shows. Nothing here is saved between
// runs, and no command of the core reads it: the window hands each command the values it needs.
#include "core/reading/SourceContents.h"

#include <cstdint>
#include <string>

namespace qorwin {

struct SessionStore : qor::SourceContents {
    qor::TextList OutputList;
    // The index of the last data list entry that the last read, open dialog or plot took: -1 for
    // an empty list. A read that fails leaves it as it was.
    std::int32_t LastDataIndex = 0;
    bool DecimalComma = false; // the decimal comma option
    bool Split = false;        // the split option
    // The first character of the system's decimal symbol, mirrored here by the window at start
    // and whenever the regional settings change.
    char SystemDecimalSeparator = '.';
    // The language's texts that the window shows in its message boxes, in the system's code page.
    std::string QuitQuestion;
    std::string TooManyColumnsMessage;
};

// The index of the list's last entry, -1 for an empty list.
inline std::int32_t LastIndexOf(const qor::TextList &list) {
    return static_cast<std::int32_t>(list.size()) - 1;
}

} // namespace qorwin
