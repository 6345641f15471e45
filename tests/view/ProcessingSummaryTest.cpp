/*
 * Checks ProcessingSummary, which turns ProcessingOptions into one line of German or English
 * naming only the options that are set, joined by middle dots. Default options give an empty
 * string. German writes decimals with a comma (2000,5; -1,5), English with a point, and a positive
 * offset carries its plus sign.
 */
#include "view/ProcessingSummary.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

struct SummaryCase {
    ProcessingOptions options;
    Language language;
    std::string summary;
};

TEST(ProcessingSummary, NamesTheOptionsThatAreOn) {
    const ProcessingOptions all{.curves = {1, 3},
                                .from = 100.0,
                                .to = 10000.0,
                                .offset = 3.0,
                                .invert = true,
                                .smoothing = 6,
                                .pointsPerOctave = 12};
    // Each case pairs options and a language with the exact expected text.
    const SummaryCase cases[] = {
        {{}, Language::German, ""},
        {all, Language::English,
         "Processing: curves 1, 3 \u00B7 100\u201310000 Hz \u00B7 +3 dB \u00B7 polarity inverted "
         "\u00B7 1/6 octave smoothing \u00B7 12 points/octave"},
        {all, Language::German,
         "Aufbereitung: Kurven 1, 3 \u00B7 100\u201310000 Hz \u00B7 +3 dB \u00B7 Polarit\u00E4t "
         "umgekehrt \u00B7 1/6 Oktave gegl\u00E4ttet \u00B7 12 Punkte/Oktave"},
        {{.to = 2000.5, .offset = -1.5},
         Language::German,
         "Aufbereitung: bis 2000,5 Hz \u00B7 -1,5 dB"},
        {{.from = 20.0}, Language::English, "Processing: from 20 Hz"},
    };
    for (const SummaryCase &c : cases)
        EXPECT_EQ(ProcessingSummary(c.options, c.language), c.summary);
}

} // namespace
} // namespace qor
