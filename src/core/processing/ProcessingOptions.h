#pragma once
// The processing options that lie between the data list and every output: curve choice, range,
// level offset, polarity, fractional-octave smoothing, minimum phase and resampling. All off by default; with
// every option off the outputs are those of the data list itself.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace qor {

// What the second value of a data line is: a level in dB or an impedance magnitude in ohms.
enum class ValueKind { Level, Impedance };

// The smoothing widths on offer, as N of 1/N octave.
inline constexpr std::array<int, 7> SmoothingFractions{1, 2, 3, 6, 12, 24, 48};
// Resampling takes 1 to this many points per octave.
inline constexpr int MaxPointsPerOctave = 96;

struct ProcessingOptions {
    // The chosen curves by their numbers as in the markers ("V3" is 3), rising; empty: all.
    std::vector<int> curves{};
    std::optional<double> from{};         // Hz: keep the points with from <= f
    std::optional<double> to{};           // Hz: keep the points with f <= to
    std::optional<double> offset{};       // dB added to every level
    bool invert = false;                  // 180 degrees added to every phase
    std::optional<int> smoothing{};       // N of 1/N octave, one of SmoothingFractions
    bool minimumPhase = false;            // each level's phase made the minimum phase
    std::optional<int> pointsPerOctave{}; // 1 to MaxPointsPerOctave

    bool AnyOn() const {
        return !curves.empty() || from || to || offset || invert || smoothing || minimumPhase ||
               pointsPerOctave;
    }
    // Whether the curves are worked on a logarithmic frequency axis, which leaves out the
    // points at 0 Hz or below.
    bool OnALogAxis() const { return smoothing || minimumPhase || pointsPerOctave; }
    bool operator==(const ProcessingOptions &) const = default;
};

// The kind the data's units text names: impedance when it names "Ohm", a level when it names
// "dB"; `otherwise` (the output format's kind) when it names neither.
inline ValueKind ValueKindOfUnits(std::string_view unitsText,
                                  ValueKind otherwise = ValueKind::Level) {
    if (unitsText.find("Ohm") != std::string_view::npos)
        return ValueKind::Impedance;
    if (unitsText.find("dB") != std::string_view::npos)
        return ValueKind::Level;
    return otherwise;
}

} // namespace qor
