/*
 * Maps each series' points to pixels through the mapping, reading y against the phase range or the
 * value range as the series asks, and draws one clipped polyline per series. save and restore hand
 * the clip and pen back to the caller unchanged, and one polygon buffer is reused for every
 * series.
 */
#include "window/SeriesPainting.h"

#include <QPainter>
#include <QPolygonF>

namespace qorwin {

void PaintSeries(QPainter &painter, const QList<ChartSeries> &series,
                 const qor::PlotMapping &mapping) {
    const qor::PlotRect area = mapping.area;
    painter.save();
    painter.setClipRect(QRectF(area.left, area.top, area.width, area.height));
    QPolygonF line;
    for (const ChartSeries &one : series) {
        const qor::ValueRange axis = one.phase ? mapping.ranges.phase : mapping.ranges.value;
        line.clear();
        line.reserve(one.drawn.size());
        for (const QPointF &point : one.drawn)
            line.append(QPointF(mapping.X(point.x()), mapping.Y(point.y(), axis)));
        painter.setPen(one.pen);
        painter.drawPolyline(line);
    }
    painter.restore();
}

} // namespace qorwin
