#pragma once
// Phase angles in degrees: wrapped into one turn, or made continuous along a curve.
#include <cmath>

namespace qor {

inline constexpr double HalfTurn = 180.0;
inline constexpr double FullTurn = 360.0;

// The angle brought into (-180, 180] by whole turns, exactly: the remainder of a division by
// 360 is exact, and so is one turn added to or taken from it.
inline double WrappedPhase(double degrees) {
    const double turn = std::fmod(degrees, FullTurn); // in (-360, 360)
    if (turn > HalfTurn)
        return turn - FullTurn;
    if (turn <= -HalfTurn)
        return turn + FullTurn;
    return turn;
}

// The angle that continues `previousUnwrapped` by the wrapped step from `previous` to `phase`.
inline double UnwrappedPhase(double previousUnwrapped, double previous, double phase) {
    return previousUnwrapped + WrappedPhase(phase - previous);
}

} // namespace qor
