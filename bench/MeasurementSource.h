#pragma once
// A measurement export as the system writes it: the seven header blocks, then sweeps from 20 Hz
// to 20 kHz with frequency;level;phase data lines.
#include <charconv>
#include <cmath>
#include <string>

namespace bench {

namespace detail {

inline void AppendNumber(std::string &out, double value) {
    char digits[32];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3).ptr;
    out.append(digits, end);
}

} // namespace detail

// A source of `lines` lines with `curves` sweeps; `variant` shifts the levels so that sources of
// a batch differ. Every curve has an odd number of data lines, so that each curve line is
// examined by the reader and starts its curve.
inline std::string MeasurementSource(int lines, int curves, int variant) {
    std::string bytes = "//Parameters\r\nSweep 20 Hz - 20 kHz, 1/24 octave\r\n//HEADLINE1\r\n"
                        "Woofer\r\nin closed box\r\n//DATE\r\n12.03.2001\r\n//Type\r\n"
                        "Frequency response\r\n//INPUT\r\nMic 1\r\n//OUTPUT\r\nAmp A\r\n"
                        "//DATA\r\nHz;dB;deg\r\nSPL\r\n";
    int written = 16;
    const int linesPerCurve = (lines - written) / curves;
    const int rowsPerCurve = (linesPerCurve - 1) % 2 == 1 ? linesPerCurve - 1 : linesPerCurve - 2;
    for (int curve = 1; curve <= curves; ++curve) {
        bytes += "//VAL" + std::to_string(100 + curve).substr(1) + " Measurement " +
                 std::to_string(curve) + "\r\n";
        ++written;
        const int rows = curve == curves ? lines - written : rowsPerCurve;
        for (int row = 0; row < rows; ++row, ++written) {
            const double octaves = 10.0 * row / rows;
            detail::AppendNumber(bytes, 20.0 * std::exp2(octaves));
            bytes += ';';
            detail::AppendNumber(bytes, 80.0 + curve + variant % 7 + 6.0 * std::sin(octaves * 2));
            bytes += ';';
            detail::AppendNumber(bytes, 170.0 * std::cos(octaves * 3.0));
            bytes += "\r\n";
        }
    }
    return bytes;
}

} // namespace bench
