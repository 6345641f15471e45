#pragma once
// The 24-line example of a source file: the seven header blocks in order, then two curves of
// three data lines each. The input block holds the Windows-1252 byte E4 (a-umlaut).
#include <string>
#include <vector>

namespace qortest {

using Lines = std::vector<std::string>;

inline const Lines ExampleLines{
    "//Parameters",
    "Sweep 20 Hz - 20 kHz",
    "//HEADLINE1",
    "Woofer",
    "in box",
    "//DATE",
    "12.03.2001",
    "//Type",
    "Frequency response",
    "//INPUT",
    "Messger\xE4t 1",
    "//OUTPUT",
    "Amp A",
    "//DATA",
    "Hz;dB;deg",
    "SPL",
    "//VAL01 Woofer",
    "20.0;85.1;-12.5",
    "21.0;85.3;-13.0",
    "22.0;85.6;-13.4",
    "//VAL02 Tweeter",
    "20.0;70.2;5.0",
    "21.0;70.4;4.8",
    "22.0;70.5;4.6",
};

// The lines as the bytes of a file, each followed by lineEnd.
inline std::string Joined(const Lines &lines, const std::string &lineEnd = "\r\n") {
    std::string bytes;
    for (const std::string &line : lines)
        bytes += line + lineEnd;
    return bytes;
}

} // namespace qortest
