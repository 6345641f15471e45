/*
 * Runs the processing options over a data list of text lines. CurvesOf splits the lines into
 * curves at their markers, and IsChosen picks the curves that the curve choice names. CurveSteps
 * then reads each chosen curve's lines into Entry records, passes them through the steps in a
 * fixed order and writes them back as lines. A line that no step changed comes out byte for byte
 * as read, and a changed number is written as its shortest text. The templates serve both owned
 * strings and views into one joined buffer (JoinedViews), so both take the same path.
 */
#include "core/processing/CurveProcessing.h"

#include "core/Cp1252.h"
#include "core/Errors.h"
#include "core/numbers/ShortestText.h"
#include "core/processing/MinimumPhase.h"
#include "core/processing/Phase.h"
#include "core/processing/Resampling.h"
#include "core/processing/Smoothing.h"
#include "core/reading/DataPoint.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qor {
namespace {

// One line of a curve on its way through the steps.
struct Entry {
    std::string_view line; // the data line as read; empty for a point that resampling made
    std::size_t lineIndex = 0;
    std::optional<DataPoint> data; // nullopt when the line holds no point
    // Set by a step that replaced the number; LineOf then writes the number's shortest text
    // instead of the text as read.
    bool frequencyChanged = false;
    bool valueChanged = false;
    bool phaseChanged = false;
};

// A curve of the data list: its marker (none for the lines before the first one) and lines.
struct CurveLines {
    std::optional<std::size_t> marker;
    // first and end bound the curve's data lines after its marker, end exclusive; first equals end
    // for a marker directly followed by another marker.
    std::size_t first; // index of its first data line
    std::size_t end;
};

template <class Lines> std::vector<CurveLines> CurvesOf(const Lines &data) {
    // The first entry collects the lines before any marker; it is dropped below when there are
    // none, so a list that starts with a marker yields only marked curves.
    std::vector<CurveLines> curves{{std::nullopt, 0, 0}};
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (IsCurveMarker(data[i]))
            curves.push_back({i, i + 1, i + 1});
        else
            curves.back().end = i + 1;
    }
    if (curves.front().first == curves.front().end)
        curves.erase(curves.begin());
    return curves;
}

template <class Lines>
bool IsChosen(const Lines &data, const CurveLines &curve, const ProcessingOptions &options) {
    if (options.curves.empty())
        return true;
    const std::optional<int> number =
        curve.marker ? CurveNumberOf(data[*curve.marker]) : std::nullopt;
    // binary_search needs options.curves sorted ascending. Under a curve choice, unmarked lines
    // and markers without a number are never chosen.
    return number && std::ranges::binary_search(options.curves, *number);
}

bool IsOnALogAxis(const std::optional<DataPoint> &data) {
    // Only a frequency above 0 has a place on a log axis; a line without a point has none.
    return data && data->point.frequency > 0.0;
}

bool ChangesLines(const ProcessingOptions &options) {
    // When this is false, Processed copies the chosen lines unchanged and no line is parsed.
    return options.from || options.to || options.offset || options.invert || options.OnALogAxis();
}

template <class Lines> bool HoldsAPoint(const Lines &lines) {
    return std::ranges::any_of(lines, [](std::string_view line) {
        return !IsCurveMarker(line) && PointFromLine(line).has_value();
    });
}

void AppendHertz(std::string &text, double frequency) {
    AppendShortestText(text, frequency);
    text += " Hz";
}

// What the curve choice and the range were, for the message that they leave no point.
std::string NothingLeftMessage(const ProcessingOptions &options, Language language) {
    const MessageTexts &texts = MessagesFor(language);
    std::string message(texts.nothingLeft);
    if (!options.curves.empty()) {
        message.append(" ").append(texts.nothingLeftCurves);
        for (std::size_t i = 0; i < options.curves.size(); ++i)
            message.append(i > 0 ? "," : "").append(std::to_string(options.curves[i]));
    }
    if (options.from || options.to) {
        message.append(options.curves.empty() ? " " : "; ").append(texts.nothingLeftRange);
        if (options.from) {
            message.append(options.to ? "" : texts.nothingLeftFrom);
            AppendHertz(message, *options.from);
        }
        if (options.to) {
            message.append(options.from ? texts.nothingLeftTo : texts.nothingLeftUpTo);
            AppendHertz(message, *options.to);
        }
    }
    // The texts are assembled as UTF-8 and converted once at the end, so the frequency digits and
    // separators pass through the same conversion.
    return Utf8ToCp1252(message + ".");
}

class CurveSteps {
  public:
    CurveSteps(const ProcessingOptions &options, const ProcessingContext &context)
        : options_(options), context_(context) {}

    template <class Lines>
    void Run(const Lines &data, const CurveLines &curve, TextList &out) const {
        std::vector<Entry> entries;
        for (std::size_t i = curve.first; i < curve.end; ++i)
            entries.push_back({data[i], i, ReadDataPoint(data[i], context_.systemSeparator)});
        // The order matters: KeepPointsOnALogAxis removes every entry without a point, and the
        // later log-axis steps dereference entry.data without a check. Smoothing and minimum phase
        // need rising frequencies, and resampling comes last because it discards the line texts.
        if (options_.OnALogAxis()) {
            KeepPointsOnALogAxis(entries);
            RequireRisingFrequencies(entries);
            Smooth(entries);
            GiveMinimumPhase(entries);
            Resample(entries);
        }
        KeepRange(entries);
        Offset(entries);
        Invert(entries);
        for (const Entry &entry : entries)
            out.push_back(LineOf(entry));
    }

  private:
    static void KeepPointsOnALogAxis(std::vector<Entry> &entries) {
        std::erase_if(entries, [](const Entry &entry) { return !IsOnALogAxis(entry.data); });
    }

    void KeepRange(std::vector<Entry> &entries) const {
        // Without a range or log axis, lines holding no point (comments, blanks) stay in place;
        // otherwise they are removed with the out-of-range points.
        if (!options_.from && !options_.to && !options_.OnALogAxis())
            return;
        std::erase_if(entries, [this](const Entry &entry) {
            if (!entry.data)
                return true;
            const double f = entry.data->point.frequency;
            return (options_.from && f < *options_.from) || (options_.to && f > *options_.to);
        });
    }

    void Offset(std::vector<Entry> &entries) const {
        if (!options_.offset)
            return;
        for (Entry &entry : entries) {
            if (entry.data) {
                entry.data->point.value += *options_.offset;
                entry.valueChanged = true;
            }
        }
    }

    void Invert(std::vector<Entry> &entries) const {
        if (!options_.invert)
            return;
        for (Entry &entry : entries) {
            if (entry.data && entry.data->point.third) {
                entry.data->point.third = WrappedPhase(*entry.data->point.third + HalfTurn);
                entry.phaseChanged = true;
            }
        }
    }

    void RequireRisingFrequencies(const std::vector<Entry> &entries) const {
        // Starting at 0 works because only positive frequencies reach this step. The comparison is
        // strict and written negated, so a repeated frequency or a NaN also throws.
        double previous = 0.0;
        for (const Entry &entry : entries) {
            const double f = entry.data->point.frequency;
            if (!(f > previous))
                throw ProcessingError(NotRisingMessage(entry));
            previous = f;
        }
    }

    void Smooth(std::vector<Entry> &entries) const {
        if (!options_.smoothing)
            return;
        const std::vector<CurvePoint> smoothed =
            SmoothCurve(PointsOf(entries), *options_.smoothing, context_.kind);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // This relies on SmoothCurve returning one point per input point, in the same order.
            entries[i].data->point = smoothed[i];
            entries[i].valueChanged = true;
            // A phase is marked changed only when the smoothed point still has one; a point
            // without a phase keeps writing none.
            entries[i].phaseChanged = smoothed[i].third.has_value();
        }
    }

    // A point without a phase gets one as well.
    void GiveMinimumPhase(std::vector<Entry> &entries) const {
        if (!options_.minimumPhase)
            return;
        const std::vector<double> phases = MinimumPhaseDegrees(PointsOf(entries));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            entries[i].data->point.third = WrappedPhase(phases[i]);
            entries[i].phaseChanged = true;
        }
    }

    void Resample(std::vector<Entry> &entries) const {
        if (!options_.pointsPerOctave)
            return;
        const std::vector<CurvePoint> resampled =
            ResampleCurve(PointsOf(entries), *options_.pointsPerOctave);
        entries.clear();
        for (const CurvePoint &point : resampled)
            entries.push_back({{}, 0, DataPoint{point, {}, {}, {}}, true, true, true});
    }

    static std::vector<CurvePoint> PointsOf(const std::vector<Entry> &entries) {
        std::vector<CurvePoint> points;
        points.reserve(entries.size());
        for (const Entry &entry : entries)
            points.push_back(entry.data->point);
        return points;
    }

    std::string NotRisingMessage(const Entry &entry) const {
        const MessageTexts &texts = MessagesFor(context_.language);
        char number[24];
        const auto end = std::to_chars(number, number + sizeof number, entry.lineIndex + 1).ptr;
        const std::string_view needs = options_.minimumPhase
                                           ? texts.needsRisingFrequenciesWithMinimumPhase
                                           : texts.needsRisingFrequencies;
        return Utf8ToCp1252(needs) + " " + Utf8ToCp1252(texts.dataLine) + std::string(number, end) +
               ": '" + std::string(entry.line) + "'";
    }

    static std::string LineOf(const Entry &entry) {
        if (!entry.frequencyChanged && !entry.valueChanged && !entry.phaseChanged)
            return std::string(entry.line);
        const DataPoint &data = *entry.data;
        std::string line;
        // A rebuilt line always uses ';' between fields. An unchanged field keeps its original
        // text, so only the changed fields show a new format.
        AppendValue(line, entry.frequencyChanged, data.point.frequency, data.frequencyText);
        line += ';';
        AppendValue(line, entry.valueChanged, data.point.value, data.valueText);
        if (data.point.third) {
            line += ';';
            AppendValue(line, entry.phaseChanged, *data.point.third, data.phaseText);
        }
        return line;
    }

    // A value that an offset or a mean has carried past the double range has no number.
    static void AppendValue(std::string &line, bool changed, double value, std::string_view text) {
        if (!changed) {
            line += text;
            return;
        }
        // Only a changed value is checked; an unchanged field keeps its text even when that text
        // was read as an infinite value.
        if (!std::isfinite(value))
            throw OverflowError();
        AppendShortestText(line, value);
    }

    const ProcessingOptions &options_;
    const ProcessingContext &context_;
};

template <class Lines>
TextList Processed(const Lines &data, const ProcessingOptions &options,
                   const ProcessingContext &context) {
    // Both impedance checks run before any curve is read, so a forbidden option fails even on a
    // list without points.
    if (options.offset && context.kind == ValueKind::Impedance)
        throw ProcessingError(Utf8ToCp1252(MessagesFor(context.language).offsetForImpedance));
    if (options.minimumPhase && context.kind == ValueKind::Impedance)
        throw ProcessingError(Utf8ToCp1252(MessagesFor(context.language).minimumPhaseForImpedance));
    const CurveSteps steps(options, context);
    TextList processed;
    for (const CurveLines &curve : CurvesOf(data)) {
        if (!IsChosen(data, curve, options))
            continue;
        if (curve.marker)
            processed.emplace_back(data[*curve.marker]);
        // A marker line is always copied as read, and the steps see only the data lines after it.
        if (ChangesLines(options))
            steps.Run(data, curve, processed);
        else
            for (std::size_t i = curve.first; i < curve.end; ++i)
                processed.emplace_back(data[i]);
    }
    // This fails only when a curve choice or range emptied a list that had points. Removing points
    // for the log axis alone never raises it, nor does an input that held no point to begin with.
    if ((!options.curves.empty() || options.from || options.to) && !HoldsAPoint(processed) &&
        HoldsAPoint(data))
        throw ProcessingError(NothingLeftMessage(options, context.language));
    return processed;
}

template <class Lines>
std::size_t LeftOffTheLogAxis(const Lines &data, const ProcessingOptions &options,
                              char systemSeparator) {
    if (!options.OnALogAxis())
        return 0;
    std::size_t count = 0;
    for (const CurveLines &curve : CurvesOf(data)) {
        if (!IsChosen(data, curve, options))
            continue;
        for (std::size_t i = curve.first; i < curve.end; ++i) {
            const std::optional<DataPoint> point = ReadDataPoint(data[i], systemSeparator);
            // Lines that fail to parse are not counted; only real points with a frequency of 0 or
            // below are counted.
            if (point && !IsOnALogAxis(point))
                ++count;
        }
    }
    return count;
}

template <class Lines> std::vector<int> NumbersIn(const Lines &data) {
    std::vector<int> numbers;
    // Numbers come in marker order; duplicates are kept, and markers without a valid number are
    // skipped.
    for (const std::string_view entry : data)
        if (IsCurveMarker(entry))
            if (const std::optional<int> number = CurveNumberOf(entry))
                numbers.push_back(*number);
    return numbers;
}

} // namespace

TextList ProcessData(const TextList &data, const ProcessingOptions &options,
                     const ProcessingContext &context) {
    return Processed(data, options, context);
}

TextList ProcessData(const LineViews &data, const ProcessingOptions &options,
                     const ProcessingContext &context) {
    return Processed(data, options, context);
}

std::size_t PointsLeftOffTheLogAxis(const TextList &data, const ProcessingOptions &options,
                                    char systemSeparator) {
    return LeftOffTheLogAxis(data, options, systemSeparator);
}

std::size_t PointsLeftOffTheLogAxis(const LineViews &data, const ProcessingOptions &options,
                                    char systemSeparator) {
    return LeftOffTheLogAxis(data, options, systemSeparator);
}

std::optional<int> CurveNumberOf(std::string_view marker) {
    // The digit check after "V" keeps from_chars from accepting a sign: "V12" gives 12, while
    // "V-1", "V" and "V12a" give nullopt.
    if (marker.size() < 2 || marker[0] != 'V' || marker[1] < '0' || marker[1] > '9')
        return std::nullopt;
    int number = 0;
    const char *end = marker.data() + marker.size();
    const auto [stop, error] = std::from_chars(marker.data() + 1, end, number);
    // A number too large for int makes from_chars report an error, which also gives nullopt.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

std::vector<int> CurveNumbersIn(const TextList &data) {
    return NumbersIn(data);
}

LineViews JoinedViews(const TextList &texts, std::string &bytes) {
    std::size_t size = 0;
    for (const std::string &text : texts)
        size += text.size();
    // Each view points into `bytes`, so the views stay valid only while `bytes` is neither changed
    // nor destroyed. Any earlier content of `bytes` is discarded.
    bytes.clear();
    bytes.reserve(size);
    for (const std::string &text : texts)
        bytes += text;
    LineViews views;
    views.reserve(texts.size());
    std::size_t at = 0;
    for (const std::string &text : texts) {
        // Each view has its own text's length, so an empty text gives an empty view at the current
        // offset.
        views.push_back(std::string_view(bytes).substr(at, text.size()));
        at += text.size();
    }
    return views;
}

std::vector<int> CurveNumbersIn(const LineViews &data) {
    return NumbersIn(data);
}

} // namespace qor
