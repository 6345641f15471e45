/*
 * Draws curves on a log-frequency chart and keeps its scales, legend and cached picture in step.
 * SetCurves turns the curves into value and phase series and records their whole view. ShowRanges,
 * ZoomInto and ShowWholeView move the axes; every such change ends in Relabel and LayOut. LayOut
 * sizes the legend, lays out the plot, and recomputes the drawn points of the series through
 * DrawPoints, which emits DrawnPointsReplaced for each series it touches. On raster devices
 * paintEvent reuses one image until anything in PictureContent differs; other devices are painted
 * directly.
 */
#include "window/CurveChart.h"

#include "core/processing/Phase.h"
#include "window/AxesPainting.h"
#include "window/SeriesPainting.h"

#include <QEvent>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qorwin {
namespace {

// The frequency axis without any point: the audio band.
constexpr qor::ValueRange EmptyFrequencies{20.0, 20000.0};
// The value range used when no curve has values, handed to NiceScale like any other range.
constexpr qor::ValueRange EmptyValues{0.0, 0.0};
// The phase axis: one turn in steps of 90 degrees.
constexpr qor::AxisScale WholeTurn{-qor::HalfTurn, qor::HalfTurn, qor::HalfTurn / 2.0};

// Copies the whole scale, ends and tick step, onto the axis.
void SetScale(ChartAxis &axis, const qor::AxisScale &scale) {
    axis.min = scale.min;
    axis.max = scale.max;
    axis.step = scale.step;
}

// A range of the axis, ticked at the step that suits its span.
void SetRange(ChartAxis &axis, qor::ValueRange range, double (*step)(double span)) {
    // An empty or reversed range leaves the axis as it was, so a zoom that is flat on one axis
    // keeps that axis's previous scale.
    if (range.max > range.min)
        SetScale(axis, {range.min, range.max, step(range.max - range.min)});
}

// Series of the same kind at the same place keep the drawn points of the earlier ones where
// their curve's points are the same.
void KeepDrawnPoints(QList<ChartSeries> &series, const QList<ChartSeries> &earlier) {
    // Pairs series by index and only as far as the shorter list. Series past the end of the
    // earlier list keep their empty drawn points, which DrawPoints then fills.
    for (qsizetype i = 0; i < std::min(series.size(), earlier.size()); ++i)
        if (SamePoints(series[i].points, earlier[i].points))
            series[i].drawn = earlier[i].drawn;
}

// The total number of curve points over all series, compared with the plot's pixel columns to
// decide on thinning.
qsizetype PointCount(const QList<ChartSeries> &series) {
    return std::accumulate(
        series.begin(), series.end(), qsizetype{0},
        [](qsizetype sum, const ChartSeries &s) { return sum + s.points.size(); });
}

} // namespace

// The legend needs the font and colour before SetCurves lays it out. Setting empty curves gives
// the new chart a whole view over the audio band, 20 Hz to 20 kHz, which is log10 1.301 to 4.301.
CurveChart::CurveChart(QWidget *parent) : QWidget(parent) {
    legend_.SetFont(font());
    legend_.SetTextColour(ChartTextColour());
    SetCurves({}, {});
}

void CurveChart::SetCurves(const std::vector<qor::Curve> &curves, const QStringList &names) {
    const qor::CurveRanges ranges = qor::RangesOf(curves);
    const qor::ValueRange frequencies =
        qor::FrequencyRange(ranges.frequency.value_or(EmptyFrequencies));
    // The whole view is stored, not shown; ShowWholeView at the end applies it to the axes.
    wholeValues_ = qor::NiceScale(ranges.value.value_or(EmptyValues));
    // The frequency axis runs over log10 of the frequency, e.g. 20 to 20000 Hz becomes 1.301 to
    // 4.301.
    wholeFrequencies_ = {std::log10(frequencies.min), std::log10(frequencies.max)};
    // The phase axis shows only when some curve has a third value.
    phase_.visible = ranges.third.has_value();

    CurveLines lines = LinesOf(curves);
    // Drawn points are copied from the old series before they are replaced, so DrawPoints can skip
    // series whose points did not change.
    KeepDrawnPoints(lines.values, values_);
    KeepDrawnPoints(lines.phases, phases_);
    values_ = std::move(lines.values);
    phases_ = std::move(lines.phases);
    curveEntries_.clear();
    for (qsizetype i = 0; i < values_.size(); ++i)
        curveEntries_.append({names.value(i), values_[i].pen});
    ShowLegend();
    // ShowWholeView ends in LayOut, which fits the legend and draws the new series.
    ShowWholeView();
}

void CurveChart::SetKeyNames(const QString &solid, const QString &dashed) {
    solidKeyName_ = solid;
    dashedKeyName_ = dashed;
    // The key texts can change the legend's height, so the chart is laid out again.
    ShowLegend();
    LayOut();
}

void CurveChart::SetAxisTitles(const QString &frequency, const QString &value,
                               const QString &phase) {
    frequency_.title = frequency;
    value_.title = value;
    phase_.title = phase;
    LayOut();
}

void CurveChart::SetNumberLocale(const QLocale &numbers) {
    setLocale(numbers);
    // New number formats change the labels' widths, so relabelling comes before the layout that
    // measures them.
    Relabel();
    LayOut();
}

void CurveChart::SetNote(const QString &note) {
    note_ = note;
    LayOut();
}

void CurveChart::SetTitle(const QString &title) {
    title_ = title;
    LayOut();
}

std::optional<ChartPosition> CurveChart::PositionAt(QPointF point) const {
    // Without a drawable layout the mapping cannot be used, and points outside the plot have no
    // curve position.
    if (!layout_.Drawable() || !layout_.plot.contains(point))
        return std::nullopt;
    const qor::PlotMapping mapping = layout_.Mapping();
    // x maps to log10 of the frequency, so an x that maps to 3.0 gives 1000 Hz. The same y is read
    // once against the value axis and once against the phase axis.
    ChartPosition position{std::pow(10.0, mapping.LogFrequencyAt(point.x())),
                           mapping.ValueAt(point.y(), value_.Range()), std::nullopt};
    if (phase_.visible)
        position.phase = mapping.ValueAt(point.y(), phase_.Range());
    return position;
}

qor::ValueRange CurveChart::Frequencies() const {
    // The axis stores log10, so both ends are raised back to hertz.
    return {std::pow(10.0, frequency_.min), std::pow(10.0, frequency_.max)};
}

void CurveChart::ShowRanges(const qor::PlotRanges &ranges) {
    // A frequency range without span is ignored like the other axes' empty ranges.
    if (ranges.logFrequency.max > ranges.logFrequency.min) {
        frequency_.min = ranges.logFrequency.min;
        frequency_.max = ranges.logFrequency.max;
    }
    SetRange(value_, ranges.value, &qor::NiceStep);
    SetRange(phase_, ranges.phase, &qor::PhaseStep);
    Relabel();
    LayOut();
}

void CurveChart::ZoomInto(QRectF rectangle) {
    // Only the part of the rectangle inside the plot counts. A drag wholly outside it, or one only
    // a line wide, changes nothing.
    const QRectF part = rectangle & layout_.plot;
    if (!layout_.Drawable() || part.width() <= 0.0 || part.height() <= 0.0)
        return;
    ShowRanges(layout_.Mapping().Within({part.left(), part.top(), part.width(), part.height()}));
}

void CurveChart::ShowWholeView() {
    frequency_.min = wholeFrequencies_.min;
    frequency_.max = wholeFrequencies_.max;
    SetScale(value_, wholeValues_);
    SetScale(phase_, WholeTurn);
    Relabel();
    LayOut();
}

void CurveChart::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Devices other than the raster engine, such as an SVG drawing, get the lines and texts
    // themselves rather than an image.
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        Paint(painter);
        return;
    }
    PictureContent content = Content();
    // The picture is null before the first paint. Afterwards it is painted again only when
    // anything it shows differs.
    if (picture_.isNull() || content != pictureContent_) {
        picture_ = Picture();
        pictureContent_ = std::move(content);
    }
    painter.drawImage(QPointF(), picture_);
}

void CurveChart::Paint(QPainter &painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    PaintAxes(painter, layout_, font());
    // Series need a drawable layout for their mapping; axes and legend are painted in any case.
    if (layout_.Drawable()) {
        PaintSeries(painter, values_, layout_.Mapping());
        PaintSeries(painter, phases_, layout_.Mapping());
    }
    legend_.Paint(painter);
}

bool CurveChart::PictureContent::operator==(const PictureContent &other) const {
    // Series compare by SameDrawing, so a change in data that is not drawn does not cause a
    // repaint.
    return layout == other.layout && SameDrawing(values, other.values) &&
           SameDrawing(phases, other.phases) && legend == other.legend &&
           legendArea == other.legendArea && font == other.font && background == other.background &&
           pixelRatio == other.pixelRatio;
}

CurveChart::PictureContent CurveChart::Content() const {
    return {layout_,
            values_,
            phases_,
            legend_.Entries(),
            legend_.Area(),
            font(),
            palette().color(backgroundRole()),
            devicePixelRatioF()};
}

QImage CurveChart::Picture() const {
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels. An 800 by 520 widget at ratio 1.5 gives 1200 by 780,
    // which drawImage shows at 800 by 520.
    QImage picture((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    // The image has no alpha channel, so it is filled with the widget's background first.
    picture.fill(palette().color(backgroundRole()));
    QPainter painter(&picture);
    Paint(painter);
    return picture;
}

void CurveChart::resizeEvent(QResizeEvent *event) {
    LayOut();
    QWidget::resizeEvent(event);
}

void CurveChart::changeEvent(QEvent *event) {
    // The legend measures its names in the widget font, so a font change must reach it before the
    // layout.
    if (event->type() == QEvent::FontChange) {
        legend_.SetFont(font());
        LayOut();
    }
    QWidget::changeEvent(event);
}

void CurveChart::ShowLegend() {
    const QList<LegendEntry> key{{solidKeyName_, KeyPen(Qt::SolidLine)},
                                 {dashedKeyName_, KeyPen(Qt::DashLine)}};
    // Without phase series only the solid key entry is shown.
    legend_.SetEntries(curveEntries_, phases_.isEmpty() ? key.first(1) : key);
}

void CurveChart::Relabel() {
    LabelFrequencies(frequency_, locale());
    LabelValues(value_, locale());
    LabelValues(phase_, locale());
}

void CurveChart::LayOut() {
    // The legend's width must be set first: its height depends on it, the chart layout needs that
    // height, and the legend's corner comes from the layout.
    legend_.SetWidth(LegendWidth(size()));
    layout_ =
        LayOutChart({frequency_, value_, phase_, title_, note_}, size(), font(), legend_.Height());
    legend_.SetTopLeft(layout_.legendCorner);
    DrawPoints();
    update();
}

CurveChart::DrawingView CurveChart::CurrentView(bool thin) const {
    // All unthinned views compare equal, so a resize without thinning never redraws the points of
    // unchanged series.
    if (!thin)
        return {};
    return {true, layout_.plot.size(), layout_.ranges};
}

// While the chart holds no more points than the plot area has pixel columns, every series draws
// all its points; beyond that each draws those that show at the resolution of the screen. A
// series whose curve and view stay keeps what it holds; a new curve's series holds nothing yet.
void CurveChart::DrawPoints() {
    // Columns are rounded up, so a plot 600.4 pixels wide has 601. With three curves of 300 points
    // each, 900 is more than 601 and the chart thins.
    const auto columns = static_cast<int>(std::ceil(layout_.plot.width()));
    const bool thin =
        layout_.Drawable() && PointCount(values_) + PointCount(phases_) > qsizetype{columns};
    const DrawingView view = CurrentView(thin);
    const bool sameView = drawnView_ == view;
    const qor::PlotMapping mapping = layout_.Mapping();
    const QList<ChartSeries *> all = AllSeries();
    for (qsizetype i = 0; i < all.size(); ++i) {
        ChartSeries &series = *all[i];
        // In an unchanged view, a series is skipped if it has no points or already holds drawn
        // points, such as those kept by KeepDrawnPoints. A new curve's series has none and is
        // drawn.
        if (sameView && (series.points.isEmpty() || !series.drawn.isEmpty()))
            continue;
        series.drawn = thin ? ThinnedPoints(series, mapping, columns) : series.points;
        // The index counts value series first, then phase series, in the order AllSeries lists
        // them.
        emit DrawnPointsReplaced(i);
    }
    drawnView_ = view;
}

// Pointers into the two lists hold only while neither list is resized or replaced.
QList<ChartSeries *> CurveChart::AllSeries() {
    QList<ChartSeries *> all;
    for (ChartSeries &series : values_)
        all.append(&series);
    for (ChartSeries &series : phases_)
        all.append(&series);
    return all;
}

} // namespace qorwin
