#pragma once
// The lines of the curve view: per curve one of its second values and, where it has third
// values (phase), one per run between two wraps, each in the curve's colour, the phase dashed.
// Points are held over log10 of the frequency, which the plot's axis is linear in.
#include "core/reading/CurveData.h"
#include "view/PlotMapping.h"

#include <QList>
#include <QPen>
#include <QPointF>

#include <vector>

namespace qorwin {

// A line of the chart: every point of its curve and the points that draw it in the plot as it
// is now (all of them, or those DrawnPoints keeps of a long curve).
struct ChartSeries {
    QPen pen;
    bool phase; // on the phase axis, else on the value axis
    QList<QPointF> points;
    QList<QPointF> drawn;
};

// The same points, exactly: QPointF's == is fuzzy, and slow over the points of long curves.
bool SamePoints(const QList<QPointF> &some, const QList<QPointF> &others);
// Series that draw the same: the same pens, axes and drawn points.
bool SameDrawing(const QList<ChartSeries> &some, const QList<ChartSeries> &others);

// The lines of some curves: those of the values, one per curve in order, and those of the
// phases.
struct CurveLines {
    QList<ChartSeries> values;
    QList<ChartSeries> phases;
};

// The lines of the curves, their drawn points still empty. A phase that wraps around +-180
// degrees ends its line at the edge and goes on from the other edge.
CurveLines LinesOf(const std::vector<qor::Curve> &curves);

// The pen of the key's solid or dashed line in the legend.
QPen KeyPen(Qt::PenStyle style);

// Points of a series in the curves' units: the frequency for its log10.
QList<QPointF> InHertz(const QList<QPointF> &points);

// The points of the series that draw it in a plot area `columns` pixels wide, thinned by
// DrawnPoints.
QList<QPointF> ThinnedPoints(const ChartSeries &series, const qor::PlotMapping &mapping,
                             int columns);

} // namespace qorwin
