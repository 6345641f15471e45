#pragma once
// The 24-line example of a source file with all seven header blocks and two curves.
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
    "Mic 1",
    "//OUTPUT",
    "Amp A",
    "//DATA",
    "Hz;dB;deg",
    "SPL",
    "//VAL01 Woofer",
    "20;85.1;-12.5",
    "21;85.3;-13.0",
    "22;85.6;-13.4",
    "//VAL02 Tweeter",
    "20;70.2;5.0",
    "21;70.4;4.8",
    "22;70.5;4.6",
};

// The lines as the bytes of a file, each followed by lineEnd.
inline std::string Joined(const Lines &lines, const std::string &lineEnd = "\r\n") {
    std::string bytes;
    for (const std::string &line : lines)
        bytes += line + lineEnd;
    return bytes;
}

} // namespace qortest
