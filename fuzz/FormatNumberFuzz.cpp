// FormatNumber on arbitrary value texts, with every width 1..12, digits 1..6, both decimal
// options and both system separators. Every call must either fail with the invalid-number error
// (its message quoting the text with its input mark changed, cut after 200 bytes) or the
// overflow error, or return the empty text or a rendered number: the mark in column width + 1
// (later only when the integer part is wider), `digits` decimals, no sign on a zero, and a value
// within half a unit of the last kept place of the text's value. Both separators give the same
// outcome, and the decimal comma option changes the mark and nothing else.
#include "core/Errors.h"
#include "core/numbers/FormatNumber.h"
#include "support/FuzzCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using qorfuzz::Require;

constexpr int MaxWidth = 12;
constexpr int MaxDigits = 6;
constexpr int SignificantDigits = 5;

enum class Kind { Text, InvalidNumber, Overflow };

struct Outcome {
    Kind kind;
    std::string text; // the result, or the error's message

    bool operator==(const Outcome &) const = default;
};

Outcome Render(std::string_view value, int width, int digits, qor::NumberSettings settings) {
    try {
        return {Kind::Text, qor::FormatNumber(value, width, digits, settings)};
    } catch (const qor::InvalidNumberError &error) {
        return {Kind::InvalidNumber, error.message()};
    } catch (const qor::OverflowError &error) {
        return {Kind::Overflow, error.message()};
    }
}

// The value text as the conversion sees it under `separator`: the first character of the other
// mark, if there is one, becomes the separator.
std::string WithInputMark(std::string_view value, char separator) {
    std::string changed(value);
    const std::size_t other = changed.find(separator == ',' ? '.' : ',');
    if (other != std::string::npos)
        changed[other] = separator;
    return changed;
}

// The message quotes at most 200 bytes of the text, then "...".
std::string InvalidNumberMessage(std::string_view value, char separator) {
    constexpr std::size_t Quoted = 200;
    std::string shown = WithInputMark(value, separator);
    if (shown.size() > Quoted)
        shown.replace(Quoted, std::string::npos, "...");
    return "'" + shown + "' ist kein g\xFCltiger Gleitkommawert";
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the mark stands in a rendered number (the "E" of an exponent form without mark), after
// the blanks, the sign and the integer part; checks the characters on the way.
std::size_t LeadLength(const std::string &text, std::size_t &blanks) {
    blanks = text.find_first_not_of(' ');
    Require(blanks != std::string::npos, "a result of blanks only");
    std::size_t at = blanks;
    if (text[at] == '-')
        ++at;
    const std::size_t integerStart = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    Require(at > integerStart, "no integer part");
    Require(text[integerStart] != '0' || at == integerStart + 1, "leading zero");
    return at;
}

void CheckShape(const std::string &text, int width, int digits) {
    std::size_t blanks = 0;
    const std::size_t markAt = LeadLength(text, blanks);
    const auto column = static_cast<std::size_t>(width);
    Require(markAt == std::max(column, markAt - blanks),
            "the mark is not in column width + 1, nor right after a wider integer part");
    const std::size_t exponentAt = text.find('E');
    if (exponentAt == std::string::npos) {
        Require(markAt < text.size() && text[markAt] == '.', "fixed form without a mark");
        Require(text.size() - markAt - 1 == static_cast<std::size_t>(digits),
                "not as many decimals as the digits say");
        Require(std::all_of(text.begin() + static_cast<long>(markAt) + 1, text.end(), IsDigit),
                "a decimal that is no digit");
        Require(text[blanks] != '-' || text.find_first_of("123456789") != std::string::npos,
                "a sign in front of a zero");
        Require(markAt - blanks - (text[blanks] == '-' ? 1u : 0u) <= SignificantDigits,
                "fixed form for a magnitude of 100000 or more");
        return;
    }
    Require(markAt == blanks + (text[blanks] == '-' ? 2u : 1u),
            "exponent form with more than one digit before the mark");
    Require(exponentAt == markAt || (text[markAt] == '.' && exponentAt > markAt + 1 &&
                                     exponentAt - markAt - 1 < SignificantDigits),
            "exponent form with a wrong number of decimals");
    const std::string_view exponent = std::string_view(text).substr(exponentAt + 1);
    Require(!exponent.empty() && exponent[0] != '0' &&
                std::all_of(exponent.begin(), exponent.end(), IsDigit),
            "exponent form with a bad exponent");
    Require(exponent.size() > 1 || exponent[0] >= '5', "exponent form below 100000");
}

// The rendered number lies within half a unit of the last kept place of the value: the place of
// the last decimal, or of the fifth significant digit when that is coarser. An exponent form is
// compared by its digits before the "E", against the value scaled down, since the rendered
// number itself may lie just beyond the double range.
void CheckValue(const std::string &text, double value, int digits) {
    const std::size_t exponentAt = text.find('E');
    if (exponentAt != std::string::npos) {
        int exponent = 0;
        std::from_chars(text.data() + exponentAt + 1, text.data() + text.size(), exponent);
        value /= std::pow(10.0, exponent);
        digits = SignificantDigits - 1;
    }
    const double rendered = qor::ParseNumber(std::string_view(text).substr(0, exponentAt), '.');
    const double larger = std::max(std::fabs(value), std::fabs(rendered));
    if (larger == 0)
        return;
    Require(rendered == 0 || (rendered < 0) == (value < 0), "the sign changed");
    const double leading = std::floor(std::log10(larger)) + 1;
    const double unit = std::pow(10.0, std::max<double>(-digits, leading - SignificantDigits));
    Require(std::fabs(rendered - value) <= 0.5 * unit * (1 + 1e-9) + larger * 1e-15,
            "the rendered number is not the value rounded");
}

void CheckCall(std::string_view value, int width, int digits) {
    const Outcome point = Render(value, width, digits, {'.', false});
    const Outcome underComma = Render(value, width, digits, {',', false});
    Require(underComma.kind == point.kind, "the outcome depends on the system separator");
    if (point.kind == Kind::InvalidNumber) {
        // The message differs between the separators: it quotes the text as converted.
        Require(point.text == InvalidNumberMessage(value, '.') &&
                    underComma.text == InvalidNumberMessage(value, ','),
                "the invalid-number message does not quote the text as converted");
        return;
    }
    Require(underComma.text == point.text, "the result depends on the system separator");
    if (point.kind == Kind::Overflow)
        return;

    Outcome comma = point;
    if (const std::size_t mark = comma.text.find('.'); mark != std::string::npos)
        comma.text[mark] = ',';
    for (const char separator : {'.', ','})
        Require(Render(value, width, digits, {separator, true}) == comma,
                "the decimal comma option changes more than the mark");
    if (point.text.empty())
        return;
    CheckShape(point.text, width, digits);
    CheckValue(point.text, qor::ParseNumber(WithInputMark(value, '.'), '.'), digits);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view value(reinterpret_cast<const char *>(data), size);
    for (int width = 1; width <= MaxWidth; ++width)
        for (int digits = 1; digits <= MaxDigits; ++digits)
            CheckCall(value, width, digits);
    return 0;
}
