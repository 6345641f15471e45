#pragma once
// HPGL command routines. Each writes one command line, ending in CR LF, to the plot file.
#include "core/files/TextFile.h"

#include <cstdint>

namespace hpgl {

// The plot writer's file.
using PlotFile = qor::TextFile;

// IN;
void HpglInit(PlotFile &file);
// SCx1,x2,y1,y2;
void HpglScale(PlotFile &file, std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2);
// SPn;
void HpglSelectPen(PlotFile &file, std::int32_t pen);
// PUPAx1,y1;ERx2,y2;
void HpglFrame(PlotFile &file, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
// PU;PAx,y;
void HpglMoveTo(PlotFile &file, std::int32_t x, std::int32_t y);
// PD;PAx,y;
void HpglDrawTo(PlotFile &file, std::int32_t x, std::int32_t y);

} // namespace hpgl
