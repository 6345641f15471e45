#pragma once
// A curve given at points as a function of log2 f (octaves), linear between neighbouring points,
// and its mean over a window of octaves: the exact integral divided by the window's width.
#include "core/processing/RangeSums.h"

#include <vector>

namespace qor {

// How values are averaged: as power (levels in dB: 10 * log10 of the mean of 10^(L/10), the
// power integrated exactly as the exponential of a linear function) or as they are (impedance
// magnitudes, unwrapped phases).
enum class Averaging { Power, Plain };

class OctaveCurve {
  public:
    // The octaves must rise; values one per octave; at least one point.
    OctaveCurve(std::vector<double> octaves, std::vector<double> values, Averaging averaging);

    // The mean over [octave - halfWidth, octave + halfWidth], a window that must lie within the
    // curve's ends. A curve that is constant over the window gives its value exactly.
    double MeanAround(double octave, double halfWidth) const;

    double FirstOctave() const { return octaves_.front(); }
    double LastOctave() const { return octaves_.back(); }

  private:
    // The integral over [low, high] within the segment from point j to point j + 1 of the
    // averaged quantity, taken relative to the reference value.
    double SegmentIntegral(std::size_t j, double low, double high) const;
    double ValueAt(std::size_t j, double octave) const;
    // The segment that holds the octave: j with octaves_[j] <= octave < octaves_[j + 1], the
    // last segment for the last point.
    std::size_t SegmentOf(double octave) const;

    std::vector<double> octaves_;
    std::vector<double> values_;
    Averaging averaging_;
    double reference_;    // Power: the highest value, so that no power overflows; Plain: the first
    RangeSums integrals_; // over each whole segment
    RangeSums widths_;    // of each whole segment, summed as the integrals are
};

} // namespace qor
