/*
 * Reports mouse movement in chart coordinates and left double clicks as signals, and passes each
 * event on to QChartView so its rubber-band zoom still works.
 */
#include "window/CurvePlotView.h"

#include "window/CurveChart.h"

#include <QMouseEvent>

namespace qorwin {

CurvePlotView::CurvePlotView(CurveChart *chart, QWidget *parent) : QChartView(chart, parent) {
    setRubberBand(QChartView::RectangleRubberBand);
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
}

void CurvePlotView::mouseMoveEvent(QMouseEvent *event) {
    // The position goes from view to scene to chart coordinates, the system CursorMoved promises.
    emit CursorMoved(chart()->mapFromScene(mapToScene(event->position().toPoint())));
    QChartView::mouseMoveEvent(event);
}

void CurvePlotView::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        emit WholeViewRequested();
    QChartView::mouseDoubleClickEvent(event);
}

void CurvePlotView::leaveEvent(QEvent *event) {
    emit CursorLeft();
    QChartView::leaveEvent(event);
}

} // namespace qorwin
