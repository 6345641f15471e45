#pragma once
// The powers of ten that the roundings scale whole numbers of digits by: one table for all.
#include <array>
#include <cstddef>
#include <cstdint>

namespace qor {

// 10^0 to 10^19, every power of ten that 64 bits hold.
inline constexpr std::array<std::uint64_t, 20> PowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t &entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// 10^n for n from 0 to 19.
constexpr std::uint64_t PowerOfTen(int n) {
    return PowersOfTen[static_cast<std::size_t>(n)];
}

} // namespace qor
