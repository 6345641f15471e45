/*
 * Runs the plot command through WritePlot on a WindowSession's data list, then checks the plot
 * file's bytes and the rows added to the output list. Every file opens with Header. Each run of
 * points becomes a polyline that moves pen up to its first point and then draws from that same
 * point. Rows show each value at four decimals under the session's decimal mark, and they are
 * appended after any rows already in the output list. Further tests cover window texts, invalid
 * and overflowing values, and a create that fails.
 */
#include "hpgl/PlotWriter.h"

#include "common/TempDir.h"
#include "common/WindowSession.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace hpgl {
namespace {

// The default window in thousandths, x from 0 to 50000000 and y from 0 to 120000, followed by pen
// 1 and the frame around it.
const std::string Header = "IN;\r\n"
                           "SC0,50000000,0,120000;\r\n"
                           "SP1;\r\n"
                           "PUPA0,0;ER50000000,120000;\r\n";

class PlotCommandTest : public ::testing::Test {
  protected:
    // Runs the plot command on the data list to p.plt; returns the file's bytes.
    std::string Plot(qor::TextList data, const PlotWindowTexts &texts = {}) {
        // gtest builds a new fixture for each test, so every test starts from a fresh session and
        // an empty directory.
        store->DataList = std::move(data);
        qortest::WritePlot(*store, dir.PathOf("p.plt"), texts);
        return dir.Read("p.plt");
    }

    qortest::TempDir dir;
    std::unique_ptr<qortest::WindowSession> store = std::make_unique<qortest::WindowSession>();
};

TEST_F(PlotCommandTest, TwoEntryExample) {
    // The first point appears twice, as the pen-up move and as the first draw; 20.000 becomes
    // 20000 and 1000.0 becomes 1000000.
    EXPECT_EQ(Plot({"20.000;85.3", "1000.0;90.25"}), Header + "PU;PA20000,85300;\r\n"
                                                              "PD;PA20000,85300;\r\n"
                                                              "PD;PA1000000,90250;\r\n");
    EXPECT_EQ(store->OutputList,
              (qor::TextList{"    20.0000       85.3000", "  1000.0000       90.2500"}));
    EXPECT_EQ(PlotWindowOf({}, '.').xMax, 50000000);
    EXPECT_EQ(PlotWindowOf({}, '.').yMax, 120000);
}

TEST_F(PlotCommandTest, ThirdValueShownButNotPlotted) {
    store->OutputList = {"row of an earlier export"};
    // The rows show 1234.6000 and -12.3460, and the plotted 1234600 and -12346 follow those shown
    // values rather than the raw 1234.567 and -12.34567.
    EXPECT_EQ(Plot({"20.000;85.3;-12.5", "1234.567;-12.34567"}), Header +
                                                                     "PU;PA20000,85300;\r\n"
                                                                     "PD;PA20000,85300;\r\n"
                                                                     "PD;PA1234600,-12346;\r\n");
    EXPECT_EQ(store->OutputList,
              (qor::TextList{"row of an earlier export", "    20.0000       85.3000      -12.5000",
                             "  1234.6000      -12.3460"}));
}

// The reader's data list begins with "V1": every marker and every entry without two numbers
// failed the command. Now each curve is its own polyline and such entries are passed over.
TEST_F(PlotCommandTest, EntriesWithoutAPointArePassedOver) {
    // Only the markers V1 and V2 start a new polyline. "text" and ";5.0" are left out of the plot
    // without breaking the curve, so 21.0 is still drawn pen down, while they still get rows of
    // their own.
    EXPECT_EQ(Plot({"V1", "20.0;85.0", "text", "21.0;86.0", "V2", ";5.0", "30.0;70.0"}),
              Header + "PU;PA20000,85000;\r\n"
                       "PD;PA20000,85000;\r\n"
                       "PD;PA21000,86000;\r\n"
                       "PU;PA30000,70000;\r\n"
                       "PD;PA30000,70000;\r\n");
    EXPECT_EQ(store->OutputList,
              (qor::TextList{"V1", "    20.0000       85.0000", "   ", "    21.0000       86.0000",
                             "V2", "        5.0000", "    30.0000       70.0000"}));
}

// Coordinates were read under the system separator, so a comma rendering failed the command.
TEST_F(PlotCommandTest, DecimalCommaPlotsTheSamePoints) {
    // The decimal comma changes only the rows; the coordinates stay the same.
    store->DecimalComma = true;
    EXPECT_EQ(Plot({"V1", "20.000;85.3"}), Header + "PU;PA20000,85300;\r\n"
                                                    "PD;PA20000,85300;\r\n");
    EXPECT_EQ(store->OutputList, (qor::TextList{"V1", "    20,0000       85,3000"}));
}

TEST_F(PlotCommandTest, EmptyDataListGivesTheHeaderOnly) {
    EXPECT_EQ(Plot({}), Header);
    EXPECT_TRUE(store->OutputList.empty());
}

TEST_F(PlotCommandTest, PlotWindowFromTheTexts) {
    // The window texts are read under the system separator, in the order xMin, xMax, yMin, yMax.
    // "-1,5" gives -1500, and "0,0005" is a tie that rounds to the even 0.
    store->SystemDecimalSeparator = ',';
    EXPECT_EQ(Plot({}, {"-1,5", "20000", "-50", "0,0005"}), "IN;\r\n"
                                                            "SC-1500,20000000,-50000,0;\r\n"
                                                            "SP1;\r\n"
                                                            "PUPA-1500,-50000;ER20000000,0;\r\n");
}

TEST_F(PlotCommandTest, InvalidWindowTextCreatesNoFile) {
    store->DataList = {"20.0;85.0"};
    // The letter O makes the text invalid, and the check comes before the file is created.
    EXPECT_THROW(qortest::WritePlot(*store, dir.PathOf("p.plt"), {"0", "5O000", "0", "120"}),
                 qor::InvalidNumberError);
    EXPECT_FALSE(std::filesystem::exists(dir.PathOf("p.plt")));
}

// A bad value after good rows replaced an existing plot by the part written before it.
TEST_F(PlotCommandTest, OverflowEndsTheCommandAndKeepsTheEarlierPlot) {
    dir.Write("p.plt", "earlier plot");
    // 2147483.65 gives 2147483650, which is above the int32 maximum.
    EXPECT_THROW(Plot({"20.0;85.0", "2147483.65;1.0", "30.0;70.0"}), qor::OverflowError);
    EXPECT_EQ(dir.Read("p.plt"), "earlier plot");
    // The directory holds only the earlier file, and the output list ends with two rows because
    // the third entry is never reached.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.PathOf("")), {}), 1);
    EXPECT_EQ(store->OutputList.size(), 2u);
}

TEST_F(PlotCommandTest, FailedCreateIsAnIoError) {
    try {
        qortest::WritePlot(*store, dir.PathOf("missing/p.plt"), {});
        FAIL();
    } catch (const qor::IoError &error) {
        // The IoError carries a numeric code, and a create in a folder that does not exist must
        // give 3.
        EXPECT_EQ(error.code(), 3) << "a folder that does not exist";
    }
}

} // namespace
} // namespace hpgl
