/*
 * Checks and converts the texts of the shared processing options. AddProcessingOptions binds the
 * options to a ProcessingArguments with validators, so a bad text fails at parse time.
 * ProcessingOptionsOf then turns the accepted texts into qor::ProcessingOptions and leaves out
 * what was not given. The Require functions check those options against what a loaded source
 * holds, and LeftOffTheLogAxisWarnings words the count of dropped points.
 */
#include "cli/ProcessingArguments.h"

#include "core/Cp1252.h"
#include "core/numbers/FormatNumber.h"

#include <CLI/CLI.hpp>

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
    // Any CommandError from the conversion becomes nullopt, so each validator can give its own
    // message.
    try {
        return qor::ValueOfText(text, '.');
    } catch (const qor::CommandError &) {
        return std::nullopt;
    }
}

// The whole text must be a decimal integer of at least 1, since from_chars must consume every
// character and report no error. For example, "3" gives 3, while "0", "-2", "3a", "" and a value
// beyond int give nullopt.
std::optional<int> CurveNumberText(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1)
        return std::nullopt;
    return number;
}

// The numbers of a list such as "1,3-4", rising and each once; nullopt when it is no such list.
std::optional<std::vector<int>> CurveList(std::string_view text) {
    // Each comma-separated item is one number or a first-last range. "1,3-4" gives item "1", then
    // after remove_prefix the item "3-4" with first 3 and last 4, so the result is {1, 3, 4}. The
    // set drops duplicates, so "2,1-2" gives {1, 2}. An empty item ("" or "1,"), a falling range
    // ("4-3") or a second dash ("1-2-3", whose last part "2-3" is no number) gives nullopt.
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

CLI::Validator CurveListText(const CliTexts &texts) {
    return CLI::Validator(
        [&texts](std::string &text) -> std::string {
            return CurveList(text) ? "" : Fill(texts.noCurveList, {text});
        },
        "");
}

// A whole number, one of `allowed`.
CLI::Validator OneOf(std::vector<int> allowed, const CliTexts &texts) {
    // The allowed values are joined with ", " for the message once here, not again in each check.
    std::string list;
    for (const int value : allowed)
        list.append(list.empty() ? "" : ", ").append(std::to_string(value));
    return CLI::Validator(
        [allowed, list, &texts](std::string &text) -> std::string {
            const std::optional<int> number = CurveNumberText(text);
            return number && std::ranges::find(allowed, *number) != allowed.end()
                       ? ""
                       : Fill(texts.notOneOf, {text, list});
        },
        "");
}

// A whole number from 1 to `highest`.
CLI::Validator CountUpTo(int highest, const CliTexts &texts) {
    return CLI::Validator(
        [highest, &texts](std::string &text) -> std::string {
            // CurveNumberText already refuses anything below 1, so only the upper end is compared
            // here.
            const std::optional<int> number = CurveNumberText(text);
            return number && *number <= highest
                       ? ""
                       : Fill(texts.notInRange, {text, "1", std::to_string(highest)});
        },
        "");
}

// An empty text means the option was not given. A text the validator already refused also gives
// nullopt.
std::optional<double> OptionalNumber(const std::string &text) {
    return text.empty() ? std::nullopt : NumberOf(text);
}

} // namespace

CLI::Validator NumberText(const CliTexts &texts) {
    return CLI::Validator(
        [&texts](std::string &text) -> std::string {
            return NumberOf(text) ? "" : Fill(texts.noNumber, {text});
        },
        "");
}

CLI::Validator NumberAboveZero(const CliTexts &texts) {
    return CLI::Validator(
        [&texts](std::string &text) -> std::string {
            const std::optional<double> number = NumberOf(text);
            return number && *number > 0.0 ? "" : Fill(texts.notAboveZero, {text});
        },
        "");
}

CLI::Validator CurveNumber(const CliTexts &texts) {
    return CLI::Validator(
        [&texts](std::string &text) -> std::string {
            return CurveNumberText(text) ? "" : Fill(texts.noCurveNumber, {text});
        },
        "");
}

// Gives 0.0 for a text that NumberOf refuses, so callers must pass only text that NumberText
// accepted.
double NumberValue(const std::string &text) {
    return NumberOf(text).value_or(0.0);
}

// The options hold references into `arguments`, which must outlive parsing.
void AddProcessingOptions(CLI::App &command, ProcessingArguments &arguments,
                          const CliTexts &texts) {
    command.add_option("--curves", arguments.curves, std::string(texts.curvesOption))
        ->type_name("LIST")
        ->check(CurveListText(texts));
    command.add_option("--from", arguments.from, std::string(texts.fromOption))
        ->type_name("HZ")
        ->check(NumberText(texts));
    command.add_option("--to", arguments.to, std::string(texts.toOption))
        ->type_name("HZ")
        ->check(NumberText(texts));
    command.add_option("--offset", arguments.offset, std::string(texts.offsetOption))
        ->type_name("DB")
        ->check(NumberText(texts));
    command.add_flag("--invert", arguments.invert, std::string(texts.invertOption));
    // Only the values in qor::SmoothingFractions are accepted, and the validator lists them in its
    // message.
    command.add_option("--smooth", arguments.smooth, std::string(texts.smoothOption))
        ->type_name("N")
        ->check(
            OneOf(std::vector<int>(qor::SmoothingFractions.begin(), qor::SmoothingFractions.end()),
                  texts));
    command.add_flag("--min-phase", arguments.minimumPhase, std::string(texts.minPhaseOption));
    command.add_option("--ppo", arguments.pointsPerOctave, std::string(texts.ppoOption))
        ->type_name("N")
        ->check(CountUpTo(qor::MaxPointsPerOctave, texts));
}

qor::ProcessingOptions ProcessingOptionsOf(const ProcessingArguments &arguments,
                                           const CliTexts &texts) {
    qor::ProcessingOptions options;
    // An empty text leaves options.curves empty. The validator has already refused any other text
    // that CurveList rejects.
    if (!arguments.curves.empty())
        options.curves = CurveList(arguments.curves).value_or(std::vector<int>{});
    options.from = OptionalNumber(arguments.from);
    options.to = OptionalNumber(arguments.to);
    options.offset = OptionalNumber(arguments.offset);
    options.invert = arguments.invert;
    // A value of 0 stands for an option not given, so the optional stays unset.
    if (arguments.smooth > 0)
        options.smoothing = arguments.smooth;
    options.minimumPhase = arguments.minimumPhase;
    if (arguments.pointsPerOctave > 0)
        options.pointsPerOctave = arguments.pointsPerOctave;
    // Equal ends pass, while --from 200 --to 100 throws.
    if (options.from && options.to && *options.from > *options.to)
        throw CLI::ValidationError("--from", std::string(texts.rangeFalls));
    return options;
}

void RequireCurvesHeld(const std::vector<int> &curveNumbers, const qor::ProcessingOptions &options,
                       qor::Language language) {
    const CliTexts &texts = CliTextsFor(language);
    // The first chosen number that is not found throws, and the rest are not looked at.
    for (const int number : options.curves)
        if (std::ranges::find(curveNumbers, number) == curveNumbers.end())
            throw SourceUsageError(
                qor::Utf8ToCp1252(Fill(texts.curveNotHeld, {std::to_string(number)})));
}

void RequireKindTakes(const qor::ProcessingOptions &options, qor::ValueKind kind,
                      qor::Language language) {
    const CliTexts &texts = CliTextsFor(language);
    // The offset is checked first, so when both options are given only its message appears.
    if (options.offset && kind == qor::ValueKind::Impedance)
        throw SourceUsageError(qor::Utf8ToCp1252(texts.offsetForImpedanceSource));
    if (options.minimumPhase && kind == qor::ValueKind::Impedance)
        throw SourceUsageError(qor::Utf8ToCp1252(texts.minPhaseForImpedanceSource));
}

std::vector<std::string> LeftOffTheLogAxisWarnings(std::size_t count, bool minimumPhase,
                                                   qor::Language language) {
    if (count == 0)
        return {};
    const qor::MessageTexts &texts = qor::MessagesFor(language);
    // The count follows the text, so 3 points give the text with "3" appended.
    return {qor::Utf8ToCp1252(minimumPhase ? texts.leftOffTheLogAxisWithMinimumPhase
                                           : texts.leftOffTheLogAxis) +
            std::to_string(count)};
}

} // namespace qorcli
