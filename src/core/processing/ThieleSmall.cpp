/*
 * Finds a driver's resonance on an impedance curve and derives its Thiele-Small parameters.
 * PeakIndex picks the peak and ParabolaTop refines it to fs and Zmax. Re comes from the caller or
 * from the lowest magnitude below fs. The two crossing searches then walk outward from the peak to
 * find f1 and f2. Each failure throws a ProcessingError carrying the language's message, passed
 * through Utf8ToCp1252.
 */
#include "core/processing/ThieleSmall.h"

#include "core/Cp1252.h"
#include "core/Errors.h"

#include <algorithm>
#include <cmath>

namespace qor {
namespace {

[[noreturn]] void Fail(std::string_view text) {
    throw ProcessingError(Utf8ToCp1252(text));
}

// The index of the highest point that rises above the one before it and is not below the one
// after it; nullopt when there is none.
std::optional<std::size_t> PeakIndex(const std::vector<CurvePoint> &points) {
    std::optional<std::size_t> peak;
    // The end points are never candidates, since each needs a neighbour on both sides. The strict
    // '>' to the left and '>=' to the right pick the first point of a flat top, and among equal
    // maxima the lowest frequency wins.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const bool localMaximum = points[i].value > points[i - 1].value &&
                                  points[i].value >= points[i + 1].value &&
                                  points[i].frequency > points[i - 1].frequency &&
                                  points[i + 1].frequency > points[i].frequency;
        if (localMaximum && (!peak || points[i].value > points[*peak].value))
            peak = i;
    }
    return peak;
}

struct Top {
    double frequency;
    double value;
};

// The top of the parabola in ln f through the peak and its two neighbours.
Top ParabolaTop(const std::vector<CurvePoint> &points, std::size_t peak) {
    const double x0 = std::log(points[peak - 1].frequency);
    const double x1 = std::log(points[peak].frequency);
    const double x2 = std::log(points[peak + 1].frequency);
    const double y0 = points[peak - 1].value;
    const double y1 = points[peak].value;
    const double y2 = points[peak + 1].value;
    const double d1 = (y1 - y0) / (x1 - x0);
    const double d2 = (y2 - y1) / (x2 - x1);
    // Newton divided differences: curvature is the parabola's x² coefficient. When it is not
    // negative, or is NaN, there is no top, and the peak point is used as it stands.
    const double curvature = (d2 - d1) / (x2 - x0);
    if (!(curvature < 0.0))
        return {points[peak].frequency, y1};
    const double x = (x0 + x1) / 2.0 - d1 / (2.0 * curvature);
    return {std::exp(x), y0 + d1 * (x - x0) + curvature * (x - x0) * (x - x1)};
}

// The frequency between points a and b where the magnitude is `level`, linear in ln f.
double CrossingBetween(const CurvePoint &a, const CurvePoint &b, double level) {
    const double share = (level - a.value) / (b.value - a.value);
    const double x =
        std::log(a.frequency) + share * (std::log(b.frequency) - std::log(a.frequency));
    return std::exp(x);
}

std::optional<double> CrossingBelow(const std::vector<CurvePoint> &points, std::size_t peak,
                                    double level) {
    // Walks down from the peak to the first pair where the magnitude rises through the level;
    // magnitudes 8 and 12 around level 10 give share 0.5, the geometric mean of their frequencies.
    for (std::size_t j = peak; j > 0; --j)
        if (points[j - 1].value < level && level <= points[j].value)
            return CrossingBetween(points[j - 1], points[j], level);
    return std::nullopt;
}

std::optional<double> CrossingAbove(const std::vector<CurvePoint> &points, std::size_t peak,
                                    double level) {
    for (std::size_t j = peak; j + 1 < points.size(); ++j)
        if (points[j + 1].value < level && level <= points[j].value)
            return CrossingBetween(points[j], points[j + 1], level);
    return std::nullopt;
}

// Only points below fs count, so magnitudes above the resonance are left out; the start value is
// the first point's.
double SmallestBelow(const std::vector<CurvePoint> &points, double frequency) {
    double smallest = points.front().value;
    for (const CurvePoint &point : points)
        if (point.frequency < frequency)
            smallest = std::min(smallest, point.value);
    return smallest;
}

} // namespace

ThieleSmallParameters ThieleSmallOf(const std::vector<CurvePoint> &impedance,
                                    std::optional<double> re, Language language) {
    const MessageTexts &texts = MessagesFor(language);
    const std::optional<std::size_t> peak = PeakIndex(impedance);
    if (!peak)
        Fail(texts.noImpedancePeak);
    const Top top = ParabolaTop(impedance, *peak);
    ThieleSmallParameters parameters{};
    parameters.fs = top.frequency;
    parameters.zmax = top.value;
    parameters.reEstimated = !re;
    parameters.re = re ? *re : SmallestBelow(impedance, top.frequency);
    // The negated form also rejects NaN; r0 must exceed 1, or Qes = Qms / (r0 - 1) has no finite
    // positive value.
    if (!(parameters.re > 0.0 && parameters.re < parameters.zmax))
        Fail(texts.reNotBelowPeak);
    parameters.r0 = parameters.zmax / parameters.re;
    // Re 6 and Zmax 54 give r0 9 and a level of 6 * 3 = 18 Ohm, the geometric mean of Re and Zmax.
    const double level = parameters.re * std::sqrt(parameters.r0);
    const std::optional<double> f1 = CrossingBelow(impedance, *peak, level);
    const std::optional<double> f2 = CrossingAbove(impedance, *peak, level);
    if (!f1 || !f2)
        Fail(texts.noImpedanceBandwidth);
    parameters.f1 = *f1;
    parameters.f2 = *f2;
    // Continuing: fs 40 Hz, f1 30 and f2 50 give Qms 40 * 3 / 20 = 6, Qes 6 / 8 = 0.75 and Qts 4.5
    // / 6.75 ≈ 0.667.
    parameters.qms = parameters.fs * std::sqrt(parameters.r0) / (parameters.f2 - parameters.f1);
    parameters.qes = parameters.qms / (parameters.r0 - 1.0);
    parameters.qts = parameters.qms * parameters.qes / (parameters.qms + parameters.qes);
    return parameters;
}

} // namespace qor
