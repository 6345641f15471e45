#include "cli/CliCommands.h"
#include "cli/SourceLoading.h"

#include "core/Cp1252.h"
#include "core/NumericCurves.h"
#include "core/ProcessingOptions.h"
#include "core/SourceReader.h"

#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>

namespace qorcli {
namespace {

using Json = nlohmann::ordered_json;

constexpr int JsonIndent = 2;

Json TextArray(const qor::TextList &texts) {
    Json array = Json::array();
    for (const std::string &text : texts)
        array.push_back(qor::Cp1252ToUtf8(text));
    return array;
}

struct ReadArguments {
    std::string source;
    bool numbers = false;
};

Json PointArray(const qor::CurvePoint &point) {
    Json array = {point.frequency, point.value};
    if (point.third)
        array.push_back(*point.third);
    return array;
}

// The curves of the data list as numbers, as the json output writes them.
Json NumericCurves(const qor::SessionStore &store) {
    const std::string_view unit =
        qor::ValueKindOfUnits(store[qor::UnitsText]) == qor::ValueKind::Level ? "dB" : "Ohm";
    Json curves = Json::array();
    for (const qor::NumericCurve &curve :
         qor::NumericCurvesOf(store.DataList, store.CurveNames, store.SystemDecimalSeparator)) {
        Json points = Json::array();
        for (const qor::CurvePoint &point : curve.points)
            points.push_back(PointArray(point));
        curves.push_back({{"number", curve.number ? Json(*curve.number) : Json(nullptr)},
                          {"name", qor::Cp1252ToUtf8(curve.name)},
                          {"unit", unit},
                          {"points", std::move(points)}});
    }
    return curves;
}

Json ReadResult(const qor::SessionStore &store, const qor::ReadReport &report) {
    Json headers = Json::object();
    for (const auto &[slot, name] : qor::HeaderSlotNames)
        headers[std::string(name)] = qor::Cp1252ToUtf8(store[slot]);
    Json result;
    result["raw"] = TextArray(store.RawList);
    result["data"] = TextArray(store.DataList);
    result["headers"] = std::move(headers);
    result["lineIndex"] = report.lineIndex ? Json(*report.lineIndex) : Json(nullptr);
    result["lastDataIndex"] = store.LastDataIndex;
    result["truncated"] = report.truncated;
    return result;
}

} // namespace

CommandRun AddReadCommand(CLI::App &app) {
    auto arguments = std::make_shared<ReadArguments>();
    CLI::App *read = app.add_subcommand(
        "read", "Read a QOR export file and print its lists and header texts as JSON");
    read->add_option("SOURCE", arguments->source, "The QOR-Precision ASCII export file")
        ->required();
    read->add_flag("--numbers", arguments->numbers,
                   "Add the curves as numbers (\"curves\"), as the json format writes them");

    return [arguments] {
        qor::SessionStore store;
        store.SystemDecimalSeparator = SystemDecimalSeparatorFromEnvironment();
        qor::ReadReport report;
        qor::ReadSource(store, arguments->source, report);
        WarnIfCutShort(report, arguments->source);
        Json result = ReadResult(store, report);
        if (arguments->numbers)
            result["curves"] = NumericCurves(store);
        std::cout << result.dump(JsonIndent) << '\n';
        return 0;
    };
}

} // namespace qorcli
