#pragma once
// The languages of the programs' own messages, and the messages that both programs show: one
// table per language. Texts are UTF-8 here.
#include <string_view>

namespace qor {

enum class Language { German, English };

struct MessageTexts {
    // A data line with more than two values for a two-column format.
    std::string_view tooManyColumns;
    // Frequencies that smoothing or resampling cannot take; followed by dataLine, the line's
    // number in the data list and the line.
    std::string_view needsRisingFrequencies;
    std::string_view dataLine;
    // A level offset for impedance curves.
    std::string_view offsetForImpedance;
};

const MessageTexts &MessagesFor(Language language);

} // namespace qor
