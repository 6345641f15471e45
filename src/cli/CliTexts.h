#pragma once
// Every text the command line writes besides the data, in its two languages: the help, the usage
// errors, the warnings of a read and the version lines. A "{}" in a text stands for a value that
// Fill puts in.
#include "core/LanguageTexts.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace qorcli {

struct CliTexts {
    qor::Language language;
    std::string_view code; // the value of --lang

    // The help's frame.
    std::string_view programDescription;
    std::string_view usageLabel;
    std::string_view optionsLabel;     // the heading of the options
    std::string_view positionalsLabel; // the heading of the arguments
    std::string_view commandsLabel;    // the heading of the commands
    std::string_view optionsBadge;     // [OPTIONS] in a usage line
    std::string_view commandBadge;     // COMMAND in a usage line
    std::string_view requiredBadge;
    std::string_view helpFlag;
    std::string_view versionFlag;
    std::string_view helpCommand;
    std::string_view helpCommandArgument;
    std::string_view languageOption;

    // Usage errors.
    std::string_view tryHelp; // {} the command line that shows the help
    std::string_view unknownOption;
    std::string_view unknownCommand;
    std::string_view unexpectedArgument;
    std::string_view commandRequired;
    std::string_view argumentRequired;  // {} the argument's or option's name
    std::string_view valueMissing;      // {} the option
    std::string_view givenMoreThanOnce; // {} the option
    std::string_view noNumber;
    std::string_view noCoordinate; // {} the text: a number too large for a plot coordinate
    std::string_view noCurveList;
    std::string_view notOneOf;   // {} the text, {} the values allowed
    std::string_view notInRange; // {} the text, {} lowest, {} highest
    std::string_view rangeFalls;

    // read
    std::string_view readDescription;
    std::string_view readSource;
    std::string_view readNumbers;

    // convert
    std::string_view convertDescription;
    std::string_view convertFormat;
    std::string_view convertFiles;
    std::string_view convertOutDir;
    std::string_view convertComma;
    std::string_view convertSplit;
    std::string_view formatListTitle;
    std::string_view unknownFormat;
    std::string_view needsSourceAndOutput;
    std::string_view outDirNeedsSource;
    std::string_view outDirNotStandardOutput;
    // The standard output, where a failed write to it is reported.
    std::string_view standardOutput;
    std::string_view batchNotStandardInput;
    std::string_view splitNotStandardOutput;

    // plot
    std::string_view plotDescription;
    std::string_view plotSource;
    std::string_view plotOutput;
    std::string_view plotComma;
    std::string_view plotXMin;
    std::string_view plotXMax;
    std::string_view plotYMin;
    std::string_view plotYMax;

    // merge
    std::string_view mergeDescription;
    std::string_view mergeNear;
    std::string_view mergeFar;
    std::string_view mergeOutput;
    std::string_view mergeAt;
    std::string_view mergeBaffleWidth;
    std::string_view mergeNearCurve;
    std::string_view mergeFarCurve;
    std::string_view mergeComma;
    std::string_view notAboveZero;  // {} the text
    std::string_view noCurveNumber; // {} the text
    std::string_view bothStandardInput;
    std::string_view mergeNeedsLevels;   // the source holds impedance curves
    std::string_view noCurveHeld;        // the source holds no curve
    std::string_view curveToBeNamed;     // {} the number of curves, {} the option that names one
    std::string_view optionCurveNotHeld; // {} the option, {} the number

    // ts
    std::string_view tsDescription;
    std::string_view tsSource;
    std::string_view tsCurve;
    std::string_view tsRe;
    std::string_view tsJson;
    std::string_view tsNeedsImpedance;
    std::string_view tsCurveHeading; // {} the number, {} the name
    std::string_view tsEstimated;

    // The processing options.
    std::string_view curvesOption;
    std::string_view fromOption;
    std::string_view toOption;
    std::string_view offsetOption;
    std::string_view invertOption;
    std::string_view smoothOption;
    std::string_view ppoOption;
    std::string_view minPhaseOption;
    std::string_view curveNotHeld; // {} the number
    std::string_view offsetForImpedanceSource;
    std::string_view minPhaseForImpedanceSource;

    // The warnings of a read.
    std::string_view warningPrefix;

    // --version, after the name and version line.
    std::string_view licence;
    std::string_view freeSoftware;
    std::string_view noWarranty;
};

const CliTexts &CliTextsFor(qor::Language language);

// The pattern with each "{}" replaced by the next of the values.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace qorcli
