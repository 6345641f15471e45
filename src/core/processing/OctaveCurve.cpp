/*
 * Treats a curve as linear between points in octaves and averages it exactly over a window. The
 * constructor computes each whole segment's integral and width once into RangeSums. MeanAround
 * then only integrates the two partial end segments and sums the whole ones between them. Values
 * are integrated relative to reference_, as the dB themselves for Plain or as relative power for
 * Power, and the mean is turned back into a value.
 */
#include "core/processing/OctaveCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qor {
namespace {

// 10^(L/10) = exp(PowerPerDecibel * L).
const double PowerPerDecibel = std::log(10.0) / 10.0;

// The mean of exp over [0, d]: (exp(d) - 1) / d, 1 at d = 0.
double MeanOfExp(double d) {
    // expm1 keeps precision when d is small; 1 is the limit at d = 0.
    return d == 0.0 ? 1.0 : std::expm1(d) / d;
}

double ReferenceOf(const std::vector<double> &values, Averaging averaging) {
    // With Power the largest value makes every exponent 0 or below, so no power overflows.
    return averaging == Averaging::Power ? *std::ranges::max_element(values) : values.front();
}

// One term per segment, so a one-point curve gets none.
template <class Term> std::vector<double> SegmentTerms(std::size_t points, Term term) {
    std::vector<double> terms;
    for (std::size_t j = 0; j + 1 < points; ++j)
        terms.push_back(term(j));
    return terms;
}

} // namespace

// The lambdas run during construction and read octaves_, values_, averaging_ and reference_, so
// those members must stay declared before integrals_ and widths_.
OctaveCurve::OctaveCurve(std::vector<double> octaves, std::vector<double> values,
                         Averaging averaging)
    : octaves_(std::move(octaves)), values_(std::move(values)), averaging_(averaging),
      reference_(ReferenceOf(values_, averaging)),
      integrals_(SegmentTerms(
          octaves_.size(),
          [this](std::size_t j) { return SegmentIntegral(j, octaves_[j], octaves_[j + 1]); })),
      widths_(SegmentTerms(octaves_.size(),
                           [this](std::size_t j) { return octaves_[j + 1] - octaves_[j]; })) {}

double OctaveCurve::ValueAt(std::size_t j, double octave) const {
    // An end of the segment returns its stored value exactly instead of going through share.
    if (octave == octaves_[j])
        return values_[j];
    if (octave == octaves_[j + 1])
        return values_[j + 1];
    const double share = (octave - octaves_[j]) / (octaves_[j + 1] - octaves_[j]);
    return values_[j] + share * (values_[j + 1] - values_[j]);
}

double OctaveCurve::SegmentIntegral(std::size_t j, double low, double high) const {
    const double width = high - low;
    const double atLow = ValueAt(j, low) - reference_;
    const double atHigh = ValueAt(j, high) - reference_;
    // The trapezoid is exact for a linear function. For Power the integral of exp of a linear
    // function is width times exp at low times the mean of exp over the rise; a flat segment at
    // the reference gives exactly width.
    if (averaging_ == Averaging::Plain)
        return width * (atLow + (atHigh - atLow) / 2.0);
    return width * std::exp(PowerPerDecibel * atLow) *
           MeanOfExp(PowerPerDecibel * (atHigh - atLow));
}

// For octaves {0, 1, 2}: 1 gives upper_bound index 2 and segment 1; 2 gives index 3, clamped to
// segment 1; -1 gives index 0, raised to segment 0.
std::size_t OctaveCurve::SegmentOf(double octave) const {
    const auto above = std::ranges::upper_bound(octaves_, octave);
    const auto j = static_cast<std::size_t>(std::max<std::ptrdiff_t>(above - octaves_.begin(), 1));
    return std::min(j, octaves_.size() - 1) - 1;
}

double OctaveCurve::MeanAround(double octave, double halfWidth) const {
    const double low = std::max(octave - halfWidth, octaves_.front());
    const double high = std::min(octave + halfWidth, octaves_.back());
    if (octaves_.size() == 1)
        return values_.front();
    // A window of zero width, for example one narrowed to a point by LevelShift, returns the
    // linear value at the octave.
    if (!(high > low))
        return ValueAt(SegmentOf(octave), octave);
    const std::size_t first = SegmentOf(low);
    const std::size_t last = SegmentOf(high);
    double integral = 0.0;
    double width = 0.0;
    if (first == last) {
        integral = SegmentIntegral(first, low, high);
        width = high - low;
    } else {
        // The partial first and last segments are integrated here, and the whole segments between
        // them come from the precomputed sums.
        integral = SegmentIntegral(first, low, octaves_[first + 1]) +
                   integrals_.Sum(first + 1, last) + SegmentIntegral(last, octaves_[last], high);
        width =
            (octaves_[first + 1] - low) + widths_.Sum(first + 1, last) + (high - octaves_[last]);
    }
    const double mean = integral / width;
    if (averaging_ == Averaging::Plain)
        return reference_ + mean;
    // For a constant curve equal to the reference the mean is 1 and its log is 0, so the value
    // comes back exactly.
    return reference_ + std::log(mean) / PowerPerDecibel;
}

} // namespace qor
