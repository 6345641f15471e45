#include "export/CurveChart.h"

#include "core/Cp1252.h"
#include "core/CurveAxes.h"

#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QValueAxis>

#include <array>
#include <cmath>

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

// Plain numbers as labels: the decades up to 100000 without an exponent, 85.5 rather than 85.50.
const QString FrequencyLabelFormat = QStringLiteral("%g");
const QString ValueLabelFormat = QStringLiteral("%g");

QList<QPointF> ValuePoints(const qor::Curve &curve) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve.points.size()));
    for (const qor::CurvePoint &point : curve.points)
        points.append(QPointF(point.frequency, point.value));
    return points;
}

QList<QPointF> PhasePoints(const qor::Curve &curve) {
    QList<QPointF> points;
    for (const qor::CurvePoint &point : curve.points)
        if (point.third)
            points.append(QPointF(point.frequency, *point.third));
    return points;
}

void SetScale(QValueAxis *axis, const qor::AxisScale &scale) {
    axis->setRange(scale.min, scale.max);
    axis->setTickCount(scale.tickCount);
}

// The value at `share` (0 to 1) of the way from low to high, on a linear or a logarithmic scale.
double Between(double low, double high, double share, bool logarithmic) {
    if (logarithmic)
        return std::exp(std::log(low) + share * (std::log(high) - std::log(low)));
    return low + share * (high - low);
}

} // namespace

CurveChart::CurveChart()
    : frequencyAxis_(new QLogValueAxis), valueAxis_(new QValueAxis), phaseAxis_(new QValueAxis) {
    frequencyAxis_->setBase(10.0);
    frequencyAxis_->setLabelFormat(FrequencyLabelFormat);
    frequencyAxis_->setMinorTickCount(-1);
    valueAxis_->setLabelFormat(ValueLabelFormat);
    phaseAxis_->setLabelFormat(ValueLabelFormat);
    addAxis(frequencyAxis_, Qt::AlignBottom);
    addAxis(valueAxis_, Qt::AlignLeft);
    addAxis(phaseAxis_, Qt::AlignRight);
    legend()->setAlignment(Qt::AlignBottom);
    setCurves({}, {});
}

void CurveChart::setCurves(const std::vector<qor::Curve> &curves, const QString &curveName) {
    removeAllSeries();
    valueSeries_.clear();
    phaseSeries_.clear();
    zoomReset();
    setRanges(curves);
    std::vector<SeriesPoints> filling;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const bool last = i + 1 == curves.size();
        QString name = QString::fromStdString(qor::Cp1252ToUtf8(curves[i].marker));
        if (last && !curveName.isEmpty())
            name = name.isEmpty() ? curveName : name + QLatin1Char(' ') + curveName;
        addCurve(curves[i], name, CurveColours[i % CurveColours.size()], filling);
    }
    // The series get their points once the axes, the legend and so the plot area have their final
    // size: each series then maps and outlines its points once instead of at every change.
    layout()->activate();
    for (const SeriesPoints &series : filling)
        series.series->replace(series.points);
}

void CurveChart::setAxisTitles(const QString &frequency, const QString &value,
                               const QString &phase) {
    frequencyAxis_->setTitleText(frequency);
    valueAxis_->setTitleText(value);
    phaseAxis_->setTitleText(phase);
}

std::optional<ChartPosition> CurveChart::positionAt(QPointF point) const {
    const QRectF area = plotArea();
    if (!area.contains(point) || area.width() <= 0.0 || area.height() <= 0.0)
        return std::nullopt;
    const double across = (point.x() - area.left()) / area.width();
    const double up = (area.bottom() - point.y()) / area.height();
    ChartPosition position{Between(frequencyAxis_->min(), frequencyAxis_->max(), across, true),
                           Between(valueAxis_->min(), valueAxis_->max(), up, false), std::nullopt};
    if (phaseAxis_->isVisible())
        position.phase = Between(phaseAxis_->min(), phaseAxis_->max(), up, false);
    return position;
}

void CurveChart::addCurve(const qor::Curve &curve, const QString &name, const QColor &colour,
                          std::vector<SeriesPoints> &filling) {
    QPen pen(colour, LineWidth);
    QLineSeries *values = addSeries(name, valueAxis_, pen);
    valueSeries_.append(values);
    filling.push_back({values, ValuePoints(curve)});
    QList<QPointF> phases = PhasePoints(curve);
    if (phases.isEmpty())
        return;
    pen.setStyle(Qt::DashLine);
    QLineSeries *phase = addSeries(name, phaseAxis_, pen);
    for (QLegendMarker *marker : legend()->markers(phase))
        marker->setVisible(false);
    phaseSeries_.append(phase);
    filling.push_back({phase, std::move(phases)});
}

QLineSeries *CurveChart::addSeries(const QString &name, QValueAxis *axis, const QPen &pen) {
    auto *series = new QLineSeries;
    series->setName(name);
    series->setPen(pen);
    QChart::addSeries(series);
    series->attachAxis(frequencyAxis_);
    series->attachAxis(axis);
    return series;
}

void CurveChart::setRanges(const std::vector<qor::Curve> &curves) {
    const qor::CurveRanges ranges = qor::RangesOf(curves);
    const qor::ValueRange frequencies =
        qor::FrequencyRange(ranges.frequency.value_or(EmptyFrequencies));
    frequencyAxis_->setRange(frequencies.min, frequencies.max);
    SetScale(valueAxis_, qor::NiceScale(ranges.value.value_or(EmptyValues)));
    phaseAxis_->setVisible(ranges.third.has_value());
    if (ranges.third)
        SetScale(phaseAxis_, qor::NiceScale(*ranges.third));
}

} // namespace qorwin
