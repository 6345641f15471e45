#pragma once
// The processing stage between the data list and every output: the data list as the processing
// options make it, in the same form (curve markers, then data lines of values separated by
// ";"), so that the row builders, the plot writer and the curve view work on it unchanged.
#include "core/LanguageTexts.h"
#include "core/processing/ProcessingOptions.h"
#include "core/reading/SourceContents.h"
#include "core/reading/SourceReader.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qor {

struct ProcessingContext {
    ValueKind kind;       // what the second values are: the data's kind (ValueKindOfUnits)
    char systemSeparator; // for reading the values, as FormatNumber reads them
    Language language;    // of the messages
};

// Per curve, in this order: curve choice (the other curves are left out, markers included),
// smoothing, minimum phase (MinimumPhaseDegrees, wrapped; also for a point without a phase) and
// resampling on the whole curve, range, level offset, polarity. Smoothing, minimum phase,
// resampling and range keep only the lines that hold a point (ReadDataPoint); smoothing, minimum
// phase and resampling also leave out the points at 0 Hz or below, which a logarithmic frequency
// axis cannot hold (PointsLeftOffTheLogAxis counts them). Offset and polarity change the points and
// leave every other line as it is. A line whose values are unchanged stays as it was; a changed
// value is written as its shortest round-trip text, the others as they stood. Lines before the
// first marker make a curve of their own, left out by any choice of curves.
// Throws ProcessingError (a level offset or minimum phase for impedance; a frequency not above the
// one before it where smoothing or resampling needs rising frequencies: the message names the line;
// a curve choice or range that leaves none of the data's points: the message names them),
// InvalidNumberError or OverflowError.
TextList ProcessData(const TextList &data, const ProcessingOptions &options,
                     const ProcessingContext &context);
TextList ProcessData(const LineViews &data, const ProcessingOptions &options,
                     const ProcessingContext &context);

// The number of points of the chosen curves that smoothing, minimum phase and resampling leave
// out for a frequency of 0 Hz or below; 0 when none of them is on.
std::size_t PointsLeftOffTheLogAxis(const TextList &data, const ProcessingOptions &options,
                                    char systemSeparator);
std::size_t PointsLeftOffTheLogAxis(const LineViews &data, const ProcessingOptions &options,
                                    char systemSeparator);

// The texts of a list one after the other in `bytes`, and the list of their views there.
LineViews JoinedViews(const TextList &texts, std::string &bytes);

// The data list an output works from: the list itself when no option is on, else what
// ProcessData makes of it, in the form of the list given (texts, or views into bytes of its own).
template <class Lines> class ProcessedData {
  public:
    ProcessedData(const Lines &data, const ProcessingOptions &options,
                  const ProcessingContext &context)
        : data_(data) {
        if (!options.AnyOn())
            return;
        if constexpr (std::is_same_v<Lines, LineViews>)
            processed_ = JoinedViews(ProcessData(data, options, context), bytes_);
        else
            processed_ = ProcessData(data, options, context);
    }
    ProcessedData(const ProcessedData &) = delete;
    ProcessedData &operator=(const ProcessedData &) = delete;

    const Lines &List() const { return processed_ ? *processed_ : data_; }

  private:
    const Lines &data_;
    std::optional<Lines> processed_;
    std::string bytes_; // the processed lines' bytes, for a list of views
};

// The number of a curve marker ("V12" is 12); nullopt for a marker of other text.
std::optional<int> CurveNumberOf(std::string_view marker);

// The numbers of the curve markers of the data list, in order.
std::vector<int> CurveNumbersIn(const TextList &data);
std::vector<int> CurveNumbersIn(const LineViews &data);

} // namespace qor
