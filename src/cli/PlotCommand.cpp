#include "cli/CliCommands.h"
#include "cli/SourceLoading.h"

#include "core/ExportCommand.h"
#include "core/KeptFiles.h"
#include "hpgl/PlotCommand.h"

#include <memory>

namespace qorcli {
namespace {

constexpr std::string_view PlotExtension = "plt";

struct PlotArguments {
    std::string source;
    std::string output;
    bool comma = false;
    hpgl::PlotWindowTexts window;
};

} // namespace

CommandRun AddPlotCommand(CLI::App &app) {
    auto arguments = std::make_shared<PlotArguments>();
    CLI::App *plot = app.add_subcommand(
        "plot", "Reads SOURCE and writes its curves as an HPGL plot file to OUTPUT (\".plt\" "
                "appended when OUTPUT has no extension); prints the file written.");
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

    return [arguments] {
        return RunOnSource(arguments->source, [&] {
            auto store = std::make_unique<qor::SessionStore>();
            LoadSource(*store, arguments->source);
            store->DecimalComma = arguments->comma;
            hpgl::BeginPlot(*store);
            const std::string name = qor::WithDefaultExtension(arguments->output, PlotExtension);
            qor::KeptFiles kept;
            kept.AddSource(arguments->source);
            kept.RequireNoneKept({name});
            hpgl::WritePlot(*store, name, arguments->window);
            PrintFileNames({name});
            return 0;
        });
    };
}

} // namespace qorcli
