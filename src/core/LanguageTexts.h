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
    // A curve choice or range that leaves no point: nothingLeft, then nothingLeftCurves and the
    // numbers, then nothingLeftRange and the limits (nothingLeftFrom before a lower limit alone,
    // nothingLeftTo between two, nothingLeftUpTo before an upper limit alone).
    std::string_view nothingLeft;
    std::string_view nothingLeftCurves;
    std::string_view nothingLeftRange;
    std::string_view nothingLeftFrom;
    std::string_view nothingLeftTo;
    std::string_view nothingLeftUpTo;
    // The warning for points at 0 Hz or below, followed by their count.
    std::string_view leftOffTheLogAxis;
    // The same two when minimum phase is on as well.
    std::string_view needsRisingFrequenciesWithMinimumPhase;
    std::string_view leftOffTheLogAxisWithMinimumPhase;
    // Minimum phase asked of impedance curves.
    std::string_view minimumPhaseForImpedance;
    // The near/far-field merge.
    std::string_view mergeNeedsRisingFrequencies;
    std::string_view crossoverOutsideCurves;
    // The Thiele-Small parameters.
    std::string_view noImpedancePeak;
    std::string_view reNotBelowPeak;
    std::string_view noImpedanceBandwidth;
    // The warnings of a read: a line that begins with "//VAL" but was taken as a data line ({}
    // its number), the capacity that cut the read short ({} the capacity), a file without any
    // curve line.
    std::string_view curveLineTakenAsData;
    std::string_view cutShort;
    std::string_view noCurveLine;

    // The platform's messages for its I/O codes; ioError, followed by the number, for any other.
    std::string_view fileNotFound;
    std::string_view invalidFileName;
    std::string_view tooManyOpenFiles;
    std::string_view accessDenied;
    std::string_view readBeyondEnd;
    std::string_view diskFull;
    std::string_view invalidNumericInput;
    std::string_view ioError;
    // What a name refused as a source leads to.
    std::string_view isDirectory;
    std::string_view isDevice;
    std::string_view isSocket;
    std::string_view isFifo;
    std::string_view outOfMemory;
    // A value text, quoted, followed by notAValidNumber.
    std::string_view notAValidNumber;
    std::string_view overflow;
    // repeatedLabel, the label quoted, repeatedLabelKept.
    std::string_view repeatedLabel;
    std::string_view repeatedLabelKept;
    // The refusal of an output that is a kept file: outputFile and the output's name, then
    // isTheSource, the source's name and sourceKept, or writtenFrom, the source it was written
    // from and writtenKept.
    std::string_view outputFile;
    std::string_view isTheSource;
    std::string_view sourceKept;
    std::string_view writtenFrom;
    std::string_view writtenKept;
};

const MessageTexts &MessagesFor(Language language);

} // namespace qor
