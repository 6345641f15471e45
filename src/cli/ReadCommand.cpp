#include "cli/CliCommands.h"
#include "cli/SourceLoading.h"

#include "core/Cp1252.h"
#include "core/SourceReader.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qorcli {
namespace {

using Json = nlohmann::ordered_json;

// The header slots under their keys in the printed object, in the order the header bars show them.
constexpr std::pair<qor::Slot, const char *> HeaderKeys[] = {
    {qor::ParametersText, "ParametersText"},
    {qor::HeadlineText, "HeadlineText"},
    {qor::DateText, "DateText"},
    {qor::TypeText, "TypeText"},
    {qor::InputText, "InputText"},
    {qor::OutputText, "OutputText"},
    {qor::UnitsText, "UnitsText"},
    {qor::CurveName, "CurveName"},
};

constexpr int JsonIndent = 2;

Json TextArray(const qor::TextList &texts) {
    Json array = Json::array();
    for (const std::string &text : texts)
        array.push_back(qor::Cp1252ToUtf8(text));
    return array;
}

Json ReadResult(const qor::SessionStore &store, const qor::ReadReport &report,
                const std::vector<std::string> &warnings) {
    Json headers = Json::object();
    for (const auto &[slot, key] : HeaderKeys)
        headers[key] = qor::Cp1252ToUtf8(store[slot]);
    Json result;
    result["raw"] = TextArray(store.RawList);
    result["data"] = TextArray(store.DataList);
    result["headers"] = std::move(headers);
    result["lineIndex"] = report.lineIndex ? Json(*report.lineIndex) : Json(nullptr);
    result["lastDataIndex"] = store.LastDataIndex;
    result["truncated"] = report.truncated;
    result["warnings"] = warnings;
    return result;
}

} // namespace

CommandRun AddReadCommand(CLI::App &app) {
    auto source = std::make_shared<std::string>();
    CLI::App *read = app.add_subcommand(
        "read", "Read a QOR export file and print its lists and header texts as JSON");
    read->add_option("SOURCE", *source, "The QOR-Precision ASCII export file")->required();

    return [source] {
        return RunOnSource(*source, [&] {
            qor::SessionStore store;
            qor::ReadReport report;
            qor::ReadSource(store, *source, report, qor::Reading::FilesAndStreams);
            const std::vector<std::string> warnings = ReadWarnings(store, report);
            PrintWarnings(warnings, *source);
            PrintOutput(ReadResult(store, report, warnings).dump(JsonIndent) + "\n");
            return 0;
        });
    };
}

} // namespace qorcli
