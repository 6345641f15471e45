#include "window/CurveChart.h"

#include "core/processing/Phase.h"
#include "view/DrawnPoints.h"
#include "window/VectorState.h"

#include <QCategoryAxis>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numeric>
#include <utility>

namespace qorwin {
namespace {

// One colour per curve, taken in turn; well apart from each other on a white background.
const std::array<QColor, 8> CurveColours{QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28),
                                         QColor(0x2c, 0xa0, 0x2c), QColor(0xff, 0x7f, 0x0e),
                                         QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                         QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf)};
// Pens of one pixel go to the raster engine's fast line drawer, dashed ones too; wider dashed
// pens are outlined dash by dash, many times slower for curves of thousands of points.
constexpr qreal LineWidth = 1.0;

// The frequency axis without any point: the audio band.
constexpr qor::ValueRange EmptyFrequencies{20.0, 20000.0};
constexpr qor::ValueRange EmptyValues{0.0, 0.0};
// The phase axis: one turn in steps of 90 degrees.
constexpr qor::AxisScale WholeTurn{-qor::HalfTurn, qor::HalfTurn, qor::HalfTurn / 2.0};

// Plain numbers as labels: 85.5 rather than 85.50. The chart writes them with its locale's
// decimal mark, which needs the precision spelled out.
const QString ValueLabelFormat = QStringLiteral("%.6g");

// The value at `share` (0 to 1) of the way from low to high.
double Between(double low, double high, double share) {
    return low + share * (high - low);
}

QList<QPointF> ValuePoints(const qor::Curve &curve) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve.points.size()));
    for (const qor::CurvePoint &point : curve.points)
        points.append(QPointF(std::log10(point.frequency), point.value));
    return points;
}

// The phase of a curve as lines between its wraps: where the short way from one point to the
// next crosses +-180 degrees, or ends on one edge while the point stands on the other, a line
// ends at that edge and the next begins at the other, where the straight line in log f between
// the two points meets it. The curve's value points give log10 of each point's frequency.
std::vector<QList<QPointF>> PhaseRuns(const qor::Curve &curve, const QList<QPointF> &values) {
    std::vector<QList<QPointF>> runs(1);
    std::optional<QPointF> previous;
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        const std::optional<double> &phase = curve.points[i].third;
        if (!phase)
            continue;
        const QPointF here(values[static_cast<qsizetype>(i)].x(), *phase);
        if (previous) {
            const double continued = previous->y() + qor::WrappedPhase(here.y() - previous->y());
            if (std::abs(continued) >= qor::HalfTurn && continued != here.y()) {
                const double edge = continued > 0.0 ? qor::HalfTurn : -qor::HalfTurn;
                const double share = (edge - previous->y()) / (continued - previous->y());
                const double logFrequency = Between(previous->x(), here.x(), share);
                runs.back().append(QPointF(logFrequency, edge));
                runs.push_back({QPointF(logFrequency, -edge)});
            }
        }
        runs.back().append(here);
        previous = here;
    }
    if (runs.back().isEmpty())
        runs.pop_back();
    return runs;
}

// Phase ticks every 90 degrees over the whole turn, every 45 over half a turn or less, and on 1,
// 2 or 5 times a power of ten when zoomed in closer.
double PhaseStep(double span) {
    if (span > qor::HalfTurn)
        return qor::HalfTurn / 2.0;
    if (span > qor::HalfTurn / 2.0)
        return qor::HalfTurn / 4.0;
    return qor::NiceStep(span);
}

// The step first: a new range lays the labels out at once, with the step the axis has then.
void SetScale(QValueAxis *axis, const qor::AxisScale &scale) {
    axis->setTickInterval(scale.step);
    axis->setRange(scale.min, scale.max);
}

// Ticks at the multiples of the step that suits the axis's range, for the whole view as after
// any zoom.
void KeepRoundTicks(QValueAxis *axis, double (*step)(double span)) {
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0.0);
    QObject::connect(axis, &QValueAxis::rangeChanged, axis, [axis, step](qreal min, qreal max) {
        if (max > min)
            axis->setTickInterval(step(max - min));
    });
}

} // namespace

QList<QPointF> InHertz(const QList<QPointF> &points) {
    QList<QPointF> inHertz;
    inHertz.reserve(points.size());
    for (const QPointF &point : points)
        inHertz.append(QPointF(std::pow(10.0, point.x()), point.y()));
    return inHertz;
}

CurveChart::CurveChart()
    : frequencyAxis_(new QCategoryAxis), valueAxis_(new QValueAxis), phaseAxis_(new QValueAxis),
      note_(new QGraphicsSimpleTextItem(this)), legend_(new CurveLegend(this)),
      marginsWithoutLegend_(margins()) {
    note_->hide();
    // The theme's font and colour of the legend's texts.
    legend_->SetFont(legend()->font());
    legend_->SetTextColour(legend()->labelColor());
    legend()->hide();
    frequencyAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    valueAxis_->setLabelFormat(ValueLabelFormat);
    phaseAxis_->setLabelFormat(ValueLabelFormat);
    KeepRoundTicks(valueAxis_, &qor::NiceStep);
    KeepRoundTicks(phaseAxis_, &PhaseStep);
    setLocalizeNumbers(true);
    addAxis(frequencyAxis_, Qt::AlignBottom);
    addAxis(valueAxis_, Qt::AlignLeft);
    addAxis(phaseAxis_, Qt::AlignRight);
    connect(this, &QGraphicsWidget::geometryChanged, this, &CurveChart::PlaceLegend);
    connect(this, &QChart::plotAreaChanged, this, &CurveChart::DrawPointsSoon);
    connect(frequencyAxis_, &QValueAxis::rangeChanged, this, &CurveChart::LabelFrequencies);
    connect(frequencyAxis_, &QValueAxis::rangeChanged, this, &CurveChart::DrawPointsSoon);
    connect(valueAxis_, &QValueAxis::rangeChanged, this, &CurveChart::DrawPointsSoon);
    connect(phaseAxis_, &QValueAxis::rangeChanged, this, &CurveChart::DrawPointsSoon);
    SetCurves({}, {});
}

// The series stay from one set of curves to the next and take the new pens and points: adding
// and removing series is what costs most in a chart. Only the series beyond the new curves go,
// and missing ones are added. The series have no names: a new name would make Qt Charts' hidden
// legend measure its entries again.
void CurveChart::SetCurves(const std::vector<qor::Curve> &curves, const QStringList &names) {
    const WholeView view = WholeViewOf(curves);
    // Emptied first, the series cost nothing while the axes change.
    if (!Shows(view))
        EmptySeries();
    const std::vector<SeriesCurve> earlier = std::exchange(curves_, {});
    zoomReset();
    SetRanges(view);

    std::vector<SeriesCurve> values;
    std::vector<SeriesCurve> phases;
    QList<LegendEntry> entries;
    // The series' points call log10 for every frequency.
    ClearUpperVectorState();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        QPen pen(CurveColours[i % CurveColours.size()], LineWidth);
        entries.append({names.value(static_cast<qsizetype>(i)), pen});
        QList<QPointF> points = ValuePoints(curves[i]);
        std::vector<QList<QPointF>> runs = PhaseRuns(curves[i], points);
        values.push_back(
            CurveSeries(valueSeries_, values.size(), valueAxis_, pen, std::move(points), earlier));
        pen.setStyle(Qt::DashLine);
        for (QList<QPointF> &run : runs)
            phases.push_back(
                CurveSeries(phaseSeries_, phases.size(), phaseAxis_, pen, std::move(run), earlier));
    }
    curveEntries_ = std::move(entries);
    withPhase_ = !phases.empty();
    ShowLegend();
    DropSeriesFrom(valueSeries_, values.size());
    DropSeriesFrom(phaseSeries_, phases.size());

    // The series get their points once the axes, the legend and so the plot area have their final
    // size: each series then maps and outlines its points once instead of at every change.
    layout()->activate();
    curves_ = std::move(values);
    curves_.insert(curves_.end(), std::make_move_iterator(phases.begin()),
                   std::make_move_iterator(phases.end()));
    DrawPoints();
}

const QList<QPointF> &CurveChart::CurvePoints(const QLineSeries *series) const {
    const auto curve = std::find_if(curves_.begin(), curves_.end(),
                                    [series](const SeriesCurve &c) { return c.series == series; });
    Q_ASSERT(curve != curves_.end());
    return curve->points;
}

void CurveChart::SetAxisTitles(const QString &frequency, const QString &value,
                               const QString &phase) {
    frequencyAxis_->setTitleText(frequency);
    valueAxis_->setTitleText(value);
    phaseAxis_->setTitleText(phase);
}

void CurveChart::SetNumberLocale(const QLocale &numbers) {
    setLocale(numbers);
    LabelFrequencies();
}

qor::ValueRange CurveChart::Frequencies() const {
    return {std::pow(10.0, frequencyAxis_->min()), std::pow(10.0, frequencyAxis_->max())};
}

// The categories of the axis end at the labelled frequencies, whose labels they carry; the first
// begins at the axis's left end.
void CurveChart::LabelFrequencies() {
    for (const QString &label : frequencyAxis_->categoriesLabels())
        frequencyAxis_->remove(label);
    frequencyAxis_->setStartValue(frequencyAxis_->min());
    const char decimalMark = locale().decimalPoint().front().toLatin1();
    for (const double frequency : qor::FrequencyTicks(Frequencies()))
        frequencyAxis_->append(QString::fromStdString(qor::FrequencyLabel(frequency, decimalMark)),
                               std::log10(frequency));
}

void CurveChart::SetNote(const QString &note) {
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
    PlaceLegend();
    layout()->activate();
}

void CurveChart::ShowLegend() {
    const QList<LegendEntry> key{{solidKeyName_, QPen(Qt::darkGray, LineWidth)},
                                 {dashedKeyName_, QPen(Qt::darkGray, LineWidth, Qt::DashLine)}};
    legend_->SetEntries(curveEntries_, withPhase_ ? key : key.first(1));
    PlaceLegend();
}

// The legend's rows and the note below them take the bottom margin, which grows by their
// height; the plot area takes the room above.
void CurveChart::PlaceLegend() {
    const QMargins around = marginsWithoutLegend_;
    const QRectF inside =
        QRectF(QPointF(), size())
            .adjusted(around.left(), around.top(), -around.right(), -around.bottom());
    legend_->SetWidth(inside.width());
    const qreal noteHeight = note_->text().isEmpty() ? 0.0 : note_->boundingRect().height();
    const qreal below = legend_->Height() + noteHeight;
    legend_->setPos(inside.left(), inside.bottom() - below);
    note_->setPos(inside.center().x() - note_->boundingRect().width() / 2.0,
                  inside.bottom() - noteHeight);
    QMargins withLegend = around;
    withLegend.setBottom(around.bottom() + static_cast<int>(std::ceil(below)));
    if (withLegend != margins())
        setMargins(withLegend);
}

std::optional<ChartPosition> CurveChart::PositionAt(QPointF point) const {
    const QRectF area = plotArea();
    if (!area.contains(point) || area.width() <= 0.0 || area.height() <= 0.0)
        return std::nullopt;
    const double across = (point.x() - area.left()) / area.width();
    const double up = (area.bottom() - point.y()) / area.height();
    ChartPosition position{
        std::pow(10.0, Between(frequencyAxis_->min(), frequencyAxis_->max(), across)),
        Between(valueAxis_->min(), valueAxis_->max(), up), std::nullopt};
    if (phaseAxis_->isVisible())
        position.phase = Between(phaseAxis_->min(), phaseAxis_->max(), up);
    return position;
}

QLineSeries *CurveChart::NewSeries(QValueAxis *axis) {
    auto *series = new QLineSeries;
    QChart::addSeries(series);
    series->attachAxis(frequencyAxis_);
    series->attachAxis(axis);
    return series;
}

void CurveChart::SetKeyNames(const QString &solid, const QString &dashed) {
    solidKeyName_ = solid;
    dashedKeyName_ = dashed;
    ShowLegend();
}

// The series at `index` of the pool, added when the pool is shorter, for a curve of the points;
// it still holds their drawing when it drew the same points among the earlier curves.
CurveChart::SeriesCurve CurveChart::CurveSeries(QList<QLineSeries *> &pool, std::size_t index,
                                                QValueAxis *axis, const QPen &pen,
                                                QList<QPointF> points,
                                                const std::vector<SeriesCurve> &earlier) {
    if (static_cast<qsizetype>(index) == pool.size())
        pool.append(NewSeries(axis));
    QLineSeries *series = pool[static_cast<qsizetype>(index)];
    series->setPen(pen);
    const auto before = std::find_if(earlier.begin(), earlier.end(),
                                     [series](const SeriesCurve &c) { return c.series == series; });
    const bool drawn = before != earlier.end() && before->drawn && before->points == points;
    return {series, axis, std::move(points), drawn};
}

void CurveChart::DropSeriesFrom(QList<QLineSeries *> &pool, std::size_t count) {
    while (pool.size() > static_cast<qsizetype>(count)) {
        QLineSeries *series = pool.takeLast();
        removeSeries(series);
        delete series;
    }
}

CurveChart::WholeView CurveChart::WholeViewOf(const std::vector<qor::Curve> &curves) {
    const qor::CurveRanges ranges = qor::RangesOf(curves);
    const qor::ValueRange frequencies =
        qor::FrequencyRange(ranges.frequency.value_or(EmptyFrequencies));
    return {{std::log10(frequencies.min), std::log10(frequencies.max)},
            qor::NiceScale(ranges.value.value_or(EmptyValues)),
            ranges.third.has_value()};
}

bool CurveChart::Shows(const WholeView &view) {
    return !isZoomed() && frequencyAxis_->min() == view.frequencies.min &&
           frequencyAxis_->max() == view.frequencies.max && valueAxis_->min() == view.values.min &&
           valueAxis_->max() == view.values.max && phaseAxis_->min() == WholeTurn.min &&
           phaseAxis_->max() == WholeTurn.max;
}

void CurveChart::SetRanges(const WholeView &view) {
    frequencyAxis_->setRange(view.frequencies.min, view.frequencies.max);
    SetScale(valueAxis_, view.values);
    phaseAxis_->setVisible(view.withPhase);
    SetScale(phaseAxis_, WholeTurn);
}

void CurveChart::EmptySeries() {
    for (QLineSeries *series : valueSeries_ + phaseSeries_)
        series->clear();
    drawnView_.reset();
}

CurveChart::DrawingView CurveChart::CurrentView(bool thin) const {
    if (!thin)
        return {};
    return {true,
            plotArea().size(),
            {frequencyAxis_->min(), frequencyAxis_->max(), valueAxis_->min(), valueAxis_->max(),
             phaseAxis_->min(), phaseAxis_->max()}};
}

// The axes and the plot area change one after the other, three or four times in one zoom; the
// series take their new points once, before the chart is painted next (a posted call runs before
// the low-priority request to paint).
void CurveChart::DrawPointsSoon() {
    if (std::exchange(drawPending_, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (drawPending_)
                DrawPoints();
        },
        Qt::QueuedConnection);
}

// While the chart holds no more points than the plot area has pixel columns, every series draws
// all its points; beyond that each draws those that show at the resolution of the screen. A
// series whose curve and view stay keeps what it holds.
void CurveChart::DrawPoints() {
    drawPending_ = false;
    // Qt's outlining of the series calls atan2 for every point.
    ClearUpperVectorState();
    const auto columns = static_cast<int>(std::ceil(plotArea().width()));
    const std::size_t total = std::accumulate(
        curves_.begin(), curves_.end(), std::size_t{0}, [](std::size_t sum, const SeriesCurve &c) {
            return sum + static_cast<std::size_t>(c.points.size());
        });
    const bool thin = total > static_cast<std::size_t>(std::max(columns, 0));
    const DrawingView view = CurrentView(thin);
    const bool sameView = drawnView_ == view;
    for (SeriesCurve &curve : curves_) {
        if (sameView && curve.drawn)
            continue;
        curve.series->replace(thin ? PointsToDraw(curve, columns) : curve.points);
        curve.drawn = true;
    }
    drawnView_ = view;
}

// The curve's points in pixels of the plot area, thinned to those that draw it.
QList<QPointF> CurveChart::PointsToDraw(const SeriesCurve &curve, int columns) const {
    const QRectF area = plotArea();
    const double left = frequencyAxis_->min();
    const double across = frequencyAxis_->max() - left;
    const double bottom = curve.axis->min();
    const double up = curve.axis->max() - bottom;
    if (!(across > 0.0 && up > 0.0 && area.height() > 0.0))
        return curve.points;
    const double xScale = area.width() / across;
    const double yScale = area.height() / up;
    std::vector<qor::PixelPoint> pixels;
    pixels.reserve(static_cast<std::size_t>(curve.points.size()));
    for (const QPointF &point : curve.points)
        pixels.push_back({(point.x() - left) * xScale, (point.y() - bottom) * yScale});
    QList<QPointF> drawn;
    for (const std::size_t index : qor::DrawnPoints(pixels, columns))
        drawn.append(curve.points[static_cast<qsizetype>(index)]);
    return drawn;
}

} // namespace qorwin
