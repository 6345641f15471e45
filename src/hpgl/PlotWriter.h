#pragma once
// The plot command without its dialog: writes a data list as an HPGL plot file.
#include "core/numbers/FormatNumber.h"
#include "core/reading/SourceContents.h"

#include <cstdint>
#include <string>

namespace hpgl {

// The texts of the four hidden edits that give the plot window, in the value's units.
struct PlotWindowTexts {
    std::string xMin = "0";
    std::string xMax = "50000";
    std::string yMin = "0";
    std::string yMax = "120";
};

// The plot window in plot coordinates.
struct PlotWindow {
    std::int32_t xMin;
    std::int32_t xMax;
    std::int32_t yMin;
    std::int32_t yMax;
};

// The plot window of the edits' texts, read with the system decimal separator. Throws
// InvalidNumberError or OverflowError.
PlotWindow PlotWindowOf(const PlotWindowTexts &texts, char systemSeparator);

// What a plot takes as a value: how its rows are rendered, and its window.
struct PlotSettings {
    qor::NumberSettings numbers;
    PlotWindowTexts window;
};

// Writes the plot file of `data` (the data list, or what processing made of it) under fileName:
// header, then one polyline per curve; appends the rendered rows to `rows`, the output list.
// Throws IoError, InvalidNumberError or OverflowError; the plot file is closed in every case,
// and after a failure a file of its name keeps its earlier content.
void WritePlot(const qor::TextList &data, const PlotSettings &settings, const std::string &fileName,
               qor::TextList &rows);

} // namespace hpgl
