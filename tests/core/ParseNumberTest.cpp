/*
 * Tests ParseNumber(text, separator) in three groups. Valid texts must give exactly the nearest
 * double and never a negative zero. Broken texts must throw InvalidNumberError with a message that
 * quotes the text. Texts past the double range but within the conversion must throw OverflowError.
 * The cases cover blanks, signs, a lone mark, exponents without digits, denormals and long digit
 * strings where the rounding depends on every digit.
 */
#include "core/Errors.h"
#include "core/numbers/FormatNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace qor {
namespace {

struct ValidCase {
    std::string text;
    char separator;
    double expected;
};

// Lets gtest show a failing case by its text and separator.
void PrintTo(const ValidCase &c, std::ostream *os) {
    *os << '"' << c.text << "\" '" << c.separator << "'";
}

class ParseNumberValid : public testing::TestWithParam<ValidCase> {};

TEST_P(ParseNumberValid, GivesTheNearestDouble) {
    const ValidCase &c = GetParam();
    const double value = ParseNumber(c.text, c.separator);
    EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
    // "-0.000", "-.", "-0E5" and a negative text that rounds to zero must all yield positive zero.
    EXPECT_FALSE(std::signbit(value) && value == 0.0) << "negative zero for \"" << c.text << '"';
}

// 900 zeros put the deciding digits far beyond a double's precision. For example, "0." + ManyZeros
// + "1E900" is 10^-901 scaled by 10^900, which is 0.1.
const std::string ManyZeros(900, '0');

// Only spaces are trimmed. With ';' as the separator the point still reads as the mark, and an
// exponent letter with no digits leaves the value unscaled. "2.4703282292062328E-324" lies just
// above half of the smallest denormal and rounds up to it, while the negative text just below that
// half rounds to zero.
INSTANTIATE_TEST_SUITE_P(
    Pieces, ParseNumberValid,
    testing::Values(
        ValidCase{"1.5", '.', 1.5}, ValidCase{"1,5", ',', 1.5}, ValidCase{"1.5", ';', 1.5},
        ValidCase{"  -2.25  ", '.', -2.25}, ValidCase{"+.5", '.', 0.5}, ValidCase{"5.", '.', 5.0},
        ValidCase{".", '.', 0.0}, ValidCase{"-.", '.', 0.0}, ValidCase{"-0.000", '.', 0.0},
        ValidCase{"-0E5", '.', 0.0}, ValidCase{"17", '.', 17.0}, ValidCase{"0.1", '.', 0.1},
        ValidCase{"85.345", '.', 85.345}, ValidCase{"1E", '.', 1.0}, ValidCase{"1e+", '.', 1.0},
        ValidCase{"2e-", '.', 2.0}, ValidCase{".E5", '.', 0.0}, ValidCase{"1.5e3", '.', 1500.0},
        ValidCase{"15E-1 ", '.', 1.5}, ValidCase{"1E0000000000005", '.', 1e5},
        ValidCase{"0001200.0500", '.', 1200.05}, ValidCase{"123.456E-2", '.', 1.23456},
        ValidCase{"1E-4999", '.', 0.0}, ValidCase{"1E308", '.', 1e308},
        ValidCase{"1.7976931348623157E308", '.', std::numeric_limits<double>::max()},
        // Values too small for a double become the nearest denormal or zero.
        ValidCase{"4.9406564584124654E-324", '.', std::numeric_limits<double>::denorm_min()},
        ValidCase{"2.4703282292062328E-324", '.', std::numeric_limits<double>::denorm_min()},
        ValidCase{"-2.4703282292062327E-324", '.', 0.0},
        ValidCase{"2.2250738585072014E-308", '.', std::numeric_limits<double>::min()},
        // 2^53 + 3 tenths: the digits must not pass through a double before the division.
        ValidCase{"900719925474099.5", '.', 900719925474099.5},
        // Many digits: 2^53 + 1 is a tie that goes to even, any later digit above it rounds up.
        ValidCase{"9007199254740993", '.', 9007199254740992.0},
        ValidCase{"9007199254740993." + ManyZeros, '.', 9007199254740992.0},
        ValidCase{"9007199254740993." + ManyZeros + "1", '.', 9007199254740994.0},
        ValidCase{"9007199254740993" + ManyZeros + "1E-901", '.', 9007199254740994.0},
        ValidCase{"0." + ManyZeros + "1E900", '.', 0.1},
        ValidCase{"1" + ManyZeros + "E-900", '.', 1.0}));

struct InvalidCase {
    std::string text;
    char separator;
};

void PrintTo(const InvalidCase &c, std::ostream *os) {
    *os << '"' << c.text << "\" '" << c.separator << "'";
}

class ParseNumberInvalid : public testing::TestWithParam<InvalidCase> {};

// A text longer than 200 bytes is cut there: a value text of 200 MB made a message as long.
TEST_P(ParseNumberInvalid, MessageShowsTheText) {
    const InvalidCase &c = GetParam();
    // Texts over 200 bytes appear as their first 200 bytes plus "...", so the 5001-byte case
    // checks the cut.
    const std::string shown = c.text.size() > 200 ? c.text.substr(0, 200) + "..." : c.text;
    try {
        ParseNumber(c.text, c.separator);
        // Reached only if ParseNumber returned. Any other exception type escapes the catch and
        // also fails the test.
        FAIL() << "no error for \"" << c.text << '"';
    } catch (const InvalidNumberError &error) {
        // The whole message is compared, so any change to its wording or quoting fails every case.
        EXPECT_EQ(std::string(error.what()),
                  "'" + shown + "' ist kein g\xFC" + "ltiger Gleitkommawert");
    }
}

// Tabs, inner blanks, the other separator, a second mark, hex, inf, nan and a trailing byte above
// 0x7F are all rejected. So are a sign, a blank or an exponent with no digit and no mark.
INSTANTIATE_TEST_SUITE_P(
    BrokenRules, ParseNumberInvalid,
    testing::Values(InvalidCase{"", '.'}, InvalidCase{" ", '.'}, InvalidCase{"-", '.'},
                    InvalidCase{"+ ", '.'}, InvalidCase{"E5", '.'}, InvalidCase{"-e", '.'},
                    InvalidCase{"1.5", ','}, InvalidCase{"1,5", '.'}, InvalidCase{"1..5", '.'},
                    InvalidCase{"1.5.", '.'}, InvalidCase{"\t1", '.'}, InvalidCase{"1\t", '.'},
                    InvalidCase{"1 5", '.'}, InvalidCase{"--1", '.'}, InvalidCase{"1-", '.'},
                    InvalidCase{"1e5.0", '.'}, InvalidCase{"1e+-5", '.'}, InvalidCase{"1ee5", '.'},
                    InvalidCase{"0x10", '.'}, InvalidCase{"inf", '.'}, InvalidCase{"nan", '.'},
                    InvalidCase{"1\xA0", '.'},
                    // Exponent digits are taken only while the exponent is below 500.
                    InvalidCase{"1E5000", '.'}, InvalidCase{"1E-5000", '.'},
                    InvalidCase{"1E49999", '.'},
                    // Magnitudes beyond about 1.19E4932.
                    InvalidCase{"1E4999", '.'}, InvalidCase{"-1.2E4932", '.'},
                    InvalidCase{"1.18973149535723177E4932", '.'},
                    InvalidCase{"1" + std::string(5000, '0'), '.'}));

// Each text lies between the double range and about 1.19E4932. "1.797693134862315808E308" is just
// above the midpoint between the largest double and 2^1024, so it rounds out of range.
// "1.18973149535723176E4932" here and "...177E4932" among the broken texts bracket the upper
// limit.
TEST(ParseNumberOverflow, BeyondDoubleRangeButWithinTheConversion) {
    for (const std::string &text :
         std::vector<std::string>{"1.8E308", "-1E309", "1.797693134862315808E308", "1.1E4932",
                                  "1.18973149535723176E4932", "1" + std::string(400, '0')}) {
        EXPECT_THROW(ParseNumber(text, '.'), OverflowError) << '"' << text << '"';
    }
}

} // namespace
} // namespace qor
