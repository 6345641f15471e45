/*
 * Turns the chart widget's mouse events into signals through an event filter installed on it, and
 * lets every event through. A left press starts a drag that a rubber band shows. Moves resize the
 * band and report the cursor. A left release hides the band and asks for a zoom when the rectangle
 * has an area.
 */
#include "window/ChartMouse.h"

#include <QMouseEvent>
#include <QRubberBand>
#include <QWidget>

namespace qorwin {

ChartMouse::ChartMouse(QWidget *chart)
    : QObject(chart), chart_(chart), band_(new QRubberBand(QRubberBand::Rectangle, chart)) {
    // Mouse tracking makes move events arrive with no button held, so the cursor position is
    // reported while merely hovering.
    chart->setMouseTracking(true);
    chart->installEventFilter(this);
}

bool ChartMouse::eventFilter(QObject *watched, QEvent *event) {
    if (watched != chart_)
        return false;
    if (event->type() == QEvent::Leave) {
        emit CursorLeft();
        return false;
    }
    const auto *mouse = dynamic_cast<const QMouseEvent *>(event);
    if (!mouse)
        return false;
    const bool left = mouse->button() == Qt::LeftButton;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (left)
            Press(mouse->position().toPoint());
        break;
    case QEvent::MouseMove:
        Drag(mouse->position().toPoint());
        emit CursorMoved(mouse->position());
        break;
    case QEvent::MouseButtonRelease:
        if (left)
            Release(mouse->position().toPoint());
        break;
    case QEvent::MouseButtonDblClick:
        if (left)
            emit WholeViewRequested();
        break;
    default:
        break;
    }
    return false;
}

void ChartMouse::Press(QPoint at) {
    pressedAt_ = at;
    dragging_ = true;
    band_->setGeometry(QRect(at, QSize()));
    band_->show();
}

void ChartMouse::Drag(QPoint to) {
    if (dragging_)
        band_->setGeometry(QRect(pressedAt_, to).normalized());
}

void ChartMouse::Release(QPoint at) {
    if (!dragging_)
        return;
    dragging_ = false;
    band_->hide();
    const QRectF rectangle = QRectF(pressedAt_, at).normalized();
    // A click without movement gives a rectangle of zero size, and then no zoom is asked for.
    if (rectangle.width() > 0.0 && rectangle.height() > 0.0)
        emit ZoomRequested(rectangle);
}

} // namespace qorwin
