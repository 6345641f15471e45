/*
 * Checks that ReadSource splits a source file into a raw list, a data list and named header slots,
 * and that a SourceView built on the same file with raw lines kept gives the same result. Reading
 * runs in passes. Each pass puts its first line on the raw list. A curve line appends a label V1,
 * V2 and so on, counted by curves, to the data list and takes the pass's second line as data, or
 * an empty entry at the end of the file. The report gives the raw index of the last pass and
 * whether the read stopped at the capacity of 32700 raw lines. The fixture keeps one store across
 * reads, so a later read must replace everything an earlier one left.
 */
#include "core/reading/SourceReader.h"

#include "common/ExampleSource.h"
#include "common/TempDir.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using qor::HeaderText;
using qor::ReadReport;
using qortest::ExampleLines;
using qortest::Joined;
using qortest::Lines;
using Slots = std::map<HeaderText, std::string>;

// The curve slot holds only the last curve's name; the names of earlier curves are checked in
// KeepsTheNameOfEveryCurveInOrder.
const Slots ExampleSlots{
    {qor::ParametersText, "Sweep 20 Hz - 20 kHz"},
    {qor::HeadlineText, "Wooferin box"},
    {qor::DateText, "12.03.2001"},
    {qor::TypeText, "Frequency response"},
    {qor::InputText, "Messger\xE4t 1"},
    {qor::OutputText, "Amp A"},
    {qor::UnitsText, "Hz;dB;deg SPL"},
    {qor::CurveName, "Tweeter"},
};

Lines ExampleRawList() {
    Lines raw(ExampleLines.begin(), ExampleLines.begin() + 17);
    // The numbers count from one, hence the minus one when indexing.
    for (const std::size_t line : {19u, 21u, 23u})
        raw.push_back(ExampleLines[line - 1]);
    return raw;
}

// The index of the data list's last entry, as the window and the read command give it.
std::int32_t LastDataIndex(const qor::SourceContents &contents) {
    // Gives -1 for an empty data list, which the cases without a curve expect.
    return static_cast<std::int32_t>(contents.DataList.size()) - 1;
}

// For each curve, its label and then its data lines in file order.
const Lines ExampleDataList{"V1", "20.0;85.1;-12.5", "22.0;85.6;-13.4",
                            "V2", "20.0;70.2;5.0",   "22.0;70.5;4.6"};

// One folder and one store live for the whole test; every Read rewrites the same source.txt and
// reads into the same store.
class SourceReader : public testing::Test {
  protected:
    // Reads into the contents; the same file read as a view must give the same lists and slots.
    ReadReport Read(const std::string &bytes) {
        ReadReport report;
        const std::string path = dir.Write("source.txt", bytes);
        qor::ReadSource(store, path, report);
        // The same bytes read the second way must agree entry for entry, so a failure shows in
        // which list or slot the two readers part.
        ExpectTheSameView(qor::SourceView(path, qor::SourceView::RawLines::Kept), report);
        return report;
    }

    void ExpectTheSameView(const qor::SourceView &view, const ReadReport &report) {
        EXPECT_EQ(Lines(view.RawList().begin(), view.RawList().end()), store.RawList);
        EXPECT_EQ(Lines(view.DataList().begin(), view.DataList().end()), store.DataList);
        for (const HeaderText slot : qor::HeaderTextOrder)
            EXPECT_EQ(view[slot], store[slot]) << "slot " << static_cast<int>(slot);
        // The view must also leave the line index empty when no pass ran.
        EXPECT_EQ(view.Report().lineIndex, report.lineIndex);
        EXPECT_EQ(view.Report().truncated, report.truncated);
        EXPECT_EQ(view.LastDataIndex(), LastDataIndex(store));
    }

    void ExpectHeaderTextOrder(const Slots &expected) {
        for (const HeaderText slot : qor::HeaderTextOrder) {
            const auto found = expected.find(slot);
            // A slot absent from the expected map must be empty, so a case lists only the slots it
            // fills and still catches a slot filled by mistake.
            EXPECT_EQ(store[slot], found == expected.end() ? "" : found->second)
                << "slot " << static_cast<int>(slot);
        }
    }

    void ExpectExampleRead(const ReadReport &report) {
        EXPECT_EQ(store.RawList, ExampleRawList());
        EXPECT_EQ(store.DataList, ExampleDataList);
        ExpectHeaderTextOrder(ExampleSlots);
        // The raw list has 20 entries, so the last pass stood at raw index 19.
        EXPECT_EQ(report.lineIndex, 19);
        EXPECT_FALSE(report.truncated);
        EXPECT_EQ(LastDataIndex(store), 5);
    }

    qortest::TempDir dir;
    qor::SourceContents store;
};

TEST_F(SourceReader, ReadsTheExampleFile) {
    const ReadReport report = Read(Joined(ExampleLines));
    ExpectExampleRead(report);
}

// Files written on Linux end their lines with LF alone; they must read like CR LF files.
TEST_F(SourceReader, LfOnlyLineEnds) {
    ExpectExampleRead(Read(Joined(ExampleLines, "\n")));
}

// Cycling CR LF, a lone CR and a lone LF over the lines shows that a lone CR also ends a line, and
// that CR followed by LF is one line end, not two.
TEST_F(SourceReader, MixedLineEnds) {
    std::string bytes;
    const char *lineEnds[] = {"\r\n", "\r", "\n"};
    for (std::size_t line = 0; line < ExampleLines.size(); ++line)
        bytes += ExampleLines[line] + lineEnds[line % 3];
    ExpectExampleRead(Read(bytes));
}

// The first read fills every slot; the second names only the date, so all other slots must come
// back empty.
TEST_F(SourceReader, HeaderTextOrderEmptiedByANewRead) {
    Read(Joined(ExampleLines));
    // The keyword pass also takes the date line as raw. '//VAL' is short but still opens a curve,
    // so '1;2' becomes its data.
    const ReadReport report = Read(Joined({"//DATE", "13.03.2001", "//VAL", "1;2"}));
    ExpectHeaderTextOrder({{qor::DateText, "13.03.2001"}});
    EXPECT_EQ(store.RawList, (Lines{"//DATE", "13.03.2001", "//VAL"}));
    EXPECT_EQ(store.DataList, (Lines{"V1", "1;2"}));
    EXPECT_EQ(report.lineIndex, 2);
}

// One row of the table: the bytes to write and what the store and report must then hold. lineIndex
// is empty where no pass ran.
struct ReadCase {
    const char *name;
    std::string bytes;
    Lines raw;
    Lines data;
    std::optional<std::int32_t> lineIndex;
    Slots slots;
};

// Inherits the fixture, so every case also passes through the view comparison in Read.
class SourceReaderCases : public SourceReader, public testing::WithParamInterface<ReadCase> {};

TEST_P(SourceReaderCases, FillsListsAndSlots) {
    const ReadCase &expected = GetParam();
    const ReadReport report = Read(expected.bytes);
    EXPECT_EQ(store.RawList, expected.raw);
    EXPECT_EQ(store.DataList, expected.data);
    EXPECT_EQ(report.lineIndex, expected.lineIndex);
    EXPECT_FALSE(report.truncated);
    EXPECT_EQ(LastDataIndex(store), static_cast<std::int32_t>(expected.data.size()) - 1);
    ExpectHeaderTextOrder(expected.slots);
}

// The 8 characters of '//VAL01 ' are followed by 33 more, of which only the first 30 become the
// curve name.
const std::string LongCurveLine = "//VAL01 " + std::string(30, 'n') + "cut";

// The cases pin the rules down. A keyword is matched case by case as a prefix of the text from the
// third character on, whatever the first two characters are. A block ends at the next line
// starting with two slashes, even its own first line, or at the end of the file. Parameter lines
// join with nothing and unit lines with blanks. CTRL-Z ends the file. No line is trimmed. A curve
// line read as a pass's second line is plain data.
INSTANTIATE_TEST_SUITE_P(
    Edges, SourceReaderCases,
    testing::Values(ReadCase{"EmptyFileRunsNoPass", "", {}, {}, std::nullopt, {}},
                    ReadCase{
                        "OrdinaryLinesOnly", Joined({"a", "b", "c"}), {"a", "b", "c"}, {}, 2, {}},
                    ReadCase{"CurveLineLast",
                             Joined({"x", "//VAL01 A"}),
                             {"x", "//VAL01 A"},
                             {"V1", ""},
                             1,
                             {{qor::CurveName, "A"}}},
                    ReadCase{"OneLineAfterCurve",
                             Joined({"//VAL01 A", "1"}),
                             {"//VAL01 A"},
                             {"V1", "1"},
                             0,
                             {{qor::CurveName, "A"}}},
                    ReadCase{"TwoLinesAfterCurveEndWithEmptyData",
                             Joined({"//VAL01 A", "1", "2"}),
                             {"//VAL01 A", "2"},
                             {"V1", "1", ""},
                             1,
                             {{qor::CurveName, "A"}}},
                    ReadCase{"CurveLineOnSecondLineOfPassStartsNoCurve",
                             Joined({"//VAL01 a", "//VAL02 b", "x", "y"}),
                             {"//VAL01 a", "x"},
                             {"V1", "//VAL02 b", "y"},
                             1,
                             {{qor::CurveName, "a"}}},
                    ReadCase{"ShortCurveLineGivesEmptyName",
                             Joined({"//VAL01 a", "1", "//VAL", "2"}),
                             {"//VAL01 a", "//VAL"},
                             {"V1", "1", "V2", "2"},
                             1,
                             {}},
                    ReadCase{"LongCurveNameCut",
                             Joined({LongCurveLine, "1"}),
                             {LongCurveLine},
                             {"V1", "1"},
                             0,
                             {{qor::CurveName, std::string(30, 'n')}}},
                    ReadCase{"KeywordLineLast", Joined({"//DATE"}), {"//DATE", ""}, {}, 1, {}},
                    ReadCase{"BlockEndsAtEndOfFile",
                             Joined({"//Parameters", "a", "b"}),
                             {"//Parameters", "a", "b"},
                             {},
                             2,
                             {{qor::ParametersText, "ab"}}},
                    ReadCase{"BlockFirstLineBeginsWithSlashes",
                             Joined({"//Parameters", "//DATE", "d", "//x"}),
                             {"//Parameters", "//DATE", "d", "//x"},
                             {},
                             3,
                             {{qor::DateText, "d"}}},
                    ReadCase{"BlocksOutOfOrder",
                             Joined({"//DATE", "d", "//HEADLINE1", "h", "//x"}),
                             {"//DATE", "d", "//HEADLINE1", "h", "//x"},
                             {},
                             4,
                             {{qor::DateText, "d"}}},
                    ReadCase{"KeywordLookalikesAreOrdinary",
                             Joined({"//parameters", "a", " //DATE", "b", "//Typ", "c",
                                     "DATE//DATE", "d", " //INPUT", "e"}),
                             {"//parameters", "a", " //DATE", "b", "//Typ", "c", "DATE//DATE", "d",
                              " //INPUT", "e"},
                             {},
                             9,
                             {}},
                    ReadCase{"KeywordWithMoreText",
                             Joined({"//Type of test", "t", "//INPUTS", "i", "//"}),
                             {"//Type of test", "t", "//INPUTS", "i", "//"},
                             {},
                             4,
                             {{qor::TypeText, "t"}, {qor::InputText, "i"}}},
                    ReadCase{"KeywordAfterAnyTwoCharacters",
                             Joined({"##DATE", "d"}),
                             {"##DATE", "d"},
                             {},
                             1,
                             {{qor::DateText, "d"}}},
                    ReadCase{"UnitsJoinedWithBlanks",
                             Joined({"//DATA", "Hz", "dB", "deg", "//"}),
                             {"//DATA", "Hz", "dB", "deg", "//"},
                             {},
                             4,
                             {{qor::UnitsText, "Hz dB deg"}}},
                    ReadCase{"CtrlZEndsTheFile",
                             "//VAL01 a\r\n1\r\n2\x1A\r\n3\r\n4\r\n",
                             {"//VAL01 a", "2"},
                             {"V1", "1", ""},
                             1,
                             {{qor::CurveName, "a"}}},
                    ReadCase{"BytesKeptUntrimmed",
                             Joined({" //VAL01 x ", "//VAL01 W\xF6 ", " 1;2 "}),
                             {" //VAL01 x ", "//VAL01 W\xF6 "},
                             {"V1", " 1;2 "},
                             1,
                             {{qor::CurveName, "W\xF6 "}}}),
    [](const testing::TestParamInfo<ReadCase> &row) { return row.param.name; });

// Numbered from zero, so the text after the prefix equals the line's index.
Lines NumberedLines(int count, const std::string &prefix) {
    Lines lines;
    for (int n = 0; n < count; ++n)
        lines.push_back(prefix + std::to_string(n));
    return lines;
}

TEST_F(SourceReader, ReadCutShortAtCapacityIsReported) {
    // One line over the capacity: the first 32700 lines are kept, the last is left unread, and
    // truncated is set.
    const Lines lines = NumberedLines(32701, "line ");
    const ReadReport report = Read(Joined(lines));
    EXPECT_EQ(store.RawList, Lines(lines.begin(), lines.end() - 1));
    EXPECT_TRUE(store.DataList.empty());
    // The last pass stood at index 32699, the capacity minus one.
    EXPECT_EQ(report.lineIndex, 32699);
    EXPECT_TRUE(report.truncated);
}

// With exactly 32700 lines nothing is left unread, so truncated stays false.
TEST_F(SourceReader, FileOfExactlyCapacityIsNotTruncated) {
    const ReadReport report = Read(Joined(NumberedLines(32700, "line ")));
    EXPECT_EQ(store.RawList.size(), 32700u);
    EXPECT_EQ(report.lineIndex, 32699);
    EXPECT_FALSE(report.truncated);
}

TEST_F(SourceReader, CapacityWithCurvesLeavesTheNamedSlotsAlone) {
    Lines lines{"//VAL01 big"};
    // Pass 0 takes the curve line and '0'; from then on, pass k takes 2k-1 as raw and 2k as data.
    const Lines data = NumberedLines(70000, "");
    lines.insert(lines.end(), data.begin(), data.end());
    const ReadReport report = Read(Joined(lines));
    ASSERT_EQ(store.RawList.size(), 32700u);
    // The curve's label plus one data line for each of the 32700 passes.
    ASSERT_EQ(store.DataList.size(), 32701u);
    EXPECT_EQ(store.DataList[1], "0");
    // Pass 32699, the last the capacity allows, took 65397 as raw and 65398 as data. Everything up
    // to 69999 stays unread.
    EXPECT_EQ(store.RawList.back(), "65397");
    EXPECT_EQ(store.DataList.back(), "65398");
    EXPECT_EQ(LastDataIndex(store), 32700);
    EXPECT_TRUE(report.truncated);
}

TEST_F(SourceReader, CapacityEndsABlock) {
    Lines before = NumberedLines(32699, "line ");
    Lines lines = before;
    // The keyword lands on raw index 32699, the last free place, so its block is never read and
    // the parameters slot stays empty.
    lines.insert(lines.end(), {"//Parameters", "p", "//"});
    ReadReport report = Read(Joined(lines));
    EXPECT_EQ(store.RawList.back(), "//Parameters");
    EXPECT_EQ(store[qor::ParametersText], "");
    EXPECT_TRUE(report.truncated);

    // One line shorter, the block's first line 'p' takes the last place and fills the slot; 'q'
    // would be the 32701st raw entry and is left out.
    before.pop_back();
    lines = before;
    lines.insert(lines.end(), {"//Parameters", "p", "q", "//"});
    report = Read(Joined(lines));
    EXPECT_EQ(store.RawList.size(), 32700u);
    EXPECT_EQ(store.RawList.back(), "p");
    EXPECT_EQ(store[qor::ParametersText], "p");
    EXPECT_EQ(report.lineIndex, 32699);
    EXPECT_TRUE(report.truncated);
}

// The first read fills the store, so the failing read is seen to empty it before it throws.
TEST_F(SourceReader, MissingFileFailsAfterClearing) {
    Read(Joined(ExampleLines));
    const std::string missing = dir.PathOf("missing.txt");
    ReadReport report;
    try {
        qor::ReadSource(store, missing, report);
        FAIL() << "a missing file was read";
    } catch (const qor::IoError &error) {
        EXPECT_EQ(error.code(), 2);
        EXPECT_STREQ(error.what(), "Datei nicht gefunden");
    }
    EXPECT_TRUE(store.RawList.empty());
    EXPECT_TRUE(store.DataList.empty());
    ExpectHeaderTextOrder({});
    // No pass ran, so there is no line index.
    EXPECT_FALSE(report.lineIndex.has_value());
}

TEST_F(SourceReader, DirectoryIsRefused) {
    ReadReport report;
    try {
        // PathOf with an empty name gives the temporary folder itself.
        qor::ReadSource(store, dir.PathOf(""), report);
        FAIL() << "a directory was read";
    } catch (const qor::NotAFileError &error) {
        EXPECT_EQ(error.message(), "Ist ein Verzeichnis, keine Datei");
    }
}

// The name of every curve, so that outputs can name each curve and not only the last.
TEST_F(SourceReader, KeepsTheNameOfEveryCurveInOrder) {
    // The example holds two curves, so the names list has two entries while the curve slot keeps
    // only the last.
    Read(Joined(ExampleLines));
    EXPECT_EQ(store.CurveNames, (Lines{"Woofer", "Tweeter"}));
    // A curve line read as the second line of a pass starts no curve and names none; a second
    // read starts the names anew.
    Read(Joined({"//VAL01 A", "//VAL02 B", "//VAL03", "1;2"}));
    EXPECT_EQ(store.DataList, (Lines{"V1", "//VAL02 B", "V2", "1;2"}));
    EXPECT_EQ(store.CurveNames, (Lines{"A", ""}));
}

} // namespace
