#include "core/numbers/FormatNumber.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

// Every result must be the same under both system separators; any other separator works as ".".
const std::vector<char> SystemSeparators{'.', ',', ';', ' '};

struct Case {
    std::string text;
    int width;
    int digits;
    bool decimalComma;
    std::string expected;
};

void PrintTo(const Case &c, std::ostream *os) {
    *os << '"' << c.text << "\" (" << c.width << ", " << c.digits << ")"
        << (c.decimalComma ? " comma" : "");
}

class FormatNumberCases : public testing::TestWithParam<Case> {};

TEST_P(FormatNumberCases, SameResultUnderEverySystemSeparator) {
    const Case &c = GetParam();
    for (const char separator : SystemSeparators)
        EXPECT_EQ(FormatNumber(c.text, c.width, c.digits, {separator, c.decimalComma}), c.expected)
            << "system separator '" << separator << "'";
}

// Written in place by the general way, which takes every text, a rendering is the same and stays
// within its room.
TEST_P(FormatNumberCases, WrittenInPlaceWithinItsRoom) {
    const Case &c = GetParam();
    constexpr char Untouched = '\x7f';
    const std::size_t room = NumberRoom(c.width, c.digits);
    std::string out(room + 16, Untouched);
    const char *const end =
        WriteRoundedNumber(out.data(), c.text, c.width, c.digits, {'.', c.decimalComma});
    EXPECT_EQ(std::string(static_cast<const char *>(out.data()), end), c.expected);
    EXPECT_EQ(out.substr(room), std::string(16, Untouched));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, FormatNumberCases,
    testing::Values(
        Case{"20.000", 6, 4, false, "    20.0000"}, Case{"20000.00", 6, 4, false, " 20000.0000"},
        Case{"12345.678", 6, 4, false, " 12346.0000"}, Case{"1234.567", 6, 4, false, "  1234.6000"},
        Case{"85.347", 6, 4, false, "    85.3470"}, Case{"85,347", 6, 4, false, "    85.3470"},
        Case{"85.347", 6, 4, true, "    85,3470"}, Case{"-12.3456", 6, 4, false, "   -12.3460"},
        Case{"0.0123456", 6, 4, false, "     0.0123"}, Case{"9999.96", 6, 4, false, " 10000.0000"},
        Case{"-0.00004", 6, 4, false, "     0.0000"}, Case{"85.347", 6, 1, false, "    85.3"},
        Case{"45.25", 6, 1, false, "    45.3"}, Case{"-179.96", 6, 1, false, "  -180.0"},
        Case{"5.5", 5, 2, false, "    5.50"}, Case{"12.345", 5, 2, false, "   12.35"},
        Case{"85.345", 5, 2, false, "   85.34"}, Case{"-88.123", 5, 2, false, "  -88.12"},
        Case{"-12345.6", 5, 2, false, "-12346.00"}));

INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatNumberCases,
    testing::Values(
        // Exact ties go away from zero.
        Case{"125.125", 5, 2, false, "  125.13"}, Case{"-45.25", 6, 1, false, "   -45.3"},
        Case{"-0.00005", 6, 4, false, "    -0.0001"}, Case{"0.00005", 6, 4, false, "     0.0001"},
        // Ties are judged on the 18-digit form of the double: 1.45 is 1.44999999999999996 in
        // 18 digits (1.4500000000000000 in 17), 0.105 is 0.104999999999999996; 0.01405 is
        // 0.01404999999999999998889..., which 18 digits write as 0.0140500000000000000.
        Case{"1.45", 6, 1, false, "     1.4"}, Case{"0.105", 5, 2, false, "    0.10"},
        Case{"0.01405", 6, 4, false, "     0.0141"},
        // Digits far past the 15th still count: the nearest double to this text is 1.25.
        Case{"1.24999999999999999999", 6, 1, false, "     1.3"},
        // Five significant digits at most; later positions print as 0.
        Case{"99.99949", 6, 4, false, "    99.9990"}, Case{"99999.4", 6, 4, false, " 99999.0000"},
        Case{"0.000123456", 6, 4, false, "     0.0001"},
        Case{"0.0000499", 6, 4, false, "     0.0000"},
        Case{"0.0000499", 6, 6, false, "     0.000050"},
        Case{"1.23456789", 6, 8, false, "     1.23460000"},
        // A carry that adds an integer digit keeps the mark in its column.
        Case{"-9.96", 5, 1, false, "  -10.0"}, Case{"0.99996", 6, 4, false, "     1.0000"},
        // Far below the last decimal: zero without sign.
        Case{"-0.0000000001", 6, 4, false, "     0.0000"},
        Case{"1.0E-400", 6, 4, false, "     0.0000"}, Case{"-0.0", 6, 4, false, "     0.0000"},
        Case{"-5.0E-324", 6, 4, false, "     0.0000"},
        // A number wider than the field pushes it out instead of being cut.
        Case{"-12345.6", 2, 1, false, "-12346.0"}, Case{"1.5", 0, 1, false, "1.5"}));

INSTANTIATE_TEST_SUITE_P(
    WaysOfWriting, FormatNumberCases,
    testing::Values(
        Case{".5", 6, 4, false, "     0.5000"}, Case{"+1.5", 6, 4, false, "     1.5000"},
        Case{" 85.3 ", 6, 4, false, "    85.3000"}, Case{"1.5E3", 6, 4, false, "  1500.0000"},
        Case{"1,5e-2", 6, 4, false, "     0.0150"}, Case{"  -,5E+1  ", 6, 4, false, "    -5.0000"},
        Case{".", 6, 4, false, "     0.0000"}, Case{"-.", 6, 4, false, "     0.0000"},
        Case{"5.", 6, 4, false, "     5.0000"}, Case{"000012.50", 6, 4, false, "    12.5000"},
        Case{"1.E0000000000000000002", 6, 4, false, "   100.0000"}));

// Text without a decimal mark renders like the same number with one when it is a number.
INSTANTIATE_TEST_SUITE_P(WholeNumbers, FormatNumberCases,
                         testing::Values(Case{"100", 6, 4, false, "   100.0000"},
                                         Case{"-5", 6, 4, false, "    -5.0000"},
                                         Case{" 20 ", 6, 4, false, "    20.0000"},
                                         Case{"1E3", 6, 4, false, "  1000.0000"},
                                         Case{"20", 5, 2, true, "   20,00"},
                                         Case{"0", 6, 1, false, "     0.0"}));

// Text that is no number and has no mark renders empty, without error.
INSTANTIATE_TEST_SUITE_P(NoNumber, FormatNumberCases,
                         testing::Values(Case{"V1", 6, 4, false, ""}, Case{"V1", 6, 4, true, ""},
                                         Case{"", 6, 4, false, ""}, Case{"", 5, 2, true, ""},
                                         Case{"-", 6, 4, false, ""}, Case{"+", 6, 4, false, ""},
                                         Case{" ", 6, 4, false, ""}, Case{"abc", 6, 4, false, ""},
                                         Case{"E5", 6, 4, false, ""}, Case{"1\t", 6, 4, false, ""},
                                         Case{"1E5000", 6, 4, false, ""},
                                         Case{"1E4933", 6, 4, false, ""}));

// Rounded magnitudes of 100000 or more: first digit in column `width`, then mark, digits, "E".
INSTANTIATE_TEST_SUITE_P(
    ExponentForm, FormatNumberCases,
    testing::Values(
        Case{"123456.7", 6, 4, false, "     1.2346E5"},
        Case{"123456.7", 6, 4, true, "     1,2346E5"},
        Case{"-123456.7", 6, 4, false, "    -1.2346E5"},
        Case{"123456.7", 5, 2, false, "    1.2346E5"}, Case{"99999.5", 6, 4, false, "     1E5"},
        Case{"-99999.96", 6, 1, false, "    -1E5"}, Case{"100000.0", 6, 4, true, "     1E5"},
        Case{"100000", 6, 4, false, "     1E5"}, Case{"2E6", 6, 4, false, "     2E6"},
        Case{"-2E6", 0, 4, false, "-2E6"},
        // The rounded-up digit string keeps its zeros.
        Case{"199999.6", 6, 4, false, "     2.0000E5"}, Case{"1.5E7", 6, 4, false, "     1.5E7"},
        Case{"1.7976931348623157E308", 6, 4, false, "     1.7977E308"}));

struct FailingCase {
    std::string text;
    char systemSeparator;
    std::string shownText; // the text in the message
};

class FormatNumberInvalid : public testing::TestWithParam<FailingCase> {};

TEST_P(FormatNumberInvalid, MessageShowsTheTextWithItsMarkChanged) {
    const FailingCase &c = GetParam();
    try {
        FormatNumber(c.text, 6, 4, {c.systemSeparator, false});
        FAIL() << "no error for \"" << c.text << '"';
    } catch (const InvalidNumberError &error) {
        EXPECT_EQ(std::string(error.what()),
                  "'" + c.shownText + "' ist kein g\xFC" + "ltiger Gleitkommawert");
    }
}

INSTANTIATE_TEST_SUITE_P(
    BrokenValueTexts, FormatNumberInvalid,
    testing::Values(FailingCase{"1.2.3", '.', "1.2.3"}, FailingCase{"1.2.3", ',', "1,2.3"},
                    FailingCase{"1,2.3", '.', "1.2.3"}, FailingCase{"1,2.3", ',', "1,2,3"},
                    FailingCase{"1.2.3", ';', "1.2.3"}, FailingCase{"85.3\t", '.', "85.3\t"},
                    FailingCase{"\t85.3", ',', "\t85,3"}, FailingCase{"1-2.5", '.', "1-2.5"},
                    FailingCase{"1.5-", '.', "1.5-"}, FailingCase{"V1.5", '.', "V1.5"},
                    FailingCase{"1.5 x", '.', "1.5 x"}, FailingCase{"1 .5", '.', "1 .5"},
                    FailingCase{"-+1.5", '.', "-+1.5"}, FailingCase{"1.5E+-3", ',', "1,5E+-3"},
                    FailingCase{"1.5E5000", '.', "1.5E5000"},
                    FailingCase{"1.2E4932", ',', "1,2E4932"},
                    FailingCase{"\xFC"
                                ".5",
                                '.',
                                "\xFC"
                                ".5"}));

// A data line of a binary file may hold NUL bytes; the message must not end at the first one.
TEST(FormatNumberInvalid, MessageKeepsTheBytesAfterANul) {
    const std::string text(",\x01\0\x02", 4);
    try {
        FormatNumber(text, 6, 4, {'.', false});
        FAIL() << "no error for a text with a NUL byte";
    } catch (const InvalidNumberError &error) {
        EXPECT_EQ(error.message(), "'" + std::string(".\x01\0\x02", 4) + "' ist kein g\xFC" +
                                       "ltiger Gleitkommawert");
    }
}

TEST(FormatNumberOverflow, ValueBeyondDoubleRange) {
    for (const std::string text : {"1.8E308", "-1.0E309", "1.1E4932", "1E400"}) {
        for (const char separator : SystemSeparators) {
            try {
                FormatNumber(text, 6, 4, {separator, false});
                ADD_FAILURE() << "no error for \"" << text << '"';
            } catch (const OverflowError &error) {
                EXPECT_EQ(std::string(error.what()), "Gleitkomma\xFC"
                                                     "berlauf");
            }
        }
    }
}

} // namespace
} // namespace qor
