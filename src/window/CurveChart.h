#pragma once
// The chart of the curve window, painted with QPainter: every curve's second value over the
// frequency on a logarithmic axis, the third value (phase) dashed in the same colour on a right
// axis in degrees. The series hold their points over log10 of the frequency; the frequency
// axis's labels name the frequencies of FrequencyTicks, in the chart's locale, anew at every
// zoom. The legend (CurveLegend) and a note lie below the plot. A chart of more points than its
// plot area has pixel columns draws each series by the points of it that show (DrawnPoints),
// thinned anew whenever the visible ranges or the plot area change; a series keeps its drawn
// points while its curve and the view stay the same. The chart paints its picture into an image
// and paints it again only when something it shows changed; a drawing (SVG) gets the lines and
// texts themselves.
#include "core/reading/CurveData.h"
#include "view/PlotMapping.h"
#include "window/ChartAxis.h"
#include "window/ChartLayout.h"
#include "window/ChartSeries.h"
#include "window/CurveLegend.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

namespace qorwin {

// Where a point of the chart lies in the curves' units.
struct ChartPosition {
    double frequency;
    double value;
    std::optional<double> phase; // when the chart shows a phase axis
};

class CurveChart : public QWidget {
    Q_OBJECT

  public:
    explicit CurveChart(QWidget *parent = nullptr);

    // Replaces the series by those of the curves and shows the whole view of them, the phase
    // axis at -180 to 180 degrees. Each curve's legend entry is its name from `names` (one per
    // curve); the legend's key says once what the solid and the dashed lines are, the dashed
    // one only when a curve has a phase.
    void SetCurves(const std::vector<qor::Curve> &curves, const QStringList &names);
    // The texts of the legend's key: what the solid and the dashed lines are.
    void SetKeyNames(const QString &solid, const QString &dashed);
    void SetAxisTitles(const QString &frequency, const QString &value, const QString &phase);
    // The way of writing numbers of every axis's labels, also the widget's locale.
    void SetNumberLocale(const QLocale &numbers);
    // A line (or lines) of text centred below the legend, in room kept free for it; none when
    // empty.
    void SetNote(const QString &note);
    // A title centred above the plot, in room kept free for it; none when empty.
    void SetTitle(const QString &title);
    const QString &Title() const { return title_; }
    // The legend below the plot, as wide as the chart within its margins.
    const CurveLegend &Legend() const { return legend_; }
    // Where everything but the lines and the legend is drawn.
    const ChartLayout &Layout() const { return layout_; }
    QRectF PlotArea() const { return layout_.plot; }

    // The position in the curves' units of a point of the widget; nullopt outside the plot area.
    std::optional<ChartPosition> PositionAt(QPointF point) const;

    // The axis of log10 of the frequency, its labels those of the frequencies.
    const ChartAxis &FrequencyAxis() const { return frequency_; }
    // The frequencies from the axis's left end to its right one.
    qor::ValueRange Frequencies() const;
    const ChartAxis &ValueAxis() const { return value_; }
    const ChartAxis &PhaseAxis() const { return phase_; }
    // The series of the second values, one per curve in order, and those of the third values:
    // for each curve that has any, one per run between two wraps.
    const QList<ChartSeries> &ValueSeries() const { return values_; }
    const QList<ChartSeries> &PhaseSeries() const { return phases_; }

    // Shows the ranges (log10 of the frequencies, values, phases), the value and phase ticks at
    // steps that suit them.
    void ShowRanges(const qor::PlotRanges &ranges);
    // Shows what lies within the rectangle of the plot area (widget coordinates).
    void ZoomInto(QRectF rectangle);
    void ShowWholeView();

  signals:
    // The series at `index` (of the value series, then the phase series) took new drawn points.
    void DrawnPointsReplaced(qsizetype index);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    // What the drawn points depend on besides their curve: while the chart is thinned, the plot
    // area's size and the ranges; nothing while every series draws all its points.
    struct DrawingView {
        bool thin = false;
        QSizeF area;
        qor::PlotRanges ranges{};
        bool operator==(const DrawingView &) const = default;
    };

    // Everything the chart's picture shows.
    struct PictureContent {
        ChartLayout layout;
        QList<ChartSeries> values;
        QList<ChartSeries> phases;
        QList<LegendEntry> legend;
        QRectF legendArea;
        QFont font;
        QColor background;
        qreal pixelRatio = 1.0;
        bool operator==(const PictureContent &other) const;
    };

    void Paint(QPainter &painter) const;
    PictureContent Content() const;
    // The chart's picture at the screen's resolution, on the window's background.
    QImage Picture() const;
    // Hands the legend the curves' entries and the key's, the dashed line only with a phase.
    void ShowLegend();
    void Relabel();
    // Lays the chart out for its size and texts, then draws the series in the new plot area.
    void LayOut();
    DrawingView CurrentView(bool thin) const;
    // Gives each series whose curve or view changed the points that draw it in the plot area as
    // it is now.
    void DrawPoints();
    QList<ChartSeries *> AllSeries();

    ChartAxis frequency_;
    ChartAxis value_;
    ChartAxis phase_;
    // The whole view of the curves: log10 of their frequencies' range, their values' scale.
    qor::ValueRange wholeFrequencies_{};
    qor::AxisScale wholeValues_{};
    QList<ChartSeries> values_;
    QList<ChartSeries> phases_;
    CurveLegend legend_;
    QList<LegendEntry> curveEntries_; // the legend's entries of the curves, in order
    QString solidKeyName_;
    QString dashedKeyName_;
    QString note_;
    QString title_;
    ChartLayout layout_;
    // The view in which the series were last given their drawn points.
    std::optional<DrawingView> drawnView_;
    QImage picture_;
    PictureContent pictureContent_;
};

} // namespace qorwin
