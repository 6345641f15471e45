/*
 * Registers the `merge` subcommand, which joins a level curve of a NEAR source and one of a FAR
 * source at a crossover frequency and writes the result in an export format. The run loads both
 * sources, picks one level curve from each, merges them with MergeNearFar, and wraps the merged
 * curve as a source with a single curve. It then writes that source through the same Converter
 * that `convert` uses. Failures are reported through RunOnSource, and a check callback rejects
 * usage errors before the run.
 */
#include "cli/MergeCommand.h"

#include "cli/CommandLine.h"
#include "cli/Conversion.h"
#include "cli/ConvertCommand.h"
#include "cli/Diagnostics.h"
#include "cli/ProcessingArguments.h"
#include "cli/SourceCurves.h"
#include "cli/SourceLoading.h"

#include "core/Cp1252.h"
#include "core/files/KeptFiles.h"
#include "core/processing/NearFarMerge.h"
#include "core/processing/ProcessingOptions.h"

#include <memory>
#include <optional>

namespace qorcli {
namespace {

// The same text registers each option and is passed to OneCurveOfSource together with that
// option's number.
constexpr std::string_view NearCurveOption = "--near-curve";
constexpr std::string_view FarCurveOption = "--far-curve";

struct MergeArguments {
    std::string format;
    std::string nearSource;
    std::string farSource;
    std::string output;
    // Kept as text, checked by NumberAboveZero and turned into a number only in the run; an empty
    // baffle width means no width was given.
    std::string crossover;
    std::string baffleWidth;
    int nearCurve = 0; // 0: the source's only curve
    int farCurve = 0;
    bool comma = false;
    std::string language;
    ProcessingArguments processing;
};

// An option left at 0 yields nullopt, and the source's only curve is then taken; for example,
// `--near-curve 3` yields 3.
std::optional<int> ChosenCurve(int number) {
    return number > 0 ? std::optional<int>(number) : std::nullopt;
}

void CheckArguments(const MergeArguments &arguments, const CliTexts &texts) {
    // NEAR and FAR may not both be "-".
    if (arguments.nearSource == StandardStream && arguments.farSource == StandardStream)
        throw CLI::ValidationError(std::string(texts.bothStandardInput));
    ProcessingOptionsOf(arguments.processing, texts);
}

// The curve of a source, which must hold level curves.
NumberedCurve LevelCurve(const qor::SourceContents &source, int chosen, std::string_view option,
                         const CliTexts &texts, const std::string &file) {
    // A SourceUsageError makes RunOnSource return the usage exit code rather than the plain
    // failure code. The message is converted to the code page because diagnostics take text in the
    // code page.
    if (qor::ValueKindOfUnits(source[qor::UnitsText]) != qor::ValueKind::Level)
        throw SourceUsageError(qor::Utf8ToCp1252(texts.mergeNeedsLevels), file);
    return OneCurveOfSource(source, ChosenCurve(chosen), option, texts, file);
}

// The merged curve as a source of one curve, with NEAR's header texts and the curve's name.
qor::SourceContents MergedSource(const qor::SourceContents &nearSource,
                                 const qor::MergedCurve &merged, double crossover) {
    qor::SourceContents contents;
    // Only the header texts come from NEAR; the data, the curve names and the curve-name entry are
    // replaced by the merged curve's.
    contents.Headers = nearSource.Headers;
    contents.DataList = qor::MergedDataList(merged);
    const std::string name = qor::MergedCurveName(crossover);
    contents.CurveNames = {name};
    contents[qor::CurveName] = name;
    return contents;
}

} // namespace

CommandRun AddMergeCommand(CLI::App &app, const CliTexts &texts) {
    auto arguments = std::make_shared<MergeArguments>();
    CLI::App *merge = app.add_subcommand("merge", std::string(texts.mergeDescription));
    merge->add_option("FORMAT", arguments->format, std::string(texts.convertFormat))
        ->type_name("")
        ->required()
        ->check(KnownFormat(texts));
    merge->add_option("NEAR", arguments->nearSource, std::string(texts.mergeNear))
        ->type_name("")
        ->required();
    merge->add_option("FAR", arguments->farSource, std::string(texts.mergeFar))
        ->type_name("")
        ->required();
    merge->add_option("OUTPUT", arguments->output, std::string(texts.mergeOutput))
        ->type_name("")
        ->required();
    merge->add_option("--at", arguments->crossover, std::string(texts.mergeAt))
        ->type_name("HZ")
        ->required()
        ->check(NumberAboveZero(texts));
    merge->add_option("--baffle-width", arguments->baffleWidth, std::string(texts.mergeBaffleWidth))
        ->type_name("M")
        ->check(NumberAboveZero(texts));
    merge
        ->add_option(std::string(NearCurveOption), arguments->nearCurve,
                     std::string(texts.mergeNearCurve))
        ->type_name("N")
        ->check(CurveNumber(texts));
    merge
        ->add_option(std::string(FarCurveOption), arguments->farCurve,
                     std::string(texts.mergeFarCurve))
        ->type_name("N")
        ->check(CurveNumber(texts));
    merge->add_flag("--comma", arguments->comma, std::string(texts.mergeComma));
    AddLanguageOption(*merge, arguments->language, texts);
    AddProcessingOptions(*merge, arguments->processing, texts);
    merge->footer([&texts] { return FormatList(texts); });
    merge->callback([arguments, &texts] { CheckArguments(*arguments, texts); });

    return [arguments, &texts] {
        // Split is always off here. The language is taken from the texts, not from the parsed
        // `--language` word.
        const ConvertSettings settings{arguments->comma, false, texts.language,
                                       ProcessingOptionsOf(arguments->processing, texts)};
        const std::string &nearName = arguments->nearSource;
        const std::string &farName = arguments->farSource;
        // A failure is reported against NEAR unless it names another file, as the FAR errors below
        // do by passing farName.
        return RunOnSource(nearName, texts.language, [&] {
            const qor::SourceContents nearSource = LoadSource(nearName, texts.language);
            const qor::SourceContents farSource = LoadSource(farName, texts.language);
            const NumberedCurve nearCurve =
                LevelCurve(nearSource, arguments->nearCurve, NearCurveOption, texts, nearName);
            const NumberedCurve farCurve =
                LevelCurve(farSource, arguments->farCurve, FarCurveOption, texts, farName);
            const double crossover = NumberValue(arguments->crossover);
            std::optional<double> baffleWidth;
            if (!arguments->baffleWidth.empty())
                baffleWidth = NumberValue(arguments->baffleWidth);
            const qor::MergedCurve merged = qor::MergeNearFar(
                nearCurve.points, farCurve.points, {crossover, baffleWidth}, texts.language);
            qor::KeptFiles kept;
            // Both sources join the kept files, so OUTPUT cannot overwrite either of them.
            kept.AddSource(SourcePath(nearName));
            kept.AddSource(SourcePath(farName));
            Converter converter(OutputFormat::Named(arguments->format), settings);
            // The merged contents are built with no read warnings, and NEAR is named as the source
            // that Write reports.
            converter.Write(converter.Prepare(MergedSource(nearSource, merged, crossover), {}),
                            nearName, arguments->output, kept);
            return 0;
        });
    };
}

} // namespace qorcli
