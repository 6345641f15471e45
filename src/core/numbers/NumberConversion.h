#pragma once
// The text-to-number conversion of value texts. It reports what it found instead of throwing,
// so that each caller decides what a rejected text means for it.
#include "core/numbers/NumberScan.h"

#include <string_view>

namespace qor {

enum class ConversionStatus {
    Number,           // the text is a number; `value` holds it
    NotANumber,       // the text breaks the rules, or its magnitude is beyond about 1.19E4932
    BeyondDoubleRange // a number whose magnitude no double can hold (about 1.8E308 or more)
};

struct Conversion {
    ConversionStatus status;
    double value; // the double nearest to the decimal value; 0 unless status is Number
};

// The double nearest to a scanned number, to nearest, ties to even. A value too small for a
// double becomes the nearest denormal or 0; a zero value is always +0.
Conversion ConvertNumber(const ScannedNumber &number) noexcept;

// Scans `text` by the conversion rules (ScanNumber) and converts what it holds; NotANumber for
// a text that breaks the rules.
Conversion ConvertNumber(std::string_view text, DecimalMarks marks) noexcept;

} // namespace qor
