#pragma once
// What the plot command must write and show, worked out plainly apart from the plot writer: one
// rendered row per data entry, a marker's copy for a marker, and one polyline per curve through
// the entries whose first two renderings hold numbers, each coordinate the rendering's exact
// decimal value in thousandths, rounded half to even. The command ends at the first rendering
// that fails, or at the first coordinate beyond the signed 32-bit range.
#include "core/numbers/FormatNumber.h"
#include "core/reading/SourceContents.h"

#include <string>

namespace qorfuzz {

enum class PlotEnd { Written, InvalidNumber, Overflow };

struct ExpectedPlot {
    std::string lines;  // the point lines after the header, each with CR LF
    qor::TextList rows; // rows appended to the output list
    PlotEnd end = PlotEnd::Written;
};

ExpectedPlot ModelOfPlot(const qor::TextList &data, const qor::NumberSettings &settings);

} // namespace qorfuzz
