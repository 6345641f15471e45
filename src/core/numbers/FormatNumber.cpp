#include "core/numbers/FormatNumber.h"

#include "core/Errors.h"
#include "core/numbers/FixedForm.h"
#include "core/numbers/NumberConversion.h"
#include "core/numbers/NumberRounding.h"
#include "core/numbers/PlainCopy.h"
#include "core/numbers/PlainNumber.h"
#include "core/numbers/ShortNumberRounding.h"
#include "core/numbers/TieRounding.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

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

// The value text as the conversion sees it, for the invalid-number message: as far as the message
// quotes it (a byte more, so that the quote is still cut), so that a long line is not copied.
std::string WithMark(std::string_view text, std::size_t mark, char separator) {
    std::string changed(text.substr(0, QuotedTextLimit + 1));
    if (mark < changed.size())
        changed[mark] = separator;
    return changed;
}

// The double that a conversion holds; the error for one that holds none, quoting `text`.
double HeldValue(const Conversion &conversion, std::string_view text) {
    switch (conversion.status) {
    case ConversionStatus::Number:
        return conversion.value;
    case ConversionStatus::BeyondDoubleRange:
        throw OverflowError();
    case ConversionStatus::NotANumber:
        break;
    }
    throw InvalidNumberError(text);
}

// Blanks that put the character after `lead` leading characters of the number into column
// width + 1; none when the number is wider.
int BlanksInFront(int width, int lead) {
    return std::max(0, width - lead);
}

// Exponent form for rounded magnitudes of 100000 or more: first digit, mark and the other digits
// if there are any, "E" and E - 1. The first digit stands in column width as in every result of
// this form, also when a single digit leaves the text without a mark (1E5).
void AppendExponentForm(std::string &out, const RoundedValue &rounded, int width, char mark) {
    const int lead = (rounded.negative ? 1 : 0) + 1;
    out.append(static_cast<std::size_t>(BlanksInFront(width, lead)), ' ');
    if (rounded.negative)
        out += '-';
    char digits[Precision];
    std::to_chars(digits, digits + sizeof digits, rounded.digits);
    out += digits[0];
    if (rounded.count > 1) {
        out += mark;
        out.append(digits + 1, static_cast<std::size_t>(rounded.count - 1));
    }
    char exponent[12];
    char *const exponentEnd =
        std::to_chars(exponent, exponent + sizeof exponent, rounded.exponent - 1).ptr;
    out += 'E';
    out.append(exponent, exponentEnd);
}

void AppendRendered(std::string &out, const RoundedValue &rounded, int width, int digits,
                    char mark) {
    if (rounded.exponent > Precision)
        AppendExponentForm(out, rounded, width, mark);
    else
        AppendFixedForm(out, FixedValueOf(rounded), width, digits, mark);
}

// The value of a scanned text converted to a double; nullopt for a text without an input mark
// that is no number.
std::optional<double> ValueOfScanned(std::string_view valueText,
                                     const std::optional<ScannedNumber> &number,
                                     char systemSeparator) {
    const Conversion conversion =
        number ? ConvertNumber(*number) : Conversion{ConversionStatus::NotANumber, 0.0};
    if (conversion.status != ConversionStatus::NotANumber)
        return HeldValue(conversion, valueText);
    const char separator = WorkingSeparator(systemSeparator);
    const std::size_t mark = InputMark(valueText, separator);
    if (mark == std::string_view::npos)
        return std::nullopt;
    throw InvalidNumberError(WithMark(valueText, mark, separator));
}

// The value of a scanned text converted to a double and rounded; nullopt for a text without an
// input mark that is no number.
std::optional<RoundedValue> RoundedByConversion(std::string_view valueText,
                                                const std::optional<ScannedNumber> &number,
                                                int digits, char systemSeparator) {
    const std::optional<double> value = ValueOfScanned(valueText, number, systemSeparator);
    if (!value)
        return std::nullopt;
    return RoundToPrecision(*value, digits);
}

// The input mark is a point or a comma, and a text with two of them breaks the rules
// whichever is the mark; so the text is scanned once with either as its mark, and the separator
// only shapes the message of the invalid-number error. Plain texts, the common case, are read
// and rounded in one short pass; other short numbers are rounded on their own digits, those that
// end in a tie by comparing the nearest double with the tie; the others on the double's digits.
void AppendGeneralWay(std::string &out, std::string_view valueText, int width, int digits,
                      const NumberSettings &settings) {
    if (FixedValue plain; RoundPlainNumber(valueText, digits, plain)) {
        AppendFixedForm(out, plain, width, digits, ResultMark(settings));
        return;
    }
    const std::optional<ScannedNumber> number = ScanNumber(valueText, PointOrComma);
    std::optional<RoundedValue> rounded = number ? RoundShortNumber(*number, digits) : std::nullopt;
    if (!rounded && number)
        rounded = RoundShortTie(*number, digits);
    if (!rounded)
        rounded = RoundedByConversion(valueText, number, digits, settings.systemSeparator);
    if (rounded)
        AppendRendered(out, *rounded, width, digits, ResultMark(settings));
}

} // namespace

std::optional<double> ValueOfText(std::string_view valueText, char systemSeparator) {
    return ValueOfScanned(valueText, ScanNumber(valueText, PointOrComma), systemSeparator);
}

double ParseNumber(std::string_view text, char separator) {
    const char mark = WorkingSeparator(separator);
    return HeldValue(ConvertNumber(text, {mark, mark}), text);
}

std::string FormatNumber(std::string_view valueText, int width, int digits,
                         const NumberSettings &settings) {
    std::string text;
    AppendFormatNumber(text, valueText, width, digits, settings);
    return text;
}

// Plain texts whose rendering keeps their digits, the common case, are copied; every other text
// goes the general way.
void AppendFormatNumber(std::string &out, std::string_view valueText, int width, int digits,
                        const NumberSettings &settings) {
    if (char copy[PlainCopyRoom]; const char *const end = CopyPlainNumber(
                                      copy, valueText, width, digits, ResultMark(settings))) {
        out.append(copy, static_cast<std::size_t>(end - copy));
        return;
    }
    AppendGeneralWay(out, valueText, width, digits, settings);
}

char *WriteRoundedNumber(char *out, std::string_view valueText, int width, int digits,
                         const NumberSettings &settings) {
    std::string rendered;
    AppendGeneralWay(rendered, valueText, width, digits, settings);
    std::memcpy(out, rendered.data(), rendered.size());
    return out + rendered.size();
}

} // namespace qor
