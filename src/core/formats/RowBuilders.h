#pragma once
// The row builders of the export formats: the rows of an output list, or of a plan, from the
// data lines, under the number settings given.
#include "core/formats/ExportFormats.h"
#include "core/formats/ExportPlan.h"
#include "core/formats/ExportStream.h"
#include "core/numbers/FormatNumber.h"
#include "core/reading/SourceContents.h"
#include "core/reading/SourceReader.h"

namespace qor {

enum class BuildOutcome { Built, TooManyColumns };

// Clears `rows` and fills it from `data` (the data list, or what processing made of it) with the
// format's row builder: output row i for data line i. The rows built before a stop or an error
// stay in `rows`.
// TooManyColumns: a data line holds more than two values (two-column builder only); the caller
// shows the language's too-many-columns message and ends the command. Throws
// InvalidNumberError/OverflowError.
BuildOutcome BuildRows(const TextList &data, const ExportFormat &format,
                       const NumberSettings &settings, TextList &rows);

// Builds the rows of `data` with the plan's format straight into the plan, as BuildRows builds
// an output list. Throws InvalidNumberError/OverflowError.
BuildOutcome PlanExport(const LineViews &data, const NumberSettings &settings, ExportPlan &plan);
BuildOutcome PlanExport(const TextList &data, const NumberSettings &settings, ExportPlan &plan);

// Builds the rows of `data` with the stream's format straight into its files, as PlanExport
// builds them into a plan. Throws InvalidNumberError/OverflowError.
BuildOutcome StreamExport(const LineViews &data, const NumberSettings &settings,
                          ExportStream &stream);
BuildOutcome StreamExport(const TextList &data, const NumberSettings &settings,
                          ExportStream &stream);

} // namespace qor
