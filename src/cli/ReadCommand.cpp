#include "cli/CliCommands.h"
#include "cli/SourceLoading.h"

#include "cli/JsonWriter.h"
#include "core/SourceReader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace qorcli {
namespace {

// The header slots under their keys in the printed object, in the order the header bars show them.
constexpr std::pair<qor::Slot, std::string_view> HeaderKeys[] = {
    {qor::ParametersText, "ParametersText"},
    {qor::HeadlineText, "HeadlineText"},
    {qor::DateText, "DateText"},
    {qor::TypeText, "TypeText"},
    {qor::InputText, "InputText"},
    {qor::OutputText, "OutputText"},
    {qor::UnitsText, "UnitsText"},
    {qor::CurveName, "CurveName"},
};

void WriteTexts(JsonWriter &json, std::string_view key, const qor::LineViews &texts) {
    json.Key(key);
    json.BeginArray();
    for (const std::string_view text : texts)
        json.Text(text);
    json.EndArray();
}

// The lists, the header texts and the read's indices as one JSON object.
void WriteReadResult(JsonWriter &json, const qor::SourceView &view,
                     const std::vector<std::string> &warnings) {
    json.BeginObject();
    WriteTexts(json, "raw", view.RawList());
    WriteTexts(json, "data", view.DataList());
    json.Key("headers");
    json.BeginObject();
    for (const auto &[slot, key] : HeaderKeys) {
        json.Key(key);
        json.Text(view[slot]);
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
    json.EndObject();
    json.LineEnd();
}

} // namespace

CommandRun AddReadCommand(CLI::App &app) {
    auto source = std::make_shared<std::string>();
    CLI::App *read = app.add_subcommand(
        "read", "Read a QOR export file and print its lists and header texts as JSON");
    read->add_option("SOURCE", *source, "The QOR-Precision ASCII export file")->required();

    return [source] {
        return RunOnSource(*source, [&] {
            const qor::SourceView view(*source, qor::SourceView::RawLines::Kept);
            const std::vector<std::string> warnings =
                ReadWarnings(view.Report(), view.DataList().empty());
            PrintWarnings(warnings, *source);
            WriteToStandardOutput([&](std::ostream &out) {
                JsonWriter json(out);
                WriteReadResult(json, view, warnings);
            });
            return 0;
        });
    };
}

} // namespace qorcli
