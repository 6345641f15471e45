#pragma once
// The row builders of the export formats: the rows of the output list, or of a plan, from the
// data lines.
#include "core/formats/ExportFormats.h"
#include "core/formats/ExportPlan.h"
#include "core/numbers/FormatNumber.h"
#include "core/SessionStore.h"
#include "core/reading/SourceReader.h"

namespace qor {

enum class BuildOutcome { Built, TooManyColumns };

// Clears the output list and fills it from `data` (the data list, or what processing made of
// it) with the format's row builder.
// TooManyColumns: a data line holds more than two values (two-column builder only); the caller
// shows the slot TooManyColumnsMessage and ends the command. Throws
// InvalidNumberError/OverflowError.
BuildOutcome BuildRows(SessionStore &store, const ExportFormat &format, const TextList &data);
inline BuildOutcome BuildRows(SessionStore &store, const ExportFormat &format) {
    return BuildRows(store, format, store.DataList);
}

// Builds the rows of `data` with the format's row builder straight into the plan, as BuildRows
// builds the output list. Throws InvalidNumberError/OverflowError.
BuildOutcome PlanExport(const LineViews &data, const NumberSettings &settings, ExportPlan &plan);

} // namespace qor
