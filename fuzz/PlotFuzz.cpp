// The plot writer on arbitrary source bytes: the read, then the plot command with the window's
// designed plot window. The command must either write the header and one polyline per curve,
// with one rendered row per data entry in the output list, or end with the invalid-number or
// overflow error at the first entry that gives one, the rows before it kept and no plot file
// left. Rows, points and coordinates must be those of a plain model.
// Input: first byte the options (see FuzzInput.h), then the source file.
#include "core/Errors.h"
#include "core/reading/SourceContents.h"
#include "core/reading/SourceReader.h"
#include "hpgl/PlotWriter.h"
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"
#include "support/MemorySource.h"
#include "support/OutputDirectory.h"
#include "support/PlotModel.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using qorfuzz::PlotEnd;
using qorfuzz::Require;

const std::string Header = "IN;\r\n"
                           "SC0,50000000,0,120000;\r\n"
                           "SP1;\r\n"
                           "PUPA0,0;ER50000000,120000;\r\n";

PlotEnd Plot(const qor::TextList &data, const qor::NumberSettings &numbers,
             const std::string &fileName, qor::TextList &rows) {
    try {
        hpgl::WritePlot(data, {numbers, {}}, fileName, rows);
        return PlotEnd::Written;
    } catch (const qor::InvalidNumberError &) {
        return PlotEnd::InvalidNumber;
    } catch (const qor::OverflowError &) {
        return PlotEnd::Overflow;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static qorfuzz::MemorySource source;
    static const qorfuzz::OutputDirectory out;
    const qorfuzz::FuzzInput input = qorfuzz::SplitInput(data, size);
    source.Fill(input.source);
    auto contents = std::make_unique<qor::SourceContents>();
    qor::ReadReport report;
    qor::ReadSource(*contents, source.Name(), report);

    const qorfuzz::ExpectedPlot expected = qorfuzz::ModelOfPlot(contents->DataList, input.settings);
    const std::string fileName = out.PathOf("Kurve.plt");
    qor::TextList rows;
    Require(Plot(contents->DataList, input.settings, fileName, rows) == expected.end,
            "the plot ended otherwise than the model");
    Require(rows == expected.rows, "the rows differ from the model");
    const auto entries = out.Entries();
    if (expected.end != PlotEnd::Written)
        Require(entries.empty(), "a plot that failed left a file");
    else
        Require(entries.size() == 1 && entries.begin()->second == Header + expected.lines,
                "the plot file differs from the model");
    out.Clear();
    return 0;
}
