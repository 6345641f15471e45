#pragma once
// The plot command without its dialog: writes the data list as an HPGL plot file.
#include "core/SessionStore.h"

#include <string>

namespace hpgl {

// The texts of the four hidden edits that give the plot window, in the value's units.
struct PlotWindowTexts {
    std::string xMin = "0";
    std::string xMax = "50000";
    std::string yMin = "0";
    std::string yMax = "120";
};

// Sets LastDataIndex from the list the plot draws: the data list, or what processing made of
// it. The command does this before its dialog.
void BeginPlot(qor::SessionStore &store, const qor::TextList &data);
inline void BeginPlot(qor::SessionStore &store) {
    BeginPlot(store, store.DataList);
}

// Writes the plot file of `data` under fileName: header, then one polyline per curve; appends
// the rendered rows to the output list. Throws IoError, InvalidNumberError or OverflowError; the
// plot file is closed in every case, and after a failure a file of its name keeps its earlier
// content.
void WritePlot(qor::SessionStore &store, const std::string &fileName, const PlotWindowTexts &texts,
               const qor::TextList &data);
inline void WritePlot(qor::SessionStore &store, const std::string &fileName,
                      const PlotWindowTexts &texts) {
    WritePlot(store, fileName, texts, store.DataList);
}

} // namespace hpgl
