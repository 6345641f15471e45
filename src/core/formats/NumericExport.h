#pragma once
// The outputs of plain numbers: CSV and JSON files of the curves, for scripts and other
// programs. Numbers are written at full precision (shortest round-trip text, "." as the mark),
// texts as UTF-8.
#include "core/formats/ExportSettings.h"
#include "core/formats/NumericCurves.h"
#include "core/processing/ProcessingOptions.h"
#include "core/reading/SourceContents.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

enum class NumericFormat { Csv, Json };

struct NumericOutput {
    std::string_view cliName;  // the command line's name, also the file extension
    std::string_view caption;  // for the command line's format list
    std::string_view contents; // what a file holds, for the command line's format list
    NumericFormat format;
};

extern const std::array<NumericOutput, 2> NumericOutputs;

// The output of a command-line name; nullptr when there is none.
const NumericOutput *FindNumericOutput(std::string_view cliName);

// "curve,name,frequency_hz,level_db,phase_deg" (impedance_ohm for impedance), then one row per
// point; a curve number or phase that is missing leaves its field empty, a name with a comma,
// quote or line end is quoted. Lines end in LF.
std::string CsvText(const std::vector<NumericCurve> &curves, ValueKind kind);

// {"curves":[{"number":1,"name":"…","unit":"dB","points":[[f,v,p],…]},…],"headers":{…}}, one
// point per line; a point without phase is [f,v], a curve without number has "number":null.
// The headers are the read's header texts.
std::string JsonText(const std::vector<NumericCurve> &curves, ValueKind kind,
                     const HeaderTexts &headers);

// A file of a numeric output before it is written: the label of its curve (empty for the
// chosen file) and its text.
struct NumericFile {
    std::string label;
    std::string text;
};

// The files that hold the curves: the chosen file, or with the split option one file per curve,
// labelled with its marker (the lines before the first marker go to the chosen file).
std::vector<NumericFile> PlanNumericExport(const NumericOutput &output,
                                           const std::vector<NumericCurve> &curves, ValueKind kind,
                                           const HeaderTexts &headers, bool split);

// The names of the files, in order: a curve's label goes before the extension of fileName.
std::vector<std::string> NumericFileNames(const std::vector<NumericFile> &files,
                                          const std::string &fileName);

// Writes the files, as the exports write theirs, appending the name of every file to `finished`
// as it is finished. Throws IoError, and RepeatedCurveLabelError for a label met twice, as
// WriteExport does.
void WriteNumericFiles(const std::vector<NumericFile> &files, const std::string &fileName,
                       std::vector<std::string> &finished);

// Writes the curves of `data` (the source's data list, or what processing made of it) to
// fileName, or with the split option one file per curve, named with the curve's marker before
// the extension of fileName (the lines before the first marker under fileName itself). Curve
// names and header texts are the source's; the kind of values follows its units text. Returns
// the names of the files written. Throws as WriteNumericFiles, and InvalidNumberError or
// OverflowError.
std::vector<std::string> WriteNumericExport(const NumericOutput &output,
                                            const SourceContents &source, const TextList &data,
                                            const ExportSettings &settings,
                                            const std::string &fileName);

} // namespace qor
