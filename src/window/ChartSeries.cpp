#include "window/ChartSeries.h"

#include "core/processing/Phase.h"
#include "view/DrawnPoints.h"
#include "window/VectorState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace qorwin {
namespace {

// One colour per curve, taken in turn; well apart from each other on a white background.
const std::array<QColor, 8> CurveColours{QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28),
                                         QColor(0x2c, 0xa0, 0x2c), QColor(0xff, 0x7f, 0x0e),
                                         QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                         QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf)};
const QColor KeyColour = Qt::darkGray;
// Pens of one pixel go to the raster engine's fast line drawer, dashed ones too; wider dashed
// pens are outlined dash by dash, many times slower for curves of thousands of points.
constexpr qreal LineWidth = 1.0;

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

} // namespace

CurveLines LinesOf(const std::vector<qor::Curve> &curves) {
    // Qt's string conversions before leave the processor slow for the log10 of every point.
    ClearUpperVectorState();
    CurveLines lines;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        QPen pen(CurveColours[i % CurveColours.size()], LineWidth);
        QList<QPointF> points = ValuePoints(curves[i]);
        const std::vector<QList<QPointF>> runs = PhaseRuns(curves[i], points);
        lines.values.append({pen, false, std::move(points), {}});
        pen.setStyle(Qt::DashLine);
        for (const QList<QPointF> &run : runs)
            lines.phases.append({pen, true, run, {}});
    }
    return lines;
}

QPen KeyPen(Qt::PenStyle style) {
    return QPen(KeyColour, LineWidth, style);
}

QList<QPointF> InHertz(const QList<QPointF> &points) {
    QList<QPointF> inHertz;
    inHertz.reserve(points.size());
    for (const QPointF &point : points)
        inHertz.append(QPointF(std::pow(10.0, point.x()), point.y()));
    return inHertz;
}

bool SamePoints(const QList<QPointF> &some, const QList<QPointF> &others) {
    return some.size() == others.size() &&
           (some.constData() == others.constData() ||
            std::equal(some.begin(), some.end(), others.begin(), [](QPointF one, QPointF other) {
                return one.x() == other.x() && one.y() == other.y();
            }));
}

bool SameDrawing(const QList<ChartSeries> &some, const QList<ChartSeries> &others) {
    return some.size() == others.size() &&
           std::equal(some.begin(), some.end(), others.begin(),
                      [](const ChartSeries &one, const ChartSeries &other) {
                          return one.pen == other.pen && one.phase == other.phase &&
                                 SamePoints(one.drawn, other.drawn);
                      });
}

QList<QPointF> ThinnedPoints(const ChartSeries &series, const qor::PlotMapping &mapping,
                             int columns) {
    const qor::ValueRange axis = series.phase ? mapping.ranges.phase : mapping.ranges.value;
    std::vector<qor::PixelPoint> pixels;
    pixels.reserve(static_cast<std::size_t>(series.points.size()));
    for (const QPointF &point : series.points)
        pixels.push_back({mapping.X(point.x()) - mapping.area.left, mapping.Y(point.y(), axis)});
    QList<QPointF> drawn;
    for (const std::size_t index : qor::DrawnPoints(pixels, columns))
        drawn.append(series.points[static_cast<qsizetype>(index)]);
    return drawn;
}

} // namespace qorwin
