// Compares FormatNumber on random value texts with a slow model written straight from the rules:
// the exact decimal expansion of the double by schoolbook arithmetic, rounding by hand on digit
// strings, and the field built by searching and replacing in the rendered text.
#include "core/numbers/FormatNumber.h"
#include "core/numbers/NumberScan.h"
#include "core/numbers/ShortNumberRounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace qor {
namespace {

// The exact decimal digits of a positive double and the count of digits before its point.
struct ExactDecimal {
    std::string digits;
    int integerDigits;
};

// Multiplies a little-endian decimal number by a small factor.
void Multiply(std::vector<int> &number, int factor) {
    int carry = 0;
    for (int &digit : number) {
        const int product = digit * factor + carry;
        digit = product % 10;
        carry = product / 10;
    }
    for (; carry > 0; carry /= 10)
        number.push_back(carry % 10);
}

ExactDecimal Expand(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int binaryExponent = biased == 0 ? -1074 : biased - 1075;
    if (biased != 0)
        mantissa |= std::uint64_t{1} << 52;
    std::vector<int> number;
    for (; mantissa > 0; mantissa /= 10)
        number.push_back(static_cast<int>(mantissa % 10));
    for (int i = 0; i < std::abs(binaryExponent); ++i)
        Multiply(number, binaryExponent > 0 ? 2 : 5);
    ExactDecimal exact;
    for (auto it = number.rbegin(); it != number.rend(); ++it)
        exact.digits += static_cast<char>('0' + *it);
    exact.integerDigits = static_cast<int>(exact.digits.size()) + std::min(binaryExponent, 0);
    return exact;
}

// Adds one unit in the last place of a digit string; false when the carry runs out of it.
bool Increment(std::string &digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return true;
        }
        *it = '0';
    }
    return false;
}

// The value rendered with precision 5 and separator s, by the rules as written.
std::string ModelRendering(double v, int d, char s) {
    std::string digits;
    int e = 0;
    if (v != 0) {
        ExactDecimal exact = Expand(std::abs(v));
        const auto first = exact.digits.find_first_not_of('0');
        exact.integerDigits -= static_cast<int>(first);
        exact.digits.erase(0, first);
        exact.digits.resize(std::max<std::size_t>(exact.digits.size(), 19), '0');
        std::string g = exact.digits.substr(0, 18);
        const std::string rest = exact.digits.substr(18);
        e = exact.integerDigits;
        const bool above = rest[0] > '5' ||
                           (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
        const bool tie = rest[0] == '5' && !above;
        if ((above || (tie && (g[17] - '0') % 2 == 1)) && !Increment(g)) {
            g = "1" + std::string(17, '0');
            ++e;
        }
        int n = e + d;
        if (n < 0) {
            e = 0;
        } else {
            n = std::min(n, 5);
            digits = g.substr(0, static_cast<std::size_t>(n));
            if (g[static_cast<std::size_t>(n)] >= '5') {
                if (!Increment(digits)) {
                    digits = "1";
                    ++e;
                }
            } else {
                digits.erase(digits.find_last_not_of('0') + 1);
            }
        }
    }
    std::string text = v < 0 && !digits.empty() ? "-" : "";
    if (e > 5) {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += s + digits.substr(1);
        return text + "E" + std::to_string(e - 1);
    }
    std::size_t used = 0;
    const auto next = [&] { return used < digits.size() ? digits[used++] : '0'; };
    if (e <= 0)
        text += '0';
    for (int i = 0; i < e; ++i)
        text += next();
    text += s;
    for (int i = 0; i < d; ++i)
        text += e < 0 && i < -e ? '0' : next();
    return text;
}

// Steps 6 to 9 on the rendered text. A text without a mark (1E5) is placed as if its mark
// followed its first digit.
std::string ModelField(double v, int width, int d, char s, bool comma) {
    std::string text = ModelRendering(v, d, s);
    const auto found = text.find(s);
    int p = static_cast<int>(found) + 1;
    if (found == std::string::npos)
        p = (text[0] == '-' ? 1 : 0) + 2;
    else
        text[found] = '.';
    if (width - p + 1 > 0)
        text.insert(0, static_cast<std::size_t>(width - p + 1), ' ');
    if (comma && text.find('.') != std::string::npos)
        text[text.find('.')] = ',';
    return text;
}

// A random number, in a plain form for std::from_chars and in another way of writing it.
struct RandomNumber {
    std::string plain;
    std::string written;
};

class NumberTexts {
  public:
    explicit NumberTexts(std::uint32_t seed) : random_(seed) {}

    RandomNumber Next() {
        // Digits 5 and 9 come often, so that ties and carries do too.
        std::string digits;
        const int length = Uniform(1, Chance(8) ? 25 : 9);
        for (int i = 0; i < length; ++i)
            digits += Chance(3) ? "59"[Uniform(0, 1)] : static_cast<char>('0' + Uniform(0, 9));
        const int point = Uniform(0, length);
        return Number(digits, point, Chance(4) ? Uniform(-12, 8) : 0);
    }

    // Texts of at most 15 significant digits: plain ones, exact ties at the rounding position
    // for `decimals` (...5, ...50, ...05), texts just off such a tie, and values at and near
    // powers of ten, over the range where texts change between the fixed and the exponent form
    // and stop being exact doubles.
    RandomNumber NextShort(int decimals) {
        switch (Uniform(0, 3)) {
        case 0:
            return Placed(RandomDigits(Uniform(1, 15)), Uniform(-24, 24));
        case 1:
            return AtRoundingPosition(decimals, "5" + std::string(Count(0, 3), '0'));
        case 2: // ...5001, ...4999
            return AtRoundingPosition(decimals,
                                      (Chance(2) ? "5" : "4") +
                                          std::string(Count(0, 8), Chance(2) ? '0' : '9') +
                                          (Chance(2) ? "1" : "9"));
        default: { // 1000, 1000...0x, 9999, 9999...9x
            std::string digits(Count(1, 14), Chance(2) ? '9' : '0');
            digits[0] = digits.back() == '9' ? '9' : '1';
            if (Chance(2))
                digits += static_cast<char>('0' + Uniform(0, 9));
            return Placed(digits, Uniform(-24, 24));
        }
        }
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    bool Chance(int oneIn) { return Uniform(1, oneIn) == 1; }

  private:
    std::size_t Count(int low, int high) { return static_cast<std::size_t>(Uniform(low, high)); }

    // The digits d1 d2 ... (d1 not "0") as the number 0.d1 d2 ... x 10^leading, written with the
    // point at a random place.
    RandomNumber Placed(const std::string &digits, int leading) {
        const int point = Uniform(0, static_cast<int>(digits.size()));
        return Number(digits, point, leading - point);
    }

    // Digits that the rounding to `decimals` decimals keeps, followed by the tail.
    RandomNumber AtRoundingPosition(int decimals, const std::string &tail) {
        const int kept = Uniform(0, Precision);
        const int leading = kept < Precision ? kept - decimals : Uniform(Precision - decimals, 24);
        std::string digits = RandomDigits(kept);
        if (kept > 0)
            digits[0] = static_cast<char>('1' + Uniform(0, 8));
        return Placed(digits + tail, leading);
    }

    std::string RandomDigits(int length) {
        std::string digits;
        for (int i = 0; i < length; ++i)
            digits += static_cast<char>('0' + Uniform(0, 9));
        return digits;
    }

    // The digits with the point after the first `point` of them, times 10^exponent.
    RandomNumber Number(const std::string &digits, int point, int exponent) {
        const bool negative = Chance(2);
        RandomNumber number;
        number.plain = (negative ? "-" : "") + digits.substr(0, static_cast<std::size_t>(point)) +
                       "." + digits.substr(static_cast<std::size_t>(point)) + "e" +
                       std::to_string(exponent);
        number.written = Written(digits, point, exponent, negative);
        return number;
    }

    // The same number with blanks, a plus sign, zeros, the other mark, the point moved and the
    // exponent changed to match.
    std::string Written(const std::string &digits, int point, int exponent, bool negative) {
        std::string mantissa = digits;
        if (Chance(4))
            mantissa.insert(0, static_cast<std::size_t>(Uniform(1, 3)), '0');
        const int shift = Chance(3) ? Uniform(-2, 2) : 0;
        const int moved = point + static_cast<int>(mantissa.size() - digits.size()) + shift;
        if (moved < 0)
            mantissa.insert(0, static_cast<std::size_t>(-moved), '0');
        const auto at = static_cast<std::size_t>(std::max(moved, 0));
        mantissa.resize(std::max(mantissa.size(), at), '0');
        const std::string trailingZeros(static_cast<std::size_t>(Chance(4) ? Uniform(1, 2) : 0),
                                        '0');
        std::string text = std::string(static_cast<std::size_t>(Uniform(0, 2)), ' ');
        text += negative ? "-" : (Chance(4) ? "+" : "");
        text +=
            mantissa.substr(0, at) + (Chance(2) ? "." : ",") + mantissa.substr(at) + trailingZeros;
        const int written = exponent - shift;
        if (written != 0 || Chance(5)) {
            text += Chance(2) ? "E" : "e";
            text += written < 0 ? "-" : (Chance(3) ? "+" : "");
            text += std::string(static_cast<std::size_t>(Uniform(0, 1)), '0');
            text += std::to_string(std::abs(written));
        }
        return text + std::string(static_cast<std::size_t>(Uniform(0, 2)), ' ');
    }

    std::mt19937 random_;
};

struct Call {
    int width;
    int digits;
};

const std::vector<Call> Calls{{6, 4}, {6, 1}, {5, 2}, {3, 6}};

// Renders the number with FormatNumber and with the model under a random decimal comma option
// and system separator; true when they agree, else a failure is reported.
bool AgreesWithTheModel(const RandomNumber &number, const Call &call, NumberTexts &texts) {
    double value = 0;
    std::from_chars(number.plain.data(), number.plain.data() + number.plain.size(), value);
    const bool comma = texts.Chance(2);
    const char separator = texts.Chance(2) ? '.' : ',';
    const std::string expected = ModelField(value, call.width, call.digits, separator, comma);
    const std::string actual =
        FormatNumber(number.written, call.width, call.digits, {separator, comma});
    if (actual == expected)
        return true;
    ADD_FAILURE() << "\"" << number.written << "\" (" << number.plain << ") with (" << call.width
                  << ", " << call.digits << "), system separator '" << separator << "'"
                  << (comma ? ", decimal comma" : "") << ": got \"" << actual << "\", model \""
                  << expected << "\"";
    return false;
}

TEST(FormatNumberModel, RandomValueTextsAgreeWithTheModel) {
    NumberTexts texts(20240611);
    int failures = 0;
    for (int i = 0; i < 200000 && failures < 10; ++i) {
        const RandomNumber number = texts.Next();
        if (!AgreesWithTheModel(number, Calls[static_cast<std::size_t>(i) % Calls.size()], texts))
            ++failures;
    }
}

// Short texts are rounded on their own digits unless they end in a tie; the texts must reach
// both ways often, and every result must still be the double's.
TEST(FormatNumberModel, ShortValueTextsAgreeWithTheModel) {
    NumberTexts texts(20250301);
    constexpr int Count = 100000;
    int failures = 0;
    int onOwnDigits = 0;
    int handedOver = 0;
    for (int i = 0; i < Count && failures < 10; ++i) {
        const Call call = Calls[static_cast<std::size_t>(i) % Calls.size()];
        const RandomNumber number = texts.NextShort(call.digits);
        const std::optional<ScannedNumber> digits = ScanNumber(number.written, PointOrComma);
        ASSERT_TRUE(digits && IsShortNumber(*digits)) << number.written;
        if (RoundShortNumber(*digits, call.digits))
            ++onOwnDigits;
        else
            ++handedOver;
        if (!AgreesWithTheModel(number, call, texts))
            ++failures;
    }
    EXPECT_GT(onOwnDigits, Count / 2);
    EXPECT_GT(handedOver, Count / 5);
}

// Plain texts, as measurement files write them, take the short way: digits, a point or a comma
// and digits, with 5, 9 and 0 often for ties, carries and zeros.
TEST(FormatNumberModel, PlainValueTextsAgreeWithTheModel) {
    NumberTexts texts(20261219);
    int failures = 0;
    for (int i = 0; i < 100000 && failures < 10; ++i) {
        std::string digits;
        const int length = texts.Uniform(1, 15);
        for (int j = 0; j < length; ++j)
            digits += texts.Chance(3) ? "590"[texts.Uniform(0, 2)]
                                      : static_cast<char>('0' + texts.Uniform(0, 9));
        const auto point = static_cast<std::size_t>(texts.Uniform(0, length));
        const std::string sign = texts.Chance(2) ? "-" : "";
        RandomNumber number{sign + digits.substr(0, point) + "." + digits.substr(point),
                            sign + digits.substr(0, point) + (texts.Chance(2) ? "." : ",") +
                                digits.substr(point)};
        if (number.plain == "." || number.plain == "-.")
            continue;
        if (!AgreesWithTheModel(number, Calls[static_cast<std::size_t>(i) % Calls.size()], texts))
            ++failures;
    }
}

// Fields longer than the renderer's local one are made in the result itself.
TEST(FormatNumberModel, LongFieldsAgreeWithTheModel) {
    NumberTexts texts(20261220);
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        const Call call = i % 2 == 0 ? Call{30, 4} : Call{3, 40};
        if (!AgreesWithTheModel(texts.Next(), call, texts))
            ++failures;
    }
}

TEST(FormatNumberModel, ExtremeDoublesAgreeWithTheModel) {
    for (const double value :
         {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
          std::numeric_limits<double>::max(), 1e22, 9.999995e5, 0.5}) {
        char text[40];
        const auto end =
            std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 20).ptr;
        EXPECT_EQ(FormatNumber(std::string(text, end), 6, 4, {}),
                  ModelField(value, 6, 4, '.', false))
            << std::string(text, end);
    }
}

} // namespace
} // namespace qor
