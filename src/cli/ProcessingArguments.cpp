#include "cli/ProcessingArguments.h"

#include "core/Cp1252.h"
#include "core/numbers/FormatNumber.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

namespace qorcli {
namespace {

constexpr char ListSeparator = ',';
constexpr char RangeDash = '-';

// A number as the value texts of a source are written: a point or a comma as its mark.
std::optional<double> NumberOf(const std::string &text) {
    try {
        return qor::ValueOfText(text, '.');
    } catch (const qor::CommandError &) {
        return std::nullopt;
    }
}

CLI::Validator NumberText() {
    return CLI::Validator(
        [](std::string &text) -> std::string {
            return NumberOf(text) ? "" : "'" + text + "' is no number";
        },
        "");
}

std::optional<int> CurveNumberText(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1)
        return std::nullopt;
    return number;
}

// The numbers of a list such as "1,3-4", rising and each once; nullopt when it is no such list.
std::optional<std::vector<int>> CurveList(std::string_view text) {
    std::set<int> numbers;
    while (true) {
        const std::size_t comma = text.find(ListSeparator);
        const std::string_view item = text.substr(0, comma);
        const std::size_t dash = item.find(RangeDash);
        const std::optional<int> first = CurveNumberText(item.substr(0, dash));
        const std::optional<int> last =
            dash == std::string_view::npos ? first : CurveNumberText(item.substr(dash + 1));
        if (!first || !last || *last < *first)
            return std::nullopt;
        for (int number = *first; number <= *last; ++number)
            numbers.insert(number);
        if (comma == std::string_view::npos)
            return std::vector<int>(numbers.begin(), numbers.end());
        text.remove_prefix(comma + 1);
    }
}

CLI::Validator CurveListText() {
    return CLI::Validator(
        [](std::string &text) -> std::string {
            return CurveList(text) ? ""
                                   : "'" + text + "' is no list of curve numbers such as 1,3-4";
        },
        "");
}

std::optional<double> OptionalNumber(const std::string &text) {
    return text.empty() ? std::nullopt : NumberOf(text);
}

} // namespace

void AddProcessingOptions(CLI::App &command, ProcessingArguments &arguments) {
    command
        .add_option("--curves", arguments.curves, "Only these curves, by their numbers, e.g. 1,3-4")
        ->type_name("LIST")
        ->check(CurveListText());
    command.add_option("--from", arguments.from, "Only the points from this frequency (Hz) up")
        ->type_name("HZ")
        ->check(NumberText());
    command.add_option("--to", arguments.to, "Only the points up to this frequency (Hz)")
        ->type_name("HZ")
        ->check(NumberText());
    command
        .add_option("--offset", arguments.offset,
                    "Add this many dB to every level (level data only, whatever the format)")
        ->type_name("DB")
        ->check(NumberText());
    command.add_flag("--invert", arguments.invert,
                     "Invert the polarity: 180 degrees added to "
                     "every phase");
    command
        .add_option("--smooth", arguments.smooth,
                    "1/N-octave smoothing: the mean over log f of the curve, linear in log f "
                    "between its points, in a window of 1/N octave (power mean of levels, plain "
                    "mean of ohms and unwrapped phase), narrowed evenly at the ends")
        ->type_name("N")
        ->check(CLI::IsMember(
            std::vector<int>(qor::SmoothingFractions.begin(), qor::SmoothingFractions.end())));
    command
        .add_option("--ppo", arguments.pointsPerOctave,
                    "Resample to N (1 to 96) points per octave: 1000 * 2^(k/N) Hz")
        ->type_name("N")
        ->check(CLI::Range(1, qor::MaxPointsPerOctave).description(""));
}

qor::ProcessingOptions ProcessingOptionsOf(const ProcessingArguments &arguments) {
    qor::ProcessingOptions options;
    if (!arguments.curves.empty())
        options.curves = CurveList(arguments.curves).value_or(std::vector<int>{});
    options.from = OptionalNumber(arguments.from);
    options.to = OptionalNumber(arguments.to);
    options.offset = OptionalNumber(arguments.offset);
    options.invert = arguments.invert;
    if (arguments.smooth > 0)
        options.smoothing = arguments.smooth;
    if (arguments.pointsPerOctave > 0)
        options.pointsPerOctave = arguments.pointsPerOctave;
    if (options.from && options.to && *options.from > *options.to)
        throw CLI::ValidationError("--from", "the range falls: --from is above --to");
    return options;
}

void RequireSourceTakes(const std::vector<int> &curveNumbers, const qor::ProcessingOptions &options,
                        qor::ValueKind kind) {
    for (const int number : options.curves)
        if (std::ranges::find(curveNumbers, number) == curveNumbers.end())
            throw SourceUsageError("--curves: the source holds no curve " + std::to_string(number));
    if (options.offset && kind == qor::ValueKind::Impedance)
        throw SourceUsageError("--offset: the source holds impedance curves (its units name "
                               "Ohm); a level offset applies to level curves only");
}

std::vector<std::string> LeftOffTheLogAxisWarnings(std::size_t count, qor::Language language) {
    if (count == 0)
        return {};
    return {qor::Utf8ToCp1252(qor::MessagesFor(language).leftOffTheLogAxis) +
            std::to_string(count)};
}

} // namespace qorcli
