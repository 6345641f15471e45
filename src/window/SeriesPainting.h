#pragma once
// Painting the curve view's lines: each series' drawn points joined in its pen, within the plot
// area.
#include "view/PlotMapping.h"
#include "window/ChartSeries.h"

#include <QList>

class QPainter;

namespace qorwin {

void PaintSeries(QPainter &painter, const QList<ChartSeries> &series,
                 const qor::PlotMapping &mapping);

} // namespace qorwin
