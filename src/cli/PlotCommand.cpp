/*
 * Registers the plot subcommand and returns the run that writes the plot. Parsing fills one shared
 * PlotArguments, and a callback checks the processing options as soon as the subcommand is parsed.
 * The returned run then builds those options again, loads the source and checks that it takes
 * them. It also warns about points the log axis leaves off, processes the curves and writes the
 * HPGL file. Both the axis-end check and the plot settings read the decimal separator from the
 * environment.
 */
#include "cli/PlotCommand.h"

#include "cli/CommandLine.h"
#include "cli/CommandRun.h"
#include "cli/Diagnostics.h"
#include "cli/ProcessingArguments.h"
#include "cli/SourceLoading.h"
#include "cli/SystemDecimalSeparator.h"

#include "core/files/KeptFiles.h"
#include "core/processing/CurveProcessing.h"
#include "hpgl/PlotCoordinate.h"
#include "hpgl/PlotWriter.h"

#include <memory>

namespace qorcli {
namespace {

constexpr std::string_view PlotExtension = "plt";

struct PlotArguments {
    std::string source;
    std::string output;
    bool comma = false;
    hpgl::PlotWindowTexts window;
    std::string language;
    ProcessingArguments processing;
};

// An end of an axis: a number that the plot takes as a coordinate, under the system decimal
// separator of the environment.
CLI::Validator AxisEnd(const CliTexts &texts) {
    // Parses the text only to see whether it is a coordinate, and the value is thrown away.
    // InvalidNumberError is caught before any other CommandError, so a text that is no number at
    // all gets its own message.
    return CLI::Validator(
        [&texts](std::string &text) -> std::string {
            try {
                hpgl::PlotCoordinate(text, SystemDecimalSeparatorFromEnvironment());
                return "";
            } catch (const qor::InvalidNumberError &) {
                return Fill(texts.noNumber, {text});
            } catch (const qor::CommandError &) {
                return Fill(texts.noCoordinate, {text});
            }
        },
        "");
}

} // namespace

CommandRun AddPlotCommand(CLI::App &app, const CliTexts &texts) {
    // The parser's options are bound by reference into this struct, so it lives in a shared_ptr
    // that the returned run also holds. The run is called after parsing, when this function has
    // already returned.
    auto arguments = std::make_shared<PlotArguments>();
    CLI::App *plot = app.add_subcommand("plot", std::string(texts.plotDescription));
    plot->add_option("SOURCE", arguments->source, std::string(texts.plotSource))
        ->type_name("")
        ->required();
    plot->add_option("OUTPUT", arguments->output, std::string(texts.plotOutput))
        ->type_name("")
        ->required();
    plot->add_flag("--comma", arguments->comma, std::string(texts.plotComma));
    // Each entry binds an option to one text of the window by reference, so the loop below
    // registers all four the same way. capture_default_str shows the window's starting texts as
    // the defaults in help.
    const struct {
        const char *name;
        std::string &value;
        std::string_view description;
        const char *type;
    } axisEnds[] = {
        {"--xmin", arguments->window.xMin, texts.plotXMin, "HZ"},
        {"--xmax", arguments->window.xMax, texts.plotXMax, "HZ"},
        {"--ymin", arguments->window.yMin, texts.plotYMin, "VALUE"},
        {"--ymax", arguments->window.yMax, texts.plotYMax, "VALUE"},
    };
    for (const auto &end : axisEnds)
        plot->add_option(end.name, end.value, std::string(end.description))
            ->type_name(end.type)
            ->check(AxisEnd(texts))
            ->capture_default_str();
    AddLanguageOption(*plot, arguments->language, texts);
    AddProcessingOptions(*plot, arguments->processing, texts);
    // Runs at parse time only to throw CLI::ValidationError for a falling range, so that error is
    // reported as a parse error. Its result is dropped and built again in the run.
    plot->callback([arguments, &texts] { ProcessingOptionsOf(arguments->processing, texts); });

    return [arguments, &texts] {
        const qor::ProcessingOptions options = ProcessingOptionsOf(arguments->processing, texts);
        return RunOnSource(arguments->source, texts.language, [&] {
            const qor::SourceContents source = LoadSource(arguments->source, texts.language);
            const hpgl::PlotSettings settings{
                {SystemDecimalSeparatorFromEnvironment(), arguments->comma}, arguments->window};
            const qor::ValueKind kind = qor::ValueKindOfUnits(source[qor::UnitsText]);
            RequireSourceTakes(source.DataList, options, kind, texts.language);
            PrintWarnings(LeftOffTheLogAxisWarnings(
                              qor::PointsLeftOffTheLogAxis(source.DataList, options,
                                                           settings.numbers.systemSeparator),
                              options.minimumPhase, texts.language),
                          arguments->source, texts.language);
            const qor::ProcessedData processed(
                source.DataList, options, {kind, settings.numbers.systemSeparator, texts.language});
            const std::string name = OutputPath(arguments->output, PlotExtension);
            qor::KeptFiles kept;
            kept.AddSource(SourcePath(arguments->source));
            // The output name is checked against the kept files, which hold the source path,
            // before anything is written.
            kept.RequireNoneKept({name});
            qor::TextList rows;
            hpgl::WritePlot(processed.List(), settings, name, rows);
            // For "-" the plot goes to standard output, and no file name is printed.
            if (arguments->output != StandardStream)
                PrintFileNames({name});
            return 0;
        });
    };
}

} // namespace qorcli
