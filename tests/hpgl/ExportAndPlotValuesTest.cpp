// The export and the plot take every setting as a value: called in any order, each call gives the
// bytes its own values say, whatever ran before it.
#include "core/formats/ExportWriter.h"
#include "core/formats/RowBuilders.h"
#include "hpgl/PlotWriter.h"

#include "common/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

const qor::TextList Data{"V1", "20.0;85.1;-12.5", "1000.0;90.25;3.0", "V2", "20.0;70.2;5.0"};

// The files a call wrote, by name, with their bytes.
using Written = std::map<std::string, std::string>;

class ExportAndPlotValues : public testing::Test {
  protected:
    Written Export(const qor::ExportFormat &format, const qor::NumberSettings &numbers, bool split,
                   const std::string &name) {
        qor::TextList rows;
        EXPECT_EQ(qor::BuildRows(Data, format, numbers, rows), qor::BuildOutcome::Built);
        return Read(qor::WriteExport(qor::PlanOfRows(format, split, rows, Data), dir.PathOf(name)));
    }

    Written Plot(const hpgl::PlotSettings &settings, const std::string &name) {
        qor::TextList rows;
        hpgl::WritePlot(Data, settings, dir.PathOf(name), rows);
        return Read({dir.PathOf(name)});
    }

    Written Read(const std::vector<std::string> &names) const {
        Written written;
        for (const std::string &name : names)
            written[name] = dir.Read(name.substr(dir.PathOf("").size()));
        return written;
    }

    qortest::TempDir dir;
};

TEST_F(ExportAndPlotValues, EveryOrderGivesTheSameBytes) {
    const qor::ExportFormat &mlssa = *qor::FindFormatByCliName("mlssa-fmp");
    const qor::ExportFormat &clio = *qor::FindFormatByCliName("clio-spl");
    const std::array<std::function<Written()>, 4> calls{
        [&] {
            return Export(mlssa, {',', true}, true, "comma.fmp");
        },
        [&] {
            return Export(clio, {'.', false}, false, "point.txt");
        },
        [&] {
            return Plot({{'.', true}, {"0", "2000", "0", "100"}}, "comma.plt");
        },
        [&] {
            return Plot({{',', false}, {"0", "50000", "0", "120"}}, "point.plt");
        },
    };
    std::array<Written, 4> first;
    for (std::size_t call = 0; call < calls.size(); ++call)
        first[call] = calls[call]();
    ASSERT_NE(first[2].begin()->second, first[3].begin()->second);
    const std::size_t orders[][4] = {{3, 2, 1, 0}, {2, 0, 3, 1}, {1, 3, 0, 2}};
    for (const auto &order : orders)
        for (int time = 0; time < 2; ++time)
            for (const std::size_t call : order)
                EXPECT_EQ(calls[call](), first[call]) << "call " << call << " in another order";
}

// The rows a plot appends are rendered under its own settings, not those of an export before it.
TEST_F(ExportAndPlotValues, PlotRowsFollowTheirOwnSettings) {
    Export(*qor::FindFormatByCliName("laud-frd"), {',', true}, false, "k.frd");
    qor::TextList rows;
    hpgl::WritePlot({"20.0;85.3"}, {{'.', false}, {}}, dir.PathOf("p.plt"), rows);
    EXPECT_EQ(rows, qor::TextList{"    20.0000       85.3000"});
}

} // namespace
