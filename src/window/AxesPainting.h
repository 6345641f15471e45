#pragma once
// Painting the curve view's frame: the white background, the grid at the frequency labels and
// the value ticks, the axes' lines and ticks and every text of the layout.
#include "window/ChartLayout.h"

class QPainter;

namespace qorwin {

// The colour of the axes' texts, also the legend's.
QColor ChartTextColour();

void PaintAxes(QPainter &painter, const ChartLayout &layout, const QFont &labels);

} // namespace qorwin
