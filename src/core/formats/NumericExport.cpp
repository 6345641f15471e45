/*
 * Writes curves as plain numbers, in CSV or JSON. WriteNumericExport reads the curves of the data
 * list, PlanNumericExport renders the whole text of each file in memory, and WriteNumericFiles
 * writes those files in order. An unsplit export is one file with an empty label, so CurveFileName
 * leaves the chosen name as it is; with the split option each curve gets a file of its own. Curve
 * names and header texts pass through Cp1252ToUtf8 before they are written.
 */
#include "core/formats/NumericExport.h"

#include "core/Cp1252.h"
#include "core/files/TextFile.h"
#include "core/formats/ExportWriter.h"
#include "core/formats/JsonText.h"
#include "core/numbers/ShortestText.h"

#include <algorithm>

namespace qor {
namespace {

constexpr std::string_view LevelCsvHeader = "curve,name,frequency_hz,level_db,phase_deg\n";
constexpr std::string_view ImpedanceCsvHeader = "curve,name,frequency_hz,impedance_ohm,phase_deg\n";
// A CSV field holding a comma, a quote, CR or LF must be quoted.
constexpr std::string_view CsvSpecials = ",\"\r\n";
constexpr std::string_view Indent = "  ";

std::string_view UnitOf(ValueKind kind) {
    return kind == ValueKind::Level ? "dB" : "Ohm";
}

// Quotes only when needed and doubles each quote inside, so a"b,c becomes "a""b,c".
void AppendCsvField(std::string &out, std::string_view utf8) {
    if (utf8.find_first_of(CsvSpecials) == std::string_view::npos) {
        out += utf8;
        return;
    }
    out += '"';
    for (const char c : utf8) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// The lead (number, comma, name field) is built once per curve and repeated on each of its rows. A
// curve without a number leaves the first field empty, and a point without a third value leaves
// the phase field empty, so every row keeps the five fields of the header.
void AppendCsvCurve(std::string &out, const NumericCurve &curve) {
    std::string lead;
    if (curve.number)
        lead += std::to_string(*curve.number);
    lead += ',';
    AppendCsvField(lead, Cp1252ToUtf8(curve.name));
    for (const CurvePoint &point : curve.points) {
        out.append(lead).append(",");
        AppendShortestText(out, point.frequency);
        out += ',';
        AppendShortestText(out, point.value);
        out += ',';
        if (point.third)
            AppendShortestText(out, *point.third);
        out += '\n';
    }
}

// An array of two numbers, or three when the point has a third value.
void AppendJsonPoint(std::string &out, const CurvePoint &point) {
    out += '[';
    AppendJsonNumber(out, point.frequency);
    out += ", ";
    AppendJsonNumber(out, point.value);
    if (point.third) {
        out += ", ";
        AppendJsonNumber(out, *point.third);
    }
    out += ']';
}

// The curve object sits at two indents, its members at three and its points at four. With no
// points the closing bracket follows the opening one directly, giving "[]".
void AppendJsonCurve(std::string &out, const NumericCurve &curve, ValueKind kind) {
    const std::string inner = std::string(Indent) + std::string(Indent) + std::string(Indent);
    out.append(Indent).append(Indent).append("{\n");
    out.append(inner).append("\"number\": ");
    out += curve.number ? std::to_string(*curve.number) : "null";
    out.append(",\n").append(inner).append("\"name\": ");
    AppendJsonString(out, Cp1252ToUtf8(curve.name));
    out.append(",\n").append(inner).append("\"unit\": ");
    AppendJsonString(out, UnitOf(kind));
    out.append(",\n").append(inner).append("\"points\": [");
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        out.append(i > 0 ? ",\n" : "\n").append(inner).append(Indent);
        AppendJsonPoint(out, curve.points[i]);
    }
    if (!curve.points.empty())
        out.append("\n").append(inner);
    out.append("]\n").append(Indent).append(Indent).append("}");
}

// One member per entry of HeaderTextNames, in that order, keyed by the entry's name; a missing
// text is written as an empty string.
void AppendJsonHeaders(std::string &out, const HeaderTexts &headers) {
    out.append(Indent).append("\"headers\": {");
    bool first = true;
    for (const NamedHeaderText &header : HeaderTextNames) {
        out.append(first ? "\n" : ",\n").append(Indent).append(Indent);
        AppendJsonString(out, header.name);
        out += ": ";
        AppendJsonString(out, Cp1252ToUtf8(headers[header.header]));
        first = false;
    }
    out.append("\n").append(Indent).append("}\n");
}

// The whole text of one file in the output's format; the JSON text also carries the header texts.
std::string FileText(const NumericOutput &output, const std::vector<NumericCurve> &curves,
                     ValueKind kind, const HeaderTexts &headers) {
    return output.format == NumericFormat::Csv ? CsvText(curves, kind)
                                               : JsonText(curves, kind, headers);
}

} // namespace

const std::array<NumericOutput, 2> NumericOutputs{{
    {"csv", "CSV (*.csv)", "Frequency - Level or Impedance - Phase as numbers", NumericFormat::Csv},
    {"json", "JSON (*.json)", "Curves as numbers, with the header texts", NumericFormat::Json},
}};

// nullptr when no output has that command-line name.
const NumericOutput *FindNumericOutput(std::string_view cliName) {
    const auto found = std::ranges::find(NumericOutputs, cliName, &NumericOutput::cliName);
    return found == NumericOutputs.end() ? nullptr : &*found;
}

std::string CsvText(const std::vector<NumericCurve> &curves, ValueKind kind) {
    std::string text(kind == ValueKind::Level ? LevelCsvHeader : ImpedanceCsvHeader);
    for (const NumericCurve &curve : curves)
        AppendCsvCurve(text, curve);
    return text;
}

std::string JsonText(const std::vector<NumericCurve> &curves, ValueKind kind,
                     const HeaderTexts &headers) {
    // An object holding the "curves" array and then the "headers" object; with no curves the array
    // is written as "[]".
    std::string text = "{\n";
    text.append(Indent).append("\"curves\": [");
    for (std::size_t i = 0; i < curves.size(); ++i) {
        text.append(i > 0 ? ",\n" : "\n");
        AppendJsonCurve(text, curves[i], kind);
    }
    if (!curves.empty())
        text.append("\n").append(Indent);
    text.append("],\n");
    AppendJsonHeaders(text, headers);
    text += "}\n";
    return text;
}

// With the split option each curve becomes a file labelled by its trimmed marker; the curve of the
// lines before the first marker has an empty marker, so its file takes the chosen name itself. No
// curves then means no files.
std::vector<NumericFile> PlanNumericExport(const NumericOutput &output,
                                           const std::vector<NumericCurve> &curves, ValueKind kind,
                                           const HeaderTexts &headers, bool split) {
    if (!split)
        return {{{}, FileText(output, curves, kind, headers)}};
    std::vector<NumericFile> files;
    for (const NumericCurve &curve : curves)
        files.push_back(
            {std::string(Trimmed(curve.marker)), FileText(output, {curve}, kind, headers)});
    return files;
}

std::vector<std::string> NumericFileNames(const std::vector<NumericFile> &files,
                                          const std::string &fileName) {
    std::vector<std::string> names;
    for (const NumericFile &file : files)
        names.push_back(CurveFileName(fileName, file.label));
    return names;
}

// Each name is checked before its file is opened, so a label with "/" or one met twice ends the
// export. A name joins finished only after its file is closed, so after a throw the list holds
// just the files completely written.
void WriteNumericFiles(const std::vector<NumericFile> &files, const std::string &fileName,
                       std::vector<std::string> &finished) {
    TextFile file;
    CloseOnExit closer(file);
    for (const NumericFile &numeric : files) {
        const std::string name = CurveFileName(fileName, numeric.label);
        RequireCurveFileOfItsOwn(numeric.label, name, finished);
        file.Assign(name);
        file.Rewrite();
        file.Write(numeric.text);
        file.Close();
        finished.push_back(name);
    }
}

std::vector<std::string> WriteNumericExport(const NumericOutput &output,
                                            const SourceContents &source, const TextList &data,
                                            const ExportSettings &settings,
                                            const std::string &fileName) {
    const std::vector<NumericCurve> curves =
        NumericCurvesOf(data, source.CurveNames, settings.numbers.systemSeparator);
    const std::vector<NumericFile> files = PlanNumericExport(
        output, curves, ValueKindOfUnits(source[UnitsText]), source.Headers, settings.split);
    std::vector<std::string> finished;
    WriteNumericFiles(files, fileName, finished);
    return finished;
}

} // namespace qor
