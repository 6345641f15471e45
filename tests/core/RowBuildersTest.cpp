/*
 * Tests that the row builders turn a data list of marker lines and semicolon-separated numbers
 * into the output rows of an export format, looked up by its command-line name. Each build reads
 * the session's DataList and replaces its OutputList. The returned outcome tells whether the build
 * finished or stopped at a line with too many columns. A bad number throws instead.
 */
#include "core/formats/RowBuilders.h"
#include "core/Errors.h"

#include "common/WindowSession.h"

#include <gtest/gtest.h>

#include <memory>

namespace qor {
namespace {

class RowBuildersTest : public ::testing::Test {
  protected:
    // Builds the rows of the format with the command-line name from the given data list.
    BuildOutcome Build(std::string_view format, TextList data) {
        store->DataList = std::move(data);
        return qortest::BuildRows(*store, *FindFormatByCliName(format));
    }

    // One session per test; Build and the direct BuildRows calls share its DataList, OutputList
    // and DecimalComma.
    std::unique_ptr<qortest::WindowSession> store = std::make_unique<qortest::WindowSession>();
};

struct BuildCase {
    std::string_view format;
    TextList data;
    TextList rows;
};

TEST_F(RowBuildersTest, EveryBuilderMakesItsRows) {
    // Upper-case V markers pass through, and numbers are right-aligned with a fixed number of
    // decimals. An empty line, or clio-imp's lower-case "v1", becomes a row of spaces or tabs.
    const BuildCase cases[] = {
        {"laud-frd",
         {"V1", "20.0;85.1;-12.5", "1000.0;90.25", "V12"},
         {"V1", "    20.0000       85.1000      -12.5000", "  1000.0000          90.2500", "V12"}},
        {"mlssa-fm",
         {"V1", "20.0;85.1", "", "1000.0", "V12"},
         {"V1", "    20.0000       85.1000", "   ", "     1000.0000", "V12"}},
        {"clio-spl",
         {"V1", "20.0;85.1;-12.5", "1000.0;90.25", "", "V12"},
         {"V1", "    20.0\t    85.1\t  -12.50", "  1000.0\t\t   90.25", "\t\t", "V12"}},
        {"clio-imp",
         {"V1", "20.0;8.123;-12.5", "v1"},
         {"V1", "   20.00\t    8.12\t  -12.50", "\t\t"}},
    };
    for (const BuildCase &c : cases) {
        // The format name is streamed so that a failure names its case.
        EXPECT_EQ(Build(c.format, c.data), BuildOutcome::Built) << c.format;
        EXPECT_EQ(store->OutputList, c.rows) << c.format;
    }
}

// A line without ";" added no row and a marker with ";" two, so every later row belonged to
// the wrong data line.
TEST_F(RowBuildersTest, ThreeColumnRowsStayPairedWithDataLines) {
    // "comment" and "v2" each give one empty row and "V2;x" one row, so the sixth row still
    // matches the sixth data line.
    Build("imp-zfr", {"V1", "20.0;85.1;-12.5", "comment", "v2", "V2;x", "21.0;86.0;1.0"});
    EXPECT_EQ(store->OutputList, (TextList{"V1", "    20.0000       85.1000      -12.5000", "", "",
                                           "V2;x", "    21.0000       86.0000        1.0000"}));
}

TEST_F(RowBuildersTest, DecimalCommaOptionGivesCommas) {
    store->DecimalComma = true;
    // 8.1 is written as 8,10 here.
    Build("clio-imp", {"20.0;8.1;-12.5"});
    EXPECT_EQ(store->OutputList, TextList{"   20,00\t    8,10\t  -12,50"});
}

TEST_F(RowBuildersTest, EmptyDataListClearsTheOutputList) {
    store->OutputList = {"rows of an earlier export"};
    // The fixture's DataList is empty, so each format must drop the stale row.
    for (const ExportFormat &format : ExportFormats) {
        EXPECT_EQ(qortest::BuildRows(*store, format), BuildOutcome::Built);
        EXPECT_TRUE(store->OutputList.empty()) << format.cliName;
    }
}

TEST_F(RowBuildersTest, TwoColumnStopsAtTheFirstLineOfMoreThanTwoValues) {
    // The third line has three values, so only the rows before it remain.
    EXPECT_EQ(Build("mlssa-fm", {"V1", "20.0;85.1", "21.0;85.3;-13.0", "22.0;85.6"}),
              BuildOutcome::TooManyColumns);
    EXPECT_EQ(store->OutputList, (TextList{"V1", "    20.0000       85.1000"}));

    // A trailing ";" counts as a third column.
    EXPECT_EQ(Build("mlssa-fm", {"V1", "20.0;85.1", "22.0;85.6;"}), BuildOutcome::TooManyColumns);
    EXPECT_EQ(store->OutputList, (TextList{"V1", "    20.0000       85.1000"}));
}

TEST_F(RowBuildersTest, InvalidNumberEndsTheBuildKeepingEarlierRows) {
    for (const std::string_view format : {"laud-frd", "clio-spl"}) {
        // A four-value line throws rather than returning an outcome, and the two rows before it
        // stay.
        EXPECT_THROW(Build(format, {"V1", "20.0;85.1;-12.5", "21.0;85.3;-13.0;4.0"}),
                     InvalidNumberError)
            << format;
        EXPECT_EQ(store->OutputList.size(), 2u) << format;
    }
    try {
        Build("mlssa-fm", {"V1", "20.0;8x.1"});
        FAIL();
    } catch (const InvalidNumberError &error) {
        // The message quotes the rejected text; the byte \xFC is a Latin-1 u-umlaut.
        EXPECT_STREQ(error.what(), "'8x.1' ist kein g\xFCltiger Gleitkommawert");
    }
}

} // namespace
} // namespace qor
