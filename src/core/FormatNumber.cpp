#include "core/FormatNumber.h"

#include "core/Errors.h"
#include "core/NumberConversion.h"
#include "core/NumberRounding.h"

#include <algorithm>
#include <charconv>

namespace qor {
namespace {

// The separator the conversions work with: "," or, for every other setting, ".".
char WorkingSeparator(char systemSeparator) {
    return systemSeparator == ',' ? ',' : '.';
}

// The input mark: the first character of the other separator, which is changed into the working
// one; otherwise the first working separator. npos when the text holds neither.
std::size_t InputMark(std::string_view text, char separator) {
    const std::size_t other = text.find(separator == ',' ? '.' : ',');
    return other != std::string_view::npos ? other : text.find(separator);
}

// The value text as the conversion sees it, for the invalid-number message.
std::string WithMark(std::string_view text, std::size_t mark, char separator) {
    std::string changed(text);
    changed[mark] = separator;
    return changed;
}

double HeldValue(const Conversion &conversion, std::string_view text, std::size_t mark,
                 char separator) {
    switch (conversion.status) {
    case ConversionStatus::Number:
        return conversion.value;
    case ConversionStatus::BeyondDoubleRange:
        throw OverflowError();
    case ConversionStatus::NotANumber:
        break;
    }
    throw InvalidNumberError(mark == std::string_view::npos ? std::string(text)
                                                            : WithMark(text, mark, separator));
}

// Blanks that put the character after `lead` leading characters of the number into column
// width + 1; none when the number is wider.
int BlanksInFront(int width, int lead) {
    return std::max(0, width - lead);
}

// Fixed form: sign, integer part, mark in column width + 1, `decimals` decimals. Positions past
// the digit string are zeros.
std::string FixedForm(const RoundedValue &rounded, int width, int decimals, char mark) {
    const bool sign = rounded.negative && rounded.count > 0;
    const int integerLength = std::max(1, rounded.exponent);
    const int lead = (sign ? 1 : 0) + integerLength;
    const int blanks = BlanksInFront(width, lead);
    std::string text(static_cast<std::size_t>(blanks + lead + 1 + decimals), '0');
    std::fill_n(text.begin(), blanks, ' ');
    auto out = text.begin() + blanks;
    if (sign)
        *out++ = '-';
    const auto digit = [&rounded](int index) {
        return index < rounded.count ? rounded.digits[static_cast<std::size_t>(index)] : '0';
    };
    int next = 0;
    if (rounded.exponent > 0)
        for (; next < rounded.exponent; ++next)
            *out++ = digit(next);
    else
        ++out;
    *out++ = mark;
    const int leadingZeros = rounded.exponent < 0 ? std::min(-rounded.exponent, decimals) : 0;
    out += leadingZeros;
    for (int i = leadingZeros; i < decimals; ++i)
        *out++ = digit(next++);
    return text;
}

// Exponent form for rounded magnitudes of 100000 or more: first digit, mark and the other digits
// if there are any, "E" and E - 1. The first digit stands in column width as in every result of
// this form, also when a single digit leaves the text without a mark (1E5).
std::string ExponentForm(const RoundedValue &rounded, int width, char mark) {
    const int lead = (rounded.negative ? 1 : 0) + 1;
    char exponent[12];
    char *const exponentEnd =
        std::to_chars(exponent, exponent + sizeof exponent, rounded.exponent - 1).ptr;
    const int blanks = BlanksInFront(width, lead);
    std::string text;
    text.reserve(static_cast<std::size_t>(blanks + lead + rounded.count + 1) +
                 static_cast<std::size_t>(exponentEnd - exponent));
    text.assign(static_cast<std::size_t>(blanks), ' ');
    if (rounded.negative)
        text += '-';
    text += rounded.digits[0];
    if (rounded.count > 1) {
        text += mark;
        text.append(rounded.digits.data() + 1, static_cast<std::size_t>(rounded.count - 1));
    }
    text += 'E';
    text.append(exponent, exponentEnd);
    return text;
}

std::string Rendered(double value, int width, int digits, bool decimalComma) {
    const RoundedValue rounded = RoundToPrecision(value, digits);
    const char mark = decimalComma ? ',' : '.';
    if (rounded.exponent > Precision)
        return ExponentForm(rounded, width, mark);
    return FixedForm(rounded, width, digits, mark);
}

} // namespace

double ParseNumber(std::string_view text, char separator) {
    const std::size_t mark = text.find(WorkingSeparator(separator));
    return HeldValue(ConvertNumber(text, mark), text, std::string_view::npos, separator);
}

std::string FormatNumber(std::string_view valueText, int width, int digits,
                         const NumberSettings &settings) {
    const char separator = WorkingSeparator(settings.systemSeparator);
    const std::size_t mark = InputMark(valueText, separator);
    const Conversion conversion = ConvertNumber(valueText, mark);
    if (mark == std::string_view::npos && conversion.status == ConversionStatus::NotANumber)
        return {};
    const double value = HeldValue(conversion, valueText, mark, separator);
    return Rendered(value, width, digits, settings.decimalComma);
}

} // namespace qor
