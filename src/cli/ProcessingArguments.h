#pragma once
// The processing options of the command line: --curves, --from, --to, --offset, --invert,
// --smooth, --min-phase and --ppo, shared by convert, plot and merge.
#include "cli/CliTexts.h"

#include "core/Errors.h"
#include "core/LanguageTexts.h"
#include "core/processing/CurveProcessing.h"
#include "core/processing/ProcessingOptions.h"

#include <string>
#include <vector>

// Only named: the conversion includes this file for the usage errors of a source and needs no
// copy of the parser's checks to be made before main.
namespace CLI {
class App;
class Validator;
} // namespace CLI

namespace qorcli {

struct ProcessingArguments {
    std::string curves; // "1,3-4"; empty: every curve
    std::string from;
    std::string to;
    std::string offset;
    bool invert = false;
    int smooth = 0; // N of 1/N octave; 0: off
    bool minimumPhase = false;
    int pointsPerOctave = 0; // 0: off
};

// A usage error that only the source shows: a curve number it does not hold, a level offset for
// its impedance curves. Reported like a failure, with the exit code of a usage error.
class SourceUsageError : public qor::CommandError {
  public:
    using CommandError::CommandError;
};

// Registers the options on the command; their texts are checked as they are parsed.
void AddProcessingOptions(CLI::App &command, ProcessingArguments &arguments, const CliTexts &texts);

// The options the arguments give. Throws CLI::ValidationError for a range that falls.
qor::ProcessingOptions ProcessingOptionsOf(const ProcessingArguments &arguments,
                                           const CliTexts &texts);

// A check of an option's value: a number as the value texts of a source are written, with a
// point or a comma as its mark.
CLI::Validator NumberText(const CliTexts &texts);
// The same, for a number that must be above 0.
CLI::Validator NumberAboveZero(const CliTexts &texts);
// A check of a curve number: a whole number from 1 up.
CLI::Validator CurveNumber(const CliTexts &texts);
// The number of a text that NumberText accepted.
double NumberValue(const std::string &text);

// Throws SourceUsageError for a chosen curve number that the curve numbers do not hold.
void RequireCurvesHeld(const std::vector<int> &curveNumbers, const qor::ProcessingOptions &options,
                       qor::Language language);

// Throws SourceUsageError for a level offset or minimum phase for curves of `kind` impedance.
void RequireKindTakes(const qor::ProcessingOptions &options, qor::ValueKind kind,
                      qor::Language language);

// Throws SourceUsageError when a source with this data list cannot take the options. The list is
// looked through only where the options choose curves.
template <class Lines>
void RequireSourceTakes(const Lines &data, const qor::ProcessingOptions &options,
                        qor::ValueKind kind, qor::Language language) {
    if (!options.curves.empty())
        RequireCurvesHeld(qor::CurveNumbersIn(data), options, language);
    RequireKindTakes(options, kind, language);
}

// The warning, in the system's code page, that smoothing, resampling and (when on) minimum phase
// left out `count` points at 0 Hz or below; none when the count is 0.
std::vector<std::string> LeftOffTheLogAxisWarnings(std::size_t count, bool minimumPhase,
                                                   qor::Language language);

} // namespace qorcli
