/*
 * Recomputes the plot by hand: each data entry is cut at its semicolons and rendered with
 * FormatNumber. When the first two renderings both hold text, they are turned into integer
 * thousandths from their digits rather than through floating point. A marker is copied into the
 * rows and lifts the pen, so every curve's polyline starts with a pen-up move.
 */
#include "support/PlotModel.h"

#include "core/Errors.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace qorfuzz {
namespace {

constexpr int Width = 6;
constexpr int Digits = 4;
constexpr int ThousandthsDigits = 3;

struct Entry {
    std::string first, rest;
    bool hasThird = false;
    std::string second, third;
};

// "1;2;3" gives first 1, second 2 and third 3; "1;2" gives first 1 and rest 2; "7" gives an empty
// first and rest 7.
Entry Cut(const std::string &entry) {
    Entry cut;
    const std::size_t p = entry.find(';');
    cut.first = p == std::string::npos ? "" : entry.substr(0, p);
    cut.rest = p == std::string::npos ? entry : entry.substr(p + 1);
    const std::size_t q = cut.rest.find(';');
    cut.hasThird = q != std::string::npos;
    if (cut.hasThird) {
        cut.second = cut.rest.substr(0, q);
        cut.third = cut.rest.substr(q + 1);
    }
    return cut;
}

// A rendering ("  -12.3460", "1,2346E5") in thousandths, from its digits: rounded half to
// even; empty when beyond the 32-bit range.
std::optional<std::int32_t> Thousandths(const std::string &rendering) {
    std::size_t at = rendering.find_first_not_of(' ');
    const bool negative = rendering[at] == '-';
    at += negative ? 1 : 0;
    std::string digits;
    int pointAfter = -1; // digits before the mark
    for (; at < rendering.size() && rendering[at] != 'E'; ++at) {
        if (rendering[at] == '.' || rendering[at] == ',')
            pointAfter = static_cast<int>(digits.size());
        else
            digits += rendering[at];
    }
    int exponent = 0;
    if (at < rendering.size())
        std::from_chars(rendering.data() + at + 1, rendering.data() + rendering.size(), exponent);
    // These are the digits that form the whole thousandths. For "  -12.3460" the count is 2+0+3 =
    // 5, giving 12346. For "1,2346E5" it is 1+5+3 = 9, with the missing digits padded as 0, giving
    // 123460000.
    const auto integerDigits =
        static_cast<std::size_t>((pointAfter < 0 ? static_cast<int>(digits.size()) : pointAfter) +
                                 exponent + ThousandthsDigits);
    // Magnitudes past 2^32 are beyond the 32-bit range however they round.
    constexpr std::int64_t Beyond = std::int64_t{1} << 32;
    std::int64_t magnitude = 0;
    for (std::size_t i = 0; i < integerDigits; ++i) {
        magnitude = magnitude * 10 + (i < digits.size() ? digits[i] - '0' : 0);
        // Stopping here keeps the 64-bit accumulator from overflowing while it pads.
        if (magnitude > Beyond)
            return std::nullopt;
    }
    const std::string rest = integerDigits < digits.size() ? digits.substr(integerDigits) : "";
    const bool above =
        !rest.empty() &&
        (rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos));
    const bool tie = !rest.empty() && rest[0] == '5' && !above;
    // Rounds half to even on the dropped digits: rest "5" turns 13 into 14 and leaves 12 as it is,
    // while rest "51" always rounds up.
    if (above || (tie && magnitude % 2 == 1))
        ++magnitude;
    const std::int64_t value = negative ? -magnitude : magnitude;
    // The range is checked after the sign is applied, so 2^31 fits only as a negative.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string PointLine(std::string_view command, std::int32_t x, std::int32_t y) {
    return std::string(command) + std::to_string(x) + "," + std::to_string(y) + ";\r\n";
}

} // namespace

ExpectedPlot ModelOfPlot(const qor::TextList &data, const qor::NumberSettings &settings) {
    ExpectedPlot plot;
    bool penUp = true;
    for (const std::string &entry : data) {
        if (!entry.empty() && entry[0] == 'V') {
            plot.rows.push_back(entry);
            penUp = true;
            continue;
        }
        const Entry cut = Cut(entry);
        std::string r1, r2, row;
        // A failing rendering ends the model without this entry's row, keeping the rows before it.
        try {
            r1 = qor::FormatNumber(cut.first, Width, Digits, settings);
            if (cut.hasThird) {
                r2 = qor::FormatNumber(cut.second, Width, Digits, settings);
                row =
                    r1 + "   " + r2 + "   " + qor::FormatNumber(cut.third, Width, Digits, settings);
            } else {
                r2 = qor::FormatNumber(cut.rest, Width, Digits, settings);
                row = r1 + "   " + r2;
            }
        } catch (const qor::InvalidNumberError &) {
            plot.end = PlotEnd::InvalidNumber;
            return plot;
        } catch (const qor::OverflowError &) {
            plot.end = PlotEnd::Overflow;
            return plot;
        }
        plot.rows.push_back(row);
        // An empty rendering keeps the row but draws no point and leaves the pen state unchanged.
        if (r1.empty() || r2.empty())
            continue;
        const std::optional<std::int32_t> x = Thousandths(r1);
        const std::optional<std::int32_t> y = Thousandths(r2);
        // Unlike a rendering failure, this entry's row was already pushed and stays.
        if (!x || !y) {
            plot.end = PlotEnd::Overflow;
            return plot;
        }
        // The first point of a curve is reached with the pen up, then drawn on the spot.
        if (penUp)
            plot.lines += PointLine("PU;PA", *x, *y);
        plot.lines += PointLine("PD;PA", *x, *y);
        penUp = false;
    }
    return plot;
}

} // namespace qorfuzz
