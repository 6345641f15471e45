/*
 * Registers the `ts` subcommand and returns the run that computes and prints the Thiele-Small
 * parameters of a source's impedance curves. AddThieleSmallCommand binds every option to one
 * ThieleSmallArguments that the returned run also captures, so the run only reads complete values
 * once parsing has finished. ParametersOf loads the source, refuses it unless its units are
 * impedance, and gathers one CurveParameters for each selected curve. Table or WriteJson then
 * renders that list on standard output.
 */
#include "cli/ThieleSmallCommand.h"

#include "cli/CommandLine.h"
#include "cli/Diagnostics.h"
#include "cli/JsonWriter.h"
#include "cli/ProcessingArguments.h"
#include "cli/SourceCurves.h"
#include "cli/SourceLoading.h"

#include "core/Cp1252.h"
#include "core/Errors.h"
#include "core/processing/ProcessingOptions.h"
#include "core/processing/ThieleSmall.h"
#include "core/processing/ThieleSmallTable.h"

#include <memory>
#include <optional>

namespace qorcli {
namespace {

constexpr std::string_view CurveOption = "--curve";

// The options as parsed. An empty `re` passes no resistance to ThieleSmallOf.
struct ThieleSmallArguments {
    std::string source;
    int curve = 0; // 0: every curve
    std::string re;
    bool json = false;
    std::string language;
};

struct CurveParameters {
    NumberedCurve curve;
    qor::ThieleSmallParameters parameters;
};

// The keys of the JSON output after "re_estimated".
constexpr std::string_view JsonKeys[] = {"fs_hz", "zmax_ohm", "r0",  "f1_hz",
                                         "f2_hz", "qms",      "qes", "qts"};

std::string Table(const std::vector<CurveParameters> &results, const CliTexts &texts) {
    std::string table;
    for (const CurveParameters &result : results) {
        // Puts a newline between curve blocks but none before the first.
        if (!table.empty())
            table += '\n';
        // The curve name is converted from the code page to UTF-8, and its control bytes are then
        // escaped, so a name read from a file cannot drive the terminal.
        table += Fill(texts.tsCurveHeading,
                      {std::to_string(result.curve.number),
                       qor::EscapedControls(qor::Cp1252ToUtf8(result.curve.name))});
        table += '\n';
        table += qor::ThieleSmallLines(result.parameters, texts.tsEstimated);
    }
    return table;
}

void WriteJson(std::ostream &out, const std::vector<CurveParameters> &results) {
    JsonWriter json(out);
    json.BeginObject();
    json.Key("curves");
    json.BeginArray();
    for (const CurveParameters &result : results) {
        const qor::ThieleSmallParameters &values = result.parameters;
        json.BeginObject();
        json.Key("curve");
        json.Integer(result.curve.number);
        json.Key("name");
        json.Text(result.curve.name);
        json.Key("re_ohm");
        json.Number(values.re);
        json.Key("re_estimated");
        json.Boolean(values.reEstimated);
        // The order must match JsonKeys, because the loop pairs the two by index. Reordering
        // either one would label values wrongly.
        const double numbers[] = {values.fs, values.zmax, values.r0,  values.f1,
                                  values.f2, values.qms,  values.qes, values.qts};
        for (std::size_t i = 0; i < std::size(JsonKeys); ++i) {
            json.Key(JsonKeys[i]);
            json.Number(numbers[i]);
        }
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    json.LineEnd();
}

std::vector<CurveParameters> ParametersOf(const ThieleSmallArguments &arguments,
                                          const CliTexts &texts) {
    const qor::SourceContents source = LoadSource(arguments.source, texts.language);
    // The units check comes before any curve is read. The message is converted to the code page,
    // as the error types expect.
    if (qor::ValueKindOfUnits(source[qor::UnitsText]) != qor::ValueKind::Impedance)
        throw SourceUsageError(qor::Utf8ToCp1252(texts.tsNeedsImpedance));
    std::optional<double> re;
    // Without --re, `re` stays nullopt. The check on the option has already required a number
    // above zero.
    if (!arguments.re.empty())
        re = NumberValue(arguments.re);
    std::vector<CurveParameters> results;
    // The default curve 0 becomes nullopt, which CurvesOfSource receives in place of a curve
    // number.
    const std::optional<int> chosen =
        arguments.curve > 0 ? std::optional<int>(arguments.curve) : std::nullopt;
    for (NumberedCurve &curve :
         CurvesOfSource(source, chosen, CurveOption, texts, arguments.source)) {
        const qor::ThieleSmallParameters parameters =
            qor::ThieleSmallOf(curve.points, re, texts.language);
        // The curve is moved, because the loop variable is not used again.
        results.push_back({std::move(curve), parameters});
    }
    return results;
}

} // namespace

CommandRun AddThieleSmallCommand(CLI::App &app, const CliTexts &texts) {
    // A shared_ptr, because CLI11 writes into these fields during parsing, after this function has
    // returned, and the run must read the same object.
    auto arguments = std::make_shared<ThieleSmallArguments>();
    CLI::App *ts = app.add_subcommand("ts", std::string(texts.tsDescription));
    ts->add_option("SOURCE", arguments->source, std::string(texts.tsSource))
        ->type_name("")
        ->required();
    ts->add_option(std::string(CurveOption), arguments->curve, std::string(texts.tsCurve))
        ->type_name("N")
        ->check(CurveNumber(texts));
    ts->add_option("--re", arguments->re, std::string(texts.tsRe))
        ->type_name("OHM")
        ->check(NumberAboveZero(texts));
    ts->add_flag("--json", arguments->json, std::string(texts.tsJson));
    AddLanguageOption(*ts, arguments->language, texts);

    // `texts` is captured by reference, so it must outlive the run.
    return [arguments, &texts] {
        return RunOnSource(arguments->source, texts.language, [&] {
            const std::vector<CurveParameters> results = ParametersOf(*arguments, texts);
            WriteToStandardOutput([&](std::ostream &out) {
                if (arguments->json)
                    WriteJson(out, results);
                else
                    out << Table(results, texts);
            });
            // Exit code 0 on success. A failure leaves through an exception to RunOnSource.
            return 0;
        });
    };
}

} // namespace qorcli
