// The exact decision of ties against the rounding of the nearest double's 18 digits, on
// generated texts that end in a tie at the rounding position and on texts just beside one.
#include "core/numbers/TieRounding.h"
#include "core/numbers/FormatNumber.h"
#include "core/numbers/NumberRounding.h"
#include "core/numbers/NumberScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>

namespace qor {
namespace {

std::string Described(const RoundedValue &r) {
    return (r.negative ? "-" : "") + std::to_string(r.digits) + " (" + std::to_string(r.count) +
           " digits) E" + std::to_string(r.exponent);
}

// The rounding of the plain path: the text converted to the nearest double, then rounded on the
// double's 18 significant digits.
RoundedValue PlainRounding(const std::string &text, int decimals) {
    return RoundToPrecision(ParseNumber(text, '.'), decimals);
}

// A text that ends in a tie for `decimals` decimals, and the digits before the tie.
struct Tie {
    std::string text;
    int decimals;
    int exponent;
    std::uint32_t kept;
};

class TieTexts {
  public:
    explicit TieTexts(std::uint32_t seed) : random_(seed) {}

    // 0.d1 d2 ... e E: the digits that the rounding keeps, "5" and zeros, at most 15
    // significant digits, positive or negative.
    Tie Next() {
        Tie tie{};
        tie.decimals = Uniform(1, 6);
        tie.exponent = Uniform(std::max(-8, -tie.decimals), 15);
        const int kept = KeptDigits(tie.exponent, tie.decimals);
        std::string digits;
        for (int i = 0; i < kept; ++i) {
            const int digit = i == 0 ? Uniform(1, 9) : Uniform(0, 9);
            digits += static_cast<char>('0' + digit);
            tie.kept = tie.kept * 10 + static_cast<std::uint32_t>(digit);
        }
        digits += "5" + std::string(static_cast<std::size_t>(Uniform(0, 14 - kept)), '0');
        tie.text =
            (Uniform(0, 1) == 1 ? "-0." : "0.") + digits + "e" + std::to_string(tie.exponent);
        return tie;
    }

  private:
    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    std::mt19937 random_;
};

TEST(TieRounding, TiesRoundAsTheNearestDoublesDigitsDo) {
    TieTexts ties(20261217);
    int up = 0;
    int down = 0;
    for (int i = 0; i < 200000; ++i) {
        const Tie tie = ties.Next();
        const std::optional<ScannedNumber> number = ScanNumber(tie.text, PointOrComma);
        ASSERT_TRUE(number) << tie.text;
        const std::optional<RoundedValue> rounded = RoundShortTie(*number, tie.decimals);
        ASSERT_TRUE(rounded) << tie.text;
        ASSERT_EQ(Described(*rounded), Described(PlainRounding(tie.text, tie.decimals)))
            << tie.text << " with " << tie.decimals << " decimals";
        const RoundedValue roundedDown =
            FinishRounding(tie.kept, KeptDigits(tie.exponent, tie.decimals), false, tie.exponent,
                           number->negative);
        (Described(*rounded) == Described(roundedDown) ? down : up)++;
    }
    EXPECT_GT(up, 20000);
    EXPECT_GT(down, 20000);
}

// Only ties are taken, and only within the exponents where the comparison is exact.
TEST(TieRounding, LeavesEveryOtherTextToTheOtherRoundings) {
    for (const auto &[text, decimals] :
         std::initializer_list<std::pair<const char *, int>>{{"123.454", 4},
                                                             {"123.456", 4},
                                                             {"123.4550001", 4},
                                                             {"123.4549999", 4},
                                                             {"123.45", 4},
                                                             {"0", 4},
                                                             {"5e-10", 9},
                                                             {"1.5e15", 4},
                                                             {"1.234567890123455", 4}}) {
        const std::optional<ScannedNumber> number = ScanNumber(text, PointOrComma);
        ASSERT_TRUE(number) << text;
        EXPECT_FALSE(RoundShortTie(*number, decimals)) << text;
    }
}

} // namespace
} // namespace qor
