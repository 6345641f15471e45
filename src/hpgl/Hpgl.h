#pragma once
// HPGL command routines. Each writes one command line, ending in CR LF, to the plot file.
#include "core/TextFile.h"

#include <cstdint>

namespace hpgl {

// The plot writer's own file, apart from the session's WorkFile.
using PlotFile = qor::TextFile;

void HpglInit(PlotFile &file);                                                   // IN;
void HpglScale(PlotFile &file, std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2); // SCx1,x2,y1,y2;
void HpglSelectPen(PlotFile &file, std::int32_t pen);                            // SPn;
void HpglFrame(PlotFile &file, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2); // PUPAx1,y1;ERx2,y2;
void HpglMoveTo(PlotFile &file, std::int32_t x, std::int32_t y);                 // PU;PAx,y;
void HpglDrawTo(PlotFile &file, std::int32_t x, std::int32_t y);                 // PD;PAx,y;

} // namespace hpgl
