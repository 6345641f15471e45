#pragma once
// The options of the find dialog.

namespace qorwin {

struct FindOptions {
    bool up = false;        // towards the start of the text; down by default
    bool wholeWord = false; // only matches with no letter, digit or "_" right before or after
    bool matchCase = false; // letters compared with their case
};

} // namespace qorwin
