/*
 * Merges a near-field and a far-field level curve into one at a crossover frequency. MergeNearFar
 * first checks that both curves rise and reach the crossover, then can add the baffle step to NEAR
 * (WithBaffleStep). LevelShift takes the mean of FAR minus NEAR in a window around the crossover,
 * using OctaveCurve with plain averaging of dB. PhaseAt reads each curve's unwrapped phase at the
 * crossover to find one constant turn. Shifted NEAR points below the crossover are followed by the
 * unchanged FAR points from the crossover up.
 */
#include "core/processing/NearFarMerge.h"

#include "core/Cp1252.h"
#include "core/Errors.h"
#include "core/processing/BaffleStep.h"
#include "core/processing/OctaveCurve.h"
#include "core/processing/Phase.h"
#include "core/processing/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace qor {
namespace {

// Half the width of the window of the level shift: 1/3 octave in all.
constexpr double ShiftHalfWidth = 1.0 / 6.0;

[[noreturn]] void Fail(std::string_view text) {
    throw ProcessingError(Utf8ToCp1252(text));
}

// Equal or NaN neighbouring frequencies also fail the test, since it asks for b above a rather
// than for b not below a; an empty or one-point list counts as rising.
bool Rises(const std::vector<CurvePoint> &points) {
    return std::ranges::adjacent_find(points, [](const CurvePoint &a, const CurvePoint &b) {
               return !(b.frequency > a.frequency);
           }) == points.end();
}

// An empty curve never reaches, which the front() and back() calls in LevelShift depend on.
bool Reaches(const std::vector<CurvePoint> &points, double frequency) {
    return !points.empty() && points.front().frequency <= frequency &&
           frequency <= points.back().frequency;
}

std::vector<double> OctavesOf(const std::vector<CurvePoint> &points) {
    std::vector<double> octaves;
    for (const CurvePoint &point : points)
        octaves.push_back(std::log2(point.frequency));
    return octaves;
}

OctaveCurve LevelCurve(const std::vector<CurvePoint> &points) {
    std::vector<double> levels;
    for (const CurvePoint &point : points)
        levels.push_back(point.value);
    return OctaveCurve(OctavesOf(points), levels, Averaging::Plain);
}

// The unwrapped phase at the octave, linear in log f between the points that have one; nullopt
// when none has.
std::optional<double> PhaseAt(const std::vector<CurvePoint> &points, double octave) {
    // Only points that have a phase go into the curve. With a half-width of 0, MeanAround returns
    // the linear value at the octave, and outside the phase points it extends the nearest end
    // segment.
    const std::vector<std::optional<double>> unwrapped = UnwrappedPhases(points);
    std::vector<double> octaves;
    std::vector<double> phases;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (unwrapped[i]) {
            octaves.push_back(std::log2(points[i].frequency));
            phases.push_back(*unwrapped[i]);
        }
    }
    if (phases.empty())
        return std::nullopt;
    return OctaveCurve(octaves, phases, Averaging::Plain).MeanAround(octave, 0.0);
}

// The points are taken by value so the caller's NEAR stays as given; a point without a phase gets
// only the level.
std::vector<CurvePoint> WithBaffleStep(std::vector<CurvePoint> points, double width) {
    const BaffleStep step(width);
    for (CurvePoint &point : points) {
        point.value += step.LevelDecibels(point.frequency);
        if (point.third)
            point.third = *point.third + step.PhaseDegrees(point.frequency);
    }
    return points;
}

double LevelShift(const std::vector<CurvePoint> &nearField, const std::vector<CurvePoint> &farField,
                  double octave) {
    // Reaches guarantees every distance is 0 or more. For a crossover of 200 Hz with NEAR ending
    // at 220 Hz, log2(220/200) = 0.1375 narrows the window below 1/6. A crossover at an end gives
    // 0, and the shift is then the level difference at that frequency.
    const double halfWidth =
        std::min({ShiftHalfWidth, octave - std::log2(nearField.front().frequency),
                  std::log2(nearField.back().frequency) - octave,
                  octave - std::log2(farField.front().frequency),
                  std::log2(farField.back().frequency) - octave});
    return LevelCurve(farField).MeanAround(octave, halfWidth) -
           LevelCurve(nearField).MeanAround(octave, halfWidth);
}

} // namespace

MergedCurve MergeNearFar(const std::vector<CurvePoint> &nearField,
                         const std::vector<CurvePoint> &farField, const NearFarSettings &settings,
                         Language language) {
    const MessageTexts &texts = MessagesFor(language);
    if (!Rises(nearField) || !Rises(farField))
        Fail(texts.mergeNeedsRisingFrequencies);
    if (!Reaches(nearField, settings.crossover) || !Reaches(farField, settings.crossover))
        Fail(texts.crossoverOutsideCurves);
    const std::vector<CurvePoint> nearPoints =
        settings.baffleWidth ? WithBaffleStep(nearField, *settings.baffleWidth) : nearField;
    const double octave = std::log2(settings.crossover);
    // phaseTurn starts at 0, so it stays 0 unless both curves have some phase.
    MergedCurve merged{{}, LevelShift(nearPoints, farField, octave), 0.0};
    const std::optional<double> nearPhase = PhaseAt(nearPoints, octave);
    const std::optional<double> farPhase = PhaseAt(farField, octave);
    // For example FAR at 30 and NEAR at -170 differ by 200, which wraps to -160.
    if (nearPhase && farPhase)
        merged.phaseTurn = WrappedPhase(*farPhase - *nearPhase);
    // The break relies on the rising check above. A NEAR point exactly at the crossover is left
    // out while FAR keeps its own, so that frequency appears once.
    for (const CurvePoint &point : nearPoints) {
        if (point.frequency >= settings.crossover)
            break;
        std::optional<double> phase;
        if (point.third)
            phase = WrappedPhase(*point.third + merged.phaseTurn);
        merged.points.push_back({point.frequency, point.value + merged.levelShift, phase});
    }
    for (const CurvePoint &point : farField)
        if (point.frequency >= settings.crossover)
            merged.points.push_back(point);
    return merged;
}

} // namespace qor
