#pragma once
// Reads a measurement export file into the session store: the examined lines into the raw list,
// curve markers and data lines into the data list, the header blocks into the header slots.
#include "core/SessionStore.h"

#include <cstdint>
#include <optional>
#include <string>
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

// Runs the read once a file was chosen: clears the three lists and the header slots, sets
// CurrentFileName, reads, closes the file and sets LastDataIndex. `report` is updated as the
// read goes, so it holds the last line number also when an IoError ends the read. `reading`
// says whether a FIFO or pipe is read as a stream or refused.
void ReadSource(SessionStore &store, const std::string &fileName, ReadReport &report,
                Reading reading = Reading::FilesOnly);

} // namespace qor
