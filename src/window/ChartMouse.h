#pragma once
// The mouse over the curve view: dragging with the left button shows a rectangle and asks to
// zoom into it when released, a double click asks for the whole view, and the position is
// reported as the mouse moves.
#include <QObject>
#include <QPoint>
#include <QRectF>

class QRubberBand;
class QWidget;

namespace qorwin {

class ChartMouse : public QObject {
    Q_OBJECT

  public:
    // Follows the mouse over `chart`, which it draws the dragged rectangle on.
    explicit ChartMouse(QWidget *chart);

  signals:
    // The mouse is at `point` in the chart's coordinates.
    void CursorMoved(QPointF point);
    void CursorLeft();
    // A rectangle of some width and height was dragged, in the chart's coordinates.
    void ZoomRequested(QRectF rectangle);
    void WholeViewRequested();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void Press(QPoint at);
    void Drag(QPoint to);
    void Release(QPoint at);

    QWidget *chart_;
    QRubberBand *band_;
    QPoint pressedAt_;
    bool dragging_ = false;
};

} // namespace qorwin
