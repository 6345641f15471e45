/*
 * Builds the processing note by adding one text part per option that is on, in a fixed order, to a
 * Summary, which also formats numbers for the language. Text joins the parts behind the note
 * title. Every part reads its words from the language's processing texts that the Summary holds.
 */
#include "view/ProcessingSummary.h"

#include "core/numbers/ShortestText.h"

#include <algorithm>
#include <vector>

namespace qor {
namespace {

constexpr std::string_view Separator = " \u00B7 ";
constexpr std::string_view RangeDash = "\u2013";

class Summary {
  public:
    explicit Summary(Language language)
        : texts_(ControlTextsFor(language).processing), comma_(language == Language::German) {}

    void Add(const std::string &part) { parts_.push_back(part); }

    // The shortest text has a dot as decimal mark; German swaps it for a comma, so 1.5 becomes
    // "1,5".
    std::string Number(double value) const {
        std::string text;
        AppendShortestText(text, value);
        if (comma_)
            std::ranges::replace(text, '.', ',');
        return text;
    }

    // With no parts there is no title either, so options that are all off give an empty string.
    std::string Text() const {
        if (parts_.empty())
            return {};
        std::string text(texts_.noteTitle);
        for (std::size_t i = 0; i < parts_.size(); ++i)
            text.append(i > 0 ? Separator : "").append(parts_[i]);
        return text;
    }

    const ProcessingTexts &Texts() const { return texts_; }

  private:
    const ProcessingTexts &texts_;
    bool comma_;
    std::vector<std::string> parts_;
};

std::string CurveList(const std::vector<int> &curves) {
    std::string list;
    for (const int number : curves)
        list.append(list.empty() ? "" : ", ").append(std::to_string(number));
    return list;
}

// Called only when `from` or `to` is set: both give "100–10000 Hz", one alone takes the language's
// "from" or "to" prefix.
std::string Range(const Summary &summary, const ProcessingOptions &options) {
    const ProcessingTexts &texts = summary.Texts();
    if (options.from && options.to)
        return summary.Number(*options.from) + std::string(RangeDash) +
               summary.Number(*options.to) + " Hz";
    if (options.from)
        return std::string(texts.noteFrom) + summary.Number(*options.from) + " Hz";
    // Reached only with `to` set, since the caller requires one of the two.
    return std::string(texts.noteTo) + summary.Number(*options.to) + " Hz";
}

} // namespace

std::string ProcessingSummary(const ProcessingOptions &options, Language language) {
    Summary summary(language);
    const ProcessingTexts &texts = summary.Texts();
    if (!options.curves.empty())
        summary.Add(std::string(texts.noteCurves) + CurveList(options.curves));
    if (options.from || options.to)
        summary.Add(Range(summary, options));
    if (options.offset) {
        // A plus only for offsets at or above zero, so 0 gives "+0 dB"; a negative offset carries
        // its own minus from Number.
        std::string offset = *options.offset >= 0 ? "+" : "";
        summary.Add(offset.append(summary.Number(*options.offset)).append(" dB"));
    }
    if (options.invert)
        summary.Add(std::string(texts.noteInverted));
    // A smoothing of 6 gives "1/6 " followed by the words for octave and smoothed.
    if (options.smoothing)
        summary.Add("1/" + std::to_string(*options.smoothing) + " " + std::string(texts.octave) +
                    std::string(texts.noteSmoothed));
    if (options.minimumPhase)
        summary.Add(std::string(texts.noteMinimumPhase));
    if (options.pointsPerOctave)
        summary.Add(std::to_string(*options.pointsPerOctave) +
                    std::string(texts.notePointsPerOctave));
    return summary.Text();
}

} // namespace qor
