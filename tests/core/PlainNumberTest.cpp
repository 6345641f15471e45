// The short way of plain value texts against the plain path through the double: the same
// rendering for every generated plain text, and the general way for ties, exponent forms and
// every text that is not plain.
#include "core/numbers/PlainNumber.h"
#include "core/numbers/FixedForm.h"
#include "core/numbers/FormatNumber.h"
#include "core/numbers/NumberRounding.h"

#include "common/RandomDigits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace qor {
namespace {

std::string Rendered(const FixedValue &value, int width, int decimals) {
    std::string text;
    AppendFixedForm(text, value, width, decimals, '.');
    return text;
}

std::optional<FixedValue> Plain(std::string_view text, int decimals) {
    FixedValue rounded;
    if (!RoundPlainNumber(text, decimals, rounded))
        return std::nullopt;
    return rounded;
}

// The text converted to the nearest double and rounded on the double's 18 digits; nullopt where
// the result takes the exponent form.
std::optional<FixedValue> ThroughTheDouble(const std::string &text, int decimals) {
    const RoundedValue rounded = RoundToPrecision(ValueOfText(text, '.').value(), decimals);
    if (rounded.exponent > Precision)
        return std::nullopt;
    return FixedValueOf(rounded);
}

class PlainTexts : public qortest::RandomDigits {
  public:
    using RandomDigits::RandomDigits;

    // A sign or none, up to 7 integer digits (leading zeros too), a point, a comma or no mark,
    // and up to 9 decimals; 5, 9 and 0 come often, so that ties, carries and zeros do too.
    std::string Next() {
        std::string text = Uniform(0, 2) == 0 ? "-" : "";
        text += Digits(Uniform(0, 7));
        const int mark = Uniform(0, 4);
        if (mark > 0)
            text += mark <= 2 ? '.' : ',';
        if (mark > 0 || text.empty() || text == "-")
            text += Digits(Uniform(mark > 0 ? 0 : 1, 9));
        return text;
    }
};

TEST(PlainNumber, RendersAsThePathThroughTheDouble) {
    PlainTexts texts(20261218);
    int shortWay = 0;
    int generalWay = 0;
    for (int i = 0; i < 300000; ++i) {
        const std::string text = texts.Next();
        if (text.find_first_of("0123456789") == std::string::npos)
            continue;
        const int decimals = texts.Uniform(1, 6);
        const int width = texts.Uniform(0, 12);
        const std::optional<FixedValue> plain = Plain(text, decimals);
        if (!plain) {
            ++generalWay;
            continue;
        }
        ++shortWay;
        const std::optional<FixedValue> expected = ThroughTheDouble(text, decimals);
        ASSERT_TRUE(expected) << '"' << text << "\" with " << decimals << " decimals";
        ASSERT_EQ(Rendered(*plain, width, decimals), Rendered(*expected, width, decimals))
            << '"' << text << "\" with (" << width << ", " << decimals << ")";
    }
    EXPECT_GT(shortWay, 200000);
    EXPECT_GT(generalWay, 10000);
}

struct Case {
    const char *text;
    int decimals;
    const char *expected; // rendered in a field of width 6; nullptr: the general way
};

TEST(PlainNumber, EdgeCases) {
    for (const Case &c : std::initializer_list<Case>{
             {"0.99996", 4, "     1.0000"},     // a carry that adds an integer digit
             {"-9.96", 1, "   -10.0"},          // the same below zero
             {"9.9951", 2, "    10.00"},        // a carry through two decimals
             {"-99.996", 2, "  -100.00"},       // and through three integer digits
             {"99999.4", 4, " 99999.0000"},     // five digits, the largest fixed integer part
             {"-0.00004", 4, "     0.0000"},    // rounds to zero: no sign
             {"-0.000", 4, "     0.0000"},      // zero written with a sign
             {"0", 4, "     0.0000"},           // no mark
             {"-12", 1, "   -12.0"},            // no mark, negative
             {",5", 2, "     0.50"},            // no integer digit
             {"5.", 2, "     5.00"},            // no decimal
             {"-,06", 1, "    -0.1"},           // both, rounded up
             {"000123.4500", 4, "   123.4500"}, // leading and trailing zeros
             {"0.000123456", 6, "     0.000123"},
             {"123456789.012345", 4, nullptr},  // 15 digits, but beyond the fixed form
             {"1234567890.123456", 4, nullptr}, // 16 digits
             {"0.0000000000000001", 4, nullptr},
             {"99999.5", 4, nullptr},  // carries into the exponent form
             {"0.999996", 5, nullptr}, // five nines that carry
             {"9.99996", 4, nullptr},
             {"125.125", 2, nullptr}, // a tie
             {"9.99995", 4, nullptr}, // a tie before a carry
             {"9.995", 2, nullptr},
             {"-0.00005", 4, nullptr}, // a tie below zero
             {"+1.5", 1, nullptr},     // a plus sign
             {" 1.5", 1, nullptr},     // a blank
             {"1.5 ", 1, nullptr},
             {"1e5", 1, nullptr},   // an exponent
             {"1.2.3", 1, nullptr}, // two marks
             {"1.2,3", 1, nullptr},
             {"", 1, nullptr},
             {"-", 1, nullptr},
             {".", 1, nullptr},
             {"-.", 1, nullptr}}) {
        const std::optional<FixedValue> plain = Plain(c.text, c.decimals);
        if (c.expected == nullptr) {
            EXPECT_FALSE(plain) << '"' << c.text << '"';
            continue;
        }
        ASSERT_TRUE(plain) << '"' << c.text << '"';
        EXPECT_EQ(Rendered(*plain, 6, c.decimals), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(FormatNumber(c.text, 6, c.decimals, {}), c.expected) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace qor
