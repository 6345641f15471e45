// The copy of plain value texts against the rendering through the double, case by case and for
// generated texts, and the bytes the copy may write.
#include "core/numbers/PlainCopy.h"
#include "core/numbers/FixedForm.h"
#include "core/numbers/FormatNumber.h"
#include "core/numbers/NumberRounding.h"

#include "common/RandomDigits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qor {
namespace {

// The copy; nullopt where the text goes the general way. Fails the test where a byte past the
// room changed.
std::optional<std::string> Copied(std::string_view text, int width, int digits, char mark) {
    constexpr char Untouched = '\x7f';
    std::array<char, PlainCopyRoom + 16> out{};
    out.fill(Untouched);
    const char *const end = CopyPlainNumber(out.data(), text, width, digits, mark);
    EXPECT_TRUE(
        std::all_of(out.begin() + PlainCopyRoom, out.end(), [](char c) { return c == Untouched; }))
        << '"' << text << "\" wrote past its room";
    if (end == nullptr)
        return std::nullopt;
    return std::string(static_cast<const char *>(out.data()), end);
}

// The text converted to the nearest double, rounded on the double's 18 digits and written in the
// fixed form; nullopt where the result takes the exponent form.
std::optional<std::string> ThroughTheDouble(std::string_view text, int width, int digits,
                                            char mark) {
    const RoundedValue rounded = RoundToPrecision(ValueOfText(text, '.').value(), digits);
    if (rounded.exponent > Precision)
        return std::nullopt;
    std::string rendered;
    AppendFixedForm(rendered, FixedValueOf(rounded), width, digits, mark);
    return rendered;
}

struct Case {
    const char *text;
    int width;
    int digits;
    const char *expected; // nullptr: the general way
};

TEST(PlainCopy, Cases) {
    for (const Case &c : std::initializer_list<Case>{
             {"20.042", 6, 4, "    20.0420"},           // five digits kept: zeros filled in
             {"169.993", 6, 4, "   169.9900"},          // a sixth digit dropped
             {"1234.56", 6, 4, "  1234.6000"},          // and rounded up
             {"169.996", 6, 4, "   170.0000"},          // a carry over the mark
             {"-169.996", 6, 4, "  -170.0000"},         // the same below zero
             {"12345.678", 6, 4, " 12346.0000"},        // no decimal kept, rounded up
             {"12349.7", 6, 4, " 12350.0000"},          // and carried from before the mark
             {"1.2951", 6, 2, "     1.30"},             // a dropped 5, carried past a 9
             {"99999.4", 6, 4, " 99999.0000"},          // the widest integer part
             {"125.1251", 6, 2, "   125.13"},           // above the half by a later digit
             {"0.5", 6, 4, "     0.5000"},              // an integer part of "0"
             {"0.00004", 6, 4, "     0.0000"},          // rounds to zero
             {"0.99996", 6, 4, "     1.0000"},          // a carry into the "0"
             {"0.12345", 6, 5, "     0.12345"},         // five decimals after a "0"
             {"5.", 6, 4, "     5.0000"},               // no decimal
             {"-5", 6, 1, "    -5.0"},                  // no mark
             {"1,5", 6, 4, "     1.5000"},              // a comma as the mark
             {"1.23456789012345", 6, 4, "     1.2346"}, // 16 bytes, 15 digits
             {"12.3456789012345", 6, 4, "    12.3460"},
             {"20.042", 0, 4, "20.0420"}, // a field narrower than the number
             {"-20.042", 2, 4, "-20.0420"},
             {"20.042", 18, 4, "                20.0420"}, // 16 blanks
             {"20.042", 6, 1, "    20.0"},
             {"20.06", 6, 1, "    20.1"},
             {"20.042", 6, 16, "    20.0420000000000000"},
             {"20.042", 19, 4, nullptr},  // 17 blanks
             {"20.042", 6, 17, nullptr},  // 17 decimals
             {"0.123456", 6, 6, nullptr}, // six decimals after a "0"
             {"-0.000", 6, 4, nullptr},   // a zero with a sign
             {"-0.5", 6, 4, nullptr},     // "0" with a sign
             {".5", 6, 4, nullptr},       // no integer digit
             {"007.5", 6, 4, nullptr},    // leading zeros
             {"00", 6, 4, nullptr},
             {"99999.9", 6, 4, nullptr}, // a carry past the first digit
             {"9.96", 6, 1, nullptr},
             {"99.9996", 6, 4, nullptr},
             {"100000", 6, 4, nullptr}, // six integer digits
             // Ties go the way of the nearest double's 18 digits: 125.125 and 20.05 lie
             // above theirs, 1.45, 0.105 and 99.9995 below.
             {"125.125", 6, 2, "   125.13"},
             {"125.1250", 6, 2, "   125.13"},
             {"20.05", 6, 1, "    20.1"},
             {"-20.05", 6, 1, "   -20.1"},
             {"1.45", 6, 1, "     1.4"},
             {"0.105", 5, 2, "    0.10"},
             {"0.01405", 6, 4, "     0.0141"},
             {"-1.45", 6, 1, "    -1.4"},
             {"99.9995", 6, 4, "    99.9990"},
             {"99.95", 6, 1, nullptr},              // a tie that goes up past the first digit
             {"0.000000005", 6, 5, "     0.00000"}, // far below the last decimal
             {"1.234567890123456", 6, 4, nullptr},  // 17 bytes
             {"1.2.3", 6, 4, nullptr},
             {"1..5", 6, 4, nullptr},
             {"1,2.3", 6, 4, nullptr},
             {"1e5", 6, 4, nullptr},
             {"+1.5", 6, 4, nullptr},
             {"--1", 6, 4, nullptr},
             {"1-5", 6, 4, nullptr},
             {" 1.5", 6, 4, nullptr},
             {"1.5 ", 6, 4, nullptr},
             {"1.5\n", 6, 4, nullptr},
             {"\xb1"
              "1.5",
              6, 4, nullptr},
             {"-", 6, 4, nullptr},
             {",", 6, 4, nullptr},
             {"-.", 6, 4, nullptr},
             {"", 6, 4, nullptr}}) {
        const std::optional<std::string> copy = Copied(c.text, c.width, c.digits, '.');
        if (c.expected == nullptr) {
            EXPECT_FALSE(copy) << '"' << c.text << "\" gave \"" << copy.value_or("") << '"';
            continue;
        }
        ASSERT_TRUE(copy) << '"' << c.text << '"';
        EXPECT_EQ(*copy, c.expected) << '"' << c.text << '"';
        EXPECT_EQ(*copy, ThroughTheDouble(c.text, c.width, c.digits, '.')) << '"' << c.text << '"';
    }
}

TEST(PlainCopy, WritesTheResultMark) {
    EXPECT_EQ(Copied("1.5", 6, 2, ','), "     1,50");
    EXPECT_EQ(Copied("1,5", 6, 2, ','), "     1,50");
    EXPECT_EQ(Copied("-12", 6, 1, ','), "   -12,0");
    EXPECT_EQ(Copied("1.996", 6, 2, ','), "     2,00");
}

// Sign or none, up to 7 integer digits (leading zeros too), a point, a comma or no mark, and up
// to 12 decimals; 5, 9 and 0 come often, so that ties, carries and zeros do too.
class PlainTexts : public qortest::RandomDigits {
  public:
    using RandomDigits::RandomDigits;

    std::string Next() {
        std::string text = Uniform(0, 2) == 0 ? "-" : "";
        text += Digits(Uniform(Uniform(0, 9) == 0 ? 0 : 1, 7));
        if (Uniform(0, 4) > 0)
            text += Uniform(0, 1) == 0 ? '.' : ',';
        return text + Digits(Uniform(0, 12));
    }
};

TEST(PlainCopy, RendersAsThePathThroughTheDouble) {
    PlainTexts texts(20261219);
    int copies = 0;
    int generalWay = 0;
    for (int i = 0; i < 300000; ++i) {
        const std::string text = texts.Next();
        const int width = texts.Uniform(0, 20);
        const int digits = texts.Uniform(1, 8);
        const char mark = texts.Uniform(0, 1) == 0 ? '.' : ',';
        const std::optional<std::string> copy = Copied(text, width, digits, mark);
        if (!copy) {
            ++generalWay;
            continue;
        }
        ++copies;
        ASSERT_EQ(copy, ThroughTheDouble(text, width, digits, mark))
            << '"' << text << "\" with (" << width << ", " << digits << ")";
        ASSERT_EQ(*copy, FormatNumber(text, width, digits, {.decimalComma = mark == ','}));
    }
    EXPECT_GT(copies, 100000);
    EXPECT_GT(generalWay, 50000);
}

} // namespace
} // namespace qor
