#include "cli/PlotCommand.h"

#include "cli/CommandRun.h"
#include "cli/Diagnostics.h"
#include "cli/ProcessingArguments.h"
#include "cli/SourceLoading.h"
#include "cli/SystemDecimalSeparator.h"

#include "core/files/KeptFiles.h"
#include "core/processing/CurveProcessing.h"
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
    ProcessingArguments processing;
};

} // namespace

CommandRun AddPlotCommand(CLI::App &app) {
    auto arguments = std::make_shared<PlotArguments>();
    CLI::App *plot = app.add_subcommand(
        "plot", "Reads SOURCE and writes its curves as an HPGL plot file to OUTPUT (\".plt\" "
                "appended when OUTPUT has no extension); prints the file written. - as SOURCE "
                "reads standard input, - as OUTPUT writes standard output.");
    plot->add_option("SOURCE", arguments->source, "QOR-Precision ASCII export file")->required();
    plot->add_option("OUTPUT", arguments->output, "Plot file name")->required();
    plot->add_flag("--comma", arguments->comma, "Comma as the decimal mark of the rendered rows");
    plot->add_option("--xmin", arguments->window.xMin, "Left end of the x axis")
        ->capture_default_str();
    plot->add_option("--xmax", arguments->window.xMax, "Right end of the x axis")
        ->capture_default_str();
    plot->add_option("--ymin", arguments->window.yMin, "Lower end of the y axis")
        ->capture_default_str();
    plot->add_option("--ymax", arguments->window.yMax, "Upper end of the y axis")
        ->capture_default_str();
    AddProcessingOptions(*plot, arguments->processing);
    plot->callback([arguments] { ProcessingOptionsOf(arguments->processing); });

    // The messages of processing are German, as the plot command's others are.
    return [arguments] {
        const qor::ProcessingOptions options = ProcessingOptionsOf(arguments->processing);
        return RunOnSource(arguments->source, [&] {
            const qor::SourceContents source = LoadSource(arguments->source);
            const hpgl::PlotSettings settings{
                {SystemDecimalSeparatorFromEnvironment(), arguments->comma}, arguments->window};
            const qor::ValueKind kind = qor::ValueKindOfUnits(source[qor::UnitsText]);
            RequireSourceTakes(qor::CurveNumbersIn(source.DataList), options, kind);
            PrintWarnings(LeftOffTheLogAxisWarnings(
                              qor::PointsLeftOffTheLogAxis(source.DataList, options,
                                                           settings.numbers.systemSeparator),
                              qor::Language::German),
                          arguments->source);
            const qor::ProcessedData processed(
                source.DataList, options,
                {kind, settings.numbers.systemSeparator, qor::Language::German});
            const std::string name = OutputPath(arguments->output, PlotExtension);
            qor::KeptFiles kept;
            kept.AddSource(SourcePath(arguments->source));
            kept.RequireNoneKept({name});
            qor::TextList rows;
            hpgl::WritePlot(processed.List(), settings, name, rows);
            if (arguments->output != StandardStream)
                PrintFileNames({name});
            return 0;
        });
    };
}

} // namespace qorcli
