#pragma once
// The settings an export takes as a value: how numbers are rendered and whether every curve gets
// a file of its own.
#include "core/numbers/FormatNumber.h"

namespace qor {

struct ExportSettings {
    NumberSettings numbers; // the system decimal separator and the decimal comma option
    bool split = false;     // the split option: one file per curve
};

} // namespace qor
