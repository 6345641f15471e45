#pragma once
// The chart view of the curve window: dragging a rectangle zooms into it, a double click goes
// back to the whole view, and the mouse position is reported as it moves.
#include <QChartView>

namespace qorwin {

class CurveChart;

class CurvePlotView : public QChartView {
    Q_OBJECT

  public:
    explicit CurvePlotView(CurveChart *chart, QWidget *parent = nullptr);

  signals:
    // The mouse is at `point` in chart coordinates.
    void CursorMoved(QPointF point);
    void CursorLeft();
    void WholeViewRequested();

  protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

} // namespace qorwin
