/*
 * Registers the read subcommand, whose run reads a source and prints it as one JSON object on
 * standard output. The run reads the source with its raw lines kept and prints the read's warnings
 * on stderr, also putting them in the JSON. With --numbers it converts the data list to numeric
 * curves. Only then does it write WriteReadResult's object, which calls WriteTexts and WriteCurves
 * for its parts.
 */
#include "cli/ReadCommand.h"

#include "cli/CommandLine.h"
#include "cli/CommandRun.h"
#include "cli/Diagnostics.h"
#include "cli/SourceLoading.h"
#include "cli/SystemDecimalSeparator.h"

#include "cli/JsonWriter.h"
#include "core/formats/NumericCurves.h"
#include "core/processing/ProcessingOptions.h"
#include "core/reading/ReadWarnings.h"
#include "core/reading/SourceReader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace qorcli {
namespace {

struct ReadArguments {
    std::string source;
    bool numbers = false;
    std::string language;
};

void WriteTexts(JsonWriter &json, std::string_view key, const qor::LineViews &texts) {
    json.Key(key);
    json.TextArray(texts);
}

using Curves = std::vector<qor::NumericCurve>;

// The curves of the data list as numbers, as the json format writes them.
void WriteCurves(JsonWriter &json, const Curves &curves, std::string_view unitsText) {
    // Any kind other than a level gets "Ohm".
    const std::string_view unit =
        qor::ValueKindOfUnits(unitsText) == qor::ValueKind::Level ? "dB" : "Ohm";
    json.Key("curves");
    json.BeginArray();
    for (const qor::NumericCurve &curve : curves) {
        json.BeginObject();
        json.Key("number");
        // A curve without a number is written with null, so the key is present for every curve.
        if (curve.number)
            json.Integer(*curve.number);
        else
            json.Null();
        json.Key("name");
        json.Text(curve.name);
        json.Key("unit");
        json.Text(unit);
        json.Key("points");
        json.BeginArray();
        for (const qor::CurvePoint &point : curve.points) {
            json.BeginArray();
            json.Number(point.frequency);
            json.Number(point.value);
            // Each point is written as [frequency, value], or as [frequency, value, third] when it
            // has a third number.
            if (point.third)
                json.Number(*point.third);
            json.EndArray();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

// The lists, the header texts, the read's indices and its warnings as one JSON object; with
// `curves` also the curves as numbers.
void WriteReadResult(JsonWriter &json, const qor::SourceView &view,
                     const std::vector<std::string> &warnings,
                     const std::optional<Curves> &curves) {
    json.BeginObject();
    WriteTexts(json, "raw", view.RawList());
    WriteTexts(json, "data", view.DataList());
    json.Key("headers");
    json.BeginObject();
    // Every header in qor::HeaderTextNames is written under its key, so each key appears even
    // where its text is empty.
    for (const auto &[header, key] : qor::HeaderTextNames) {
        json.Key(key);
        json.Text(view[header]);
    }
    json.EndObject();
    json.Key("lineIndex");
    if (const std::optional<std::int32_t> lineIndex = view.Report().lineIndex)
        json.Integer(*lineIndex);
    else
        json.Null();
    json.Key("lastDataIndex");
    json.Integer(view.LastDataIndex());
    json.Key("truncated");
    json.Boolean(view.Report().truncated);
    json.Key("warnings");
    json.BeginArray();
    for (const std::string &warning : warnings)
        json.Text(warning);
    json.EndArray();
    // Without --numbers the "curves" key is left out entirely rather than written as null.
    if (curves)
        WriteCurves(json, *curves, view[qor::UnitsText]);
    json.EndObject();
    json.LineEnd();
}

} // namespace

CommandRun AddReadCommand(CLI::App &app, const CliTexts &texts) {
    // Held by both the parser's bindings and the returned run, which is called after this function
    // returns.
    auto arguments = std::make_shared<ReadArguments>();
    CLI::App *read = app.add_subcommand("read", std::string(texts.readDescription));
    read->add_option("SOURCE", arguments->source, std::string(texts.readSource))
        ->type_name("")
        ->required();
    read->add_flag("--numbers", arguments->numbers, std::string(texts.readNumbers));
    AddLanguageOption(*read, arguments->language, texts);

    return [arguments, &texts] {
        const std::string &source = arguments->source;
        return RunOnSource(source, texts.language, [&] {
            // The raw lines are kept because the "raw" list is written below.
            const qor::SourceView view(SourcePath(source), qor::SourceView::RawLines::Kept);
            // The warnings are computed once, then printed on stderr here and written again into
            // the JSON.
            const std::vector<std::string> warnings =
                qor::ReadWarnings(view.Report(), view.DataList().empty(), texts.language);
            PrintWarnings(warnings, source, texts.language);
            // The numbers are read before anything is printed: a broken one prints nothing.
            std::optional<Curves> curves;
            // The decimal separator for the numbers comes from the environment's numeric locale.
            if (arguments->numbers)
                curves = qor::NumericCurvesOf(view.DataList(), view.CurveNames(),
                                              SystemDecimalSeparatorFromEnvironment());
            WriteToStandardOutput([&](std::ostream &out) {
                JsonWriter json(out);
                WriteReadResult(json, view, warnings, curves);
            });
            return 0;
        });
    };
}

} // namespace qorcli
