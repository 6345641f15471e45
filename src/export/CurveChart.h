#pragma once
// The chart of the curve window: every curve's second value over the frequency on a logarithmic
// axis, the third value (phase) dashed in the same colour on a right axis in degrees.
#include "core/CurveData.h"

#include <QChart>
#include <QString>

#include <optional>
#include <vector>

class QLineSeries;
class QLogValueAxis;
class QValueAxis;

namespace qorwin {

// Where a point of the chart lies in the curves' units.
struct ChartPosition {
    double frequency;
    double value;
    std::optional<double> phase; // when the chart shows a phase axis
};

class CurveChart : public QChart {
    Q_OBJECT

  public:
    CurveChart();

    // Replaces the series by those of the curves and sets the axes to the whole view of them.
    // The last curve's legend entry carries curveName after its marker.
    void setCurves(const std::vector<qor::Curve> &curves, const QString &curveName);
    void setAxisTitles(const QString &frequency, const QString &value, const QString &phase);

    // The position in the curves' units of a point given in chart coordinates; nullopt outside
    // the plot area.
    std::optional<ChartPosition> positionAt(QPointF point) const;

    QLogValueAxis *frequencyAxis() const { return frequencyAxis_; }
    QValueAxis *valueAxis() const { return valueAxis_; }
    QValueAxis *phaseAxis() const { return phaseAxis_; }
    // The series of the second values, one per curve in order, and those of the third values,
    // one per curve that has any.
    const QList<QLineSeries *> &valueSeries() const { return valueSeries_; }
    const QList<QLineSeries *> &phaseSeries() const { return phaseSeries_; }

  private:
    // A series added without points and the points it is to show.
    struct SeriesPoints {
        QLineSeries *series;
        QList<QPointF> points;
    };

    void addCurve(const qor::Curve &curve, const QString &name, const QColor &colour,
                  std::vector<SeriesPoints> &filling);
    QLineSeries *addSeries(const QString &name, QValueAxis *axis, const QPen &pen);
    void setRanges(const std::vector<qor::Curve> &curves);

    QLogValueAxis *frequencyAxis_;
    QValueAxis *valueAxis_;
    QValueAxis *phaseAxis_;
    QList<QLineSeries *> valueSeries_;
    QList<QLineSeries *> phaseSeries_;
};

} // namespace qorwin
