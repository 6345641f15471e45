#pragma once
// The processing options in one line of the window's language, as the curve view shows them.
#include "core/processing/ProcessingOptions.h"
#include "view/ControlTexts.h"

#include <string>

namespace qor {

// "Processing: curves 1, 3 · 100–10000 Hz · +3 dB · polarity inverted · 1/6 octave smoothing ·
// 12 points/octave" with the options that are on, numbers with the language's decimal mark
// (a comma in German); empty when no option is on. UTF-8.
std::string ProcessingSummary(const ProcessingOptions &options, Language language);

} // namespace qor
