#include "core/numbers/TieRounding.h"

#include "core/numbers/NumberConversion.h"
#include "core/numbers/PowersOfTen.h"
#include "core/numbers/ShortNumberRounding.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace qor {
namespace {

// Why a comparison decides the tie. Let T be the text's value, 10^(E-1) <= T < 10^E, written
// with at most 19 digits, and u = 10^(E-18), one unit of the 18th digit. T is a multiple of u
// whose 18th digit is 0. The 18-digit form G of the nearest double D is the multiple of u
// nearest to D, ties to an even 18th digit. So G >= T, and the tie rounds up, exactly when
// D >= T - u/2; otherwise G <= T - u, whose digits after the kept ones are 4 and nines.
//
// In units of 10^(E-19), T - u/2 is the whole number A = S x 10^(19 - count) - 5 < 10^19 for
// the significand S of `count` digits, and D = M x 2^q with a 53-bit M. With p = 19 - E,
// D >= T - u/2 is M x 5^p x 2^(q + p) >= A. For E from -8 to 15, p lies from 4 to 27, so
// M x 5^p < 2^116; and since D is within 2^-53 D of T, M x 5^p x 2^(q + p) is about A
// (10^18 to 10^19), so q + p lies from about -56 to 3 and either side shifted still fits
// 128 bits.
constexpr int LowestExponent = -8;
constexpr int HighestExponent = 15;
constexpr int UnitDigits = 19; // A counts units of the 19th digit

__extension__ using Wide = unsigned __int128;

constexpr std::array<std::uint64_t, UnitDigits - LowestExponent + 1> PowersOfFive = [] {
    std::array<std::uint64_t, UnitDigits - LowestExponent + 1> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t &entry : powers) {
        entry = power;
        power *= 5;
    }
    return powers;
}();

constexpr int MantissaBits = 52;
constexpr int ExponentBias = 1075; // the bias plus the 52 bits of the mantissa

// True when the normal double `magnitude` is at least A x 10^-p.
bool AtLeast(double magnitude, std::uint64_t units, int p) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << MantissaBits) - 1)) | (std::uint64_t{1} << MantissaBits);
    const int shift = static_cast<int>(bits >> MantissaBits) - ExponentBias + p;
    Wide scaled = Wide{mantissa} * PowersOfFive[static_cast<std::size_t>(p)];
    Wide bound = units;
    if (shift >= 0)
        scaled <<= shift;
    else
        bound <<= -shift;
    return scaled >= bound;
}

// The numbers whose tie the comparison decides.
bool IsDecidable(const ScannedNumber &number) {
    return number.count != 0 && IsShortNumber(number) && number.exponent >= LowestExponent &&
           number.exponent <= HighestExponent;
}

} // namespace

std::optional<bool> TieGoesUp(const ScannedNumber &number) noexcept {
    if (!IsDecidable(number))
        return std::nullopt;
    const double nearest = std::fabs(ConvertNumber(number).value);
    const std::uint64_t halfUnitBelow =
        number.significand * PowerOfTen(UnitDigits - number.count) - 5;
    return AtLeast(nearest, halfUnitBelow, UnitDigits - static_cast<int>(number.exponent));
}

std::optional<RoundedValue> RoundShortTie(const ScannedNumber &number, int decimals) noexcept {
    if (!IsDecidable(number))
        return std::nullopt;
    const auto exponent = static_cast<int>(number.exponent);
    const int kept = KeptDigits(exponent, decimals);
    std::uint64_t keptDigits = number.significand;
    if (kept < 0 || number.count <= kept ||
        DropDigits(keptDigits, number.count - kept) != Rest::Half)
        return std::nullopt;
    return FinishRounding(static_cast<std::uint32_t>(keptDigits), kept, *TieGoesUp(number),
                          exponent, number.negative);
}

} // namespace qor
