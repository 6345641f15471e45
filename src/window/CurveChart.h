#pragma once
// The chart of the curve window: every curve's second value over the frequency on a logarithmic
// axis, the third value (phase) dashed in the same colour on a right axis in degrees. The series
// hold their points over log10 of the frequency, on a linear axis whose labels name the
// frequencies of FrequencyTicks, in the chart's locale, anew at every zoom. The legend below the
// plot is the chart's own (CurveLegend): Qt Charts' legend, which truncates its entries to fit one
// row, stays hidden. A chart of more points than its plot area has pixel columns hands each
// series only the points that draw it (DrawnPoints), anew whenever the visible ranges or the plot
// area change. A series keeps what it holds while its curve and the view stay the same: handing a
// series its points makes Qt Charts build its path and its outline for the mouse again.
#include "core/reading/CurveData.h"
#include "view/CurveAxes.h"
#include "window/CurveLegend.h"

#include <QChart>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class QCategoryAxis;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;

namespace qorwin {

// Where a point of the chart lies in the curves' units.
struct ChartPosition {
    double frequency;
    double value;
    std::optional<double> phase; // when the chart shows a phase axis
};

// Points of a series in the curves' units: the frequency for its log10.
QList<QPointF> InHertz(const QList<QPointF> &points);

class CurveChart : public QChart {
    Q_OBJECT

  public:
    CurveChart();

    // Replaces the series by those of the curves and sets the axes to the whole view of them,
    // the phase axis at -180 to 180 degrees. Each curve's legend entry is its name from `names`
    // (one per curve); the legend's key says once what the solid and the dashed lines are, the
    // dashed one only when a curve has a phase. A phase that wraps around +-180 degrees ends its
    // line at the edge and goes on from the other edge.
    void SetCurves(const std::vector<qor::Curve> &curves, const QStringList &names);
    // The texts of the legend's key: what the solid and the dashed lines are.
    void SetKeyNames(const QString &solid, const QString &dashed);
    void SetAxisTitles(const QString &frequency, const QString &value, const QString &phase);
    // The way of writing numbers of every axis's labels.
    void SetNumberLocale(const QLocale &numbers);
    // A line (or lines) of text centred below the legend, in room kept free for it; none when
    // empty.
    void SetNote(const QString &note);
    const QGraphicsSimpleTextItem &Note() const { return *note_; }
    // The legend below the plot, as wide as the chart within its margins.
    const CurveLegend &Legend() const { return *legend_; }

    // The position in the curves' units of a point given in chart coordinates; nullopt outside
    // the plot area.
    std::optional<ChartPosition> PositionAt(QPointF point) const;

    // The axis of log10 of the frequency, its labels those of the frequencies.
    QCategoryAxis *FrequencyAxis() const { return frequencyAxis_; }
    // The frequencies from the axis's left end to its right one.
    qor::ValueRange Frequencies() const;
    QValueAxis *ValueAxis() const { return valueAxis_; }
    QValueAxis *PhaseAxis() const { return phaseAxis_; }
    // The series of the second values, one per curve in order, and those of the third values:
    // for each curve that has any, one per run between two wraps.
    const QList<QLineSeries *> &ValueSeries() const { return valueSeries_; }
    const QList<QLineSeries *> &PhaseSeries() const { return phaseSeries_; }
    // Every point of the curve behind one of the series, whatever part of them it draws.
    const QList<QPointF> &CurvePoints(const QLineSeries *series) const;

  private:
    // A series, the axis of its values and every point of its curve.
    struct SeriesCurve {
        QLineSeries *series;
        QValueAxis *axis;
        QList<QPointF> points;
        bool drawn = false; // the series holds what draws the points in drawnView_
    };
    // What the points handed to a series depend on besides its curve: while the chart is thinned,
    // the plot area's size and the axes' ranges; nothing while every series holds all its points.
    struct DrawingView {
        bool thin = false;
        QSizeF area;
        std::array<double, 6> ranges{}; // frequency, value and phase axis, each low and high
        bool operator==(const DrawingView &) const = default;
    };
    // The axes' ranges of the whole view of some curves: log10 of the frequencies, the values.
    struct WholeView {
        qor::ValueRange frequencies;
        qor::AxisScale values;
        bool withPhase;
    };

    SeriesCurve CurveSeries(QList<QLineSeries *> &pool, std::size_t index, QValueAxis *axis,
                            const QPen &pen, QList<QPointF> points,
                            const std::vector<SeriesCurve> &earlier);
    void DropSeriesFrom(QList<QLineSeries *> &pool, std::size_t count);
    QLineSeries *NewSeries(QValueAxis *axis);
    // Hands the legend the curves' entries and the key's, the dashed line only with a phase.
    void ShowLegend();
    // Keeps room below the plot for the legend's rows and the note, and places both there.
    void PlaceLegend();
    static WholeView WholeViewOf(const std::vector<qor::Curve> &curves);
    // True when the axes show the whole view, unzoomed (QChart::isZoomed is not const).
    bool Shows(const WholeView &view);
    void SetRanges(const WholeView &view);
    void EmptySeries();
    DrawingView CurrentView(bool thin) const;
    // Hands each series whose curve or view changed the points that draw it in the plot area as
    // it is now.
    void DrawPoints();
    void DrawPointsSoon();
    void LabelFrequencies();
    QList<QPointF> PointsToDraw(const SeriesCurve &curve, int columns) const;

    QCategoryAxis *frequencyAxis_;
    QValueAxis *valueAxis_;
    QValueAxis *phaseAxis_;
    QGraphicsSimpleTextItem *note_;
    CurveLegend *legend_;
    QString solidKeyName_;
    QString dashedKeyName_;
    QMargins marginsWithoutLegend_;
    QList<QLineSeries *> valueSeries_;
    QList<QLineSeries *> phaseSeries_;
    std::vector<SeriesCurve> curves_;
    QList<LegendEntry> curveEntries_; // the legend's entries of the curves, in order
    bool withPhase_ = false;          // a curve has a phase
    // The view in which the series were last handed their points; none while they are empty.
    std::optional<DrawingView> drawnView_;
    bool drawPending_ = false; // DrawPoints is to run from the event loop
};

} // namespace qorwin
