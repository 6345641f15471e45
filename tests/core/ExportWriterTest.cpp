#include "core/formats/ExportWriter.h"
#include "core/Errors.h"
#include "core/formats/RowBuilders.h"

#include "common/TempDir.h"
#include "common/WindowSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>

namespace qor {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>; // name, bytes; in writing order

// The lines, each followed by the line end.
std::string Lines(std::initializer_list<std::string_view> lines, std::string_view end) {
    std::string text;
    for (const std::string_view line : lines)
        text.append(line).append(end);
    return text;
}

// The names of the files in the directory, sorted.
std::vector<std::string> FileNamesIn(const qortest::TempDir &dir) {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir.PathOf("")))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

std::string CrLf(std::initializer_list<std::string_view> lines) {
    return Lines(lines, "\r\n");
}
std::string Lf(std::initializer_list<std::string_view> lines) {
    return Lines(lines, "\n");
}

const TextList ThreeValues = {"V1", "20.0;85.1;-12.5", "1000.0;90.25;3.0", "V2", "20.0;70.2;5.0"};
const TextList TwoValues = {"V1", "20.0;85.1", "1000.0;90.25", "V2", "20.0;70.2"};

const std::string A3 = "    20.0000       85.1000      -12.5000";
const std::string B3 = "  1000.0000       90.2500        3.0000";
const std::string C3 = "    20.0000       70.2000        5.0000";
const std::string A2 = "    20.0000       85.1000";
const std::string B2 = "  1000.0000       90.2500";
const std::string C2 = "    20.0000       70.2000";
const std::string ASpl = "    20.0\t    85.1\t  -12.50";
const std::string BSpl = "  1000.0\t    90.3\t    3.00";
const std::string CSpl = "    20.0\t    70.2\t    5.00";
const std::string AImp = "   20.00\t   85.10\t  -12.50";
const std::string BImp = " 1000.00\t   90.25\t    3.00";
const std::string CImp = "   20.00\t   70.20\t    5.00";
const std::string FmpHeader = "     Hz         dB          deg";
const std::string FmHeader = "     Hz         dB";
const std::string SplHeader = "    Freq\t      dB\t   Phase\n";
const std::string ImpHeader = "    Freq\t     Ohm\t   Phase\n";

class ExportWriterTest : public ::testing::Test {
  protected:
    // Builds and writes the format's rows under the chosen name in the scratch directory;
    // returns the written names relative to it. The names are those planned before the write.
    std::vector<std::string> Export(std::string_view format, TextList data,
                                    std::string_view chosenName) {
        store->DataList = std::move(data);
        const ExportFormat &exportFormat = *FindFormatByCliName(format);
        EXPECT_EQ(qortest::BuildRows(*store, exportFormat), BuildOutcome::Built);
        const std::string chosen = dir->PathOf(chosenName);
        const std::vector<std::string> planned =
            qortest::ExportFileNames(*store, exportFormat, chosen);
        std::vector<std::string> names = qortest::WriteExport(*store, exportFormat, chosen);
        EXPECT_EQ(names, planned);
        lastWritten = names.empty() ? std::string() : names.back();
        for (std::string &name : names)
            name = std::filesystem::path(name).filename().string();
        return names;
    }

    // The directory holds exactly these files with these bytes, written in this order.
    void ExpectFiles(const Files &files, const std::vector<std::string> &written) {
        std::vector<std::string> names;
        for (const auto &[name, bytes] : files) {
            names.push_back(name);
            EXPECT_EQ(dir->Read(name), bytes) << name;
        }
        EXPECT_EQ(written, names);
        std::ranges::sort(names);
        EXPECT_EQ(FileNamesIn(*dir), names);
    }

    std::unique_ptr<qortest::TempDir> dir = std::make_unique<qortest::TempDir>();
    std::unique_ptr<qortest::WindowSession> store = std::make_unique<qortest::WindowSession>();
    std::string lastWritten; // the file written last
};

struct WriteCase {
    std::string_view format;
    bool split;
    std::string_view chosenName;
    Files files;
};

TEST_F(ExportWriterTest, EveryFormatWithAndWithoutSplit) {
    const std::string laud = CrLf({A3, B3, C3});
    const WriteCase cases[] = {
        {"laud-frd", false, "Kurve.frd", {{"Kurve.frd", laud}}},
        {"laud-zma", false, "Kurve.zma", {{"Kurve.zma", laud}}},
        {"mlssa-fmp", false, "Kurve.fmp", {{"Kurve.fmp", CrLf({FmpHeader, A3, B3, C3})}}},
        {"mlssa-fm", false, "Kurve.fm", {{"Kurve.fm", CrLf({FmHeader, A2, B2, C2})}}},
        {"imp-frd", false, "Kurve.frd", {{"Kurve.frd", laud}}},
        {"imp-zma", false, "Kurve.zma", {{"Kurve.zma", laud}}},
        {"imp-zfr", false, "Kurve.zfr", {{"Kurve.zfr", laud}}},
        {"clio-spl", false, "Kurve.txt", {{"Kurve.txt", SplHeader + Lf({ASpl, BSpl, CSpl})}}},
        {"clio-imp", false, "Kurve.txt", {{"Kurve.txt", ImpHeader + Lf({AImp, BImp, CImp})}}},
        {"laud-frd",
         true,
         "Kurve.frd",
         {{"Kurve.frd", CrLf({A3, B3})}, {"KurveV2.frd", CrLf({C3})}}},
        {"laud-zma",
         true,
         "Kurve.zma",
         {{"Kurve.zma", CrLf({A3, B3})}, {"KurveV2.zma", CrLf({C3})}}},
        {"mlssa-fmp",
         true,
         "Kurve.fmp",
         {{"Kurve.fmp", CrLf({FmpHeader, A3, B3})}, {"KurveV2.fmp", CrLf({FmpHeader, C3})}}},
        {"mlssa-fm",
         true,
         "Kurve.fm",
         {{"Kurve.fm", CrLf({FmHeader})},
          {"KurveV1.fm", CrLf({FmHeader, A2, B2})},
          {"KurveV2.fm", CrLf({FmHeader, C2})}}},
        {"imp-frd",
         true,
         "Kurve.frd",
         {{"Kurve.frd", CrLf({A3, B3})}, {"KurveV2.frd", CrLf({C3})}}},
        {"imp-zma",
         true,
         "Kurve.zma",
         {{"Kurve.zma", CrLf({A3, B3})}, {"KurveV2.zma", CrLf({C3})}}},
        {"imp-zfr",
         true,
         "Kurve.zfr",
         {{"Kurve.zfr", CrLf({A3, B3})}, {"KurveV2.zfr", CrLf({C3})}}},
        {"clio-spl",
         true,
         "Kurve.txt",
         {{"Kurve.txt", SplHeader},
          {"KurveV1.txt", SplHeader + Lf({ASpl, BSpl})},
          {"KurveV2.txt", SplHeader + Lf({CSpl})}}},
        {"clio-imp",
         true,
         "Kurve.txt",
         {{"Kurve.txt", ImpHeader},
          {"KurveV1.txt", ImpHeader + Lf({AImp, BImp})},
          {"KurveV2.txt", ImpHeader + Lf({CImp})}}},
    };
    for (const WriteCase &c : cases) {
        SCOPED_TRACE(std::string(c.format) + (c.split ? " split" : ""));
        dir = std::make_unique<qortest::TempDir>();
        store->Split = c.split;
        const TextList &data = c.format == "mlssa-fm" ? TwoValues : ThreeValues;
        ExpectFiles(c.files, Export(c.format, data, c.chosenName));
    }
}

TEST_F(ExportWriterTest, SplitEmptiesTheMarkerRowsItStartsFilesAt) {
    store->Split = true;
    Export("mlssa-fm", TwoValues, "Kurve.fm");
    EXPECT_EQ(store->OutputList, (TextList{"", A2, B2, "", C2}));
    EXPECT_EQ(lastWritten, dir->PathOf("KurveV2.fm"));

    // First row index 1: the first marker is never considered.
    Export("laud-frd", ThreeValues, "Kurve.frd");
    EXPECT_EQ(store->OutputList, (TextList{"V1", A3, B3, "", C3}));
}

TEST_F(ExportWriterTest, WithoutSplitMarkersStayAndTheChosenNameIsCurrent) {
    Export("clio-spl", ThreeValues, "Kurve.txt");
    EXPECT_EQ(store->OutputList, (TextList{"V1", ASpl, BSpl, "V2", CSpl}));
    EXPECT_EQ(lastWritten, dir->PathOf("Kurve.txt"));
}

TEST_F(ExportWriterTest, OnlyAMarkerOrNothing) {
    store->Split = true;
    ExpectFiles({{"Kurve.frd", ""}}, Export("laud-frd", {"V1"}, "Kurve.frd"));
    dir = std::make_unique<qortest::TempDir>();
    ExpectFiles({{"Kurve.fm", CrLf({FmHeader})}, {"KurveV1.fm", CrLf({FmHeader})}},
                Export("mlssa-fm", {"V1"}, "Kurve.fm"));
    dir = std::make_unique<qortest::TempDir>();
    ExpectFiles({{"Kurve.txt", ImpHeader}}, Export("clio-imp", {}, "Kurve.txt"));
}

// Rows that hold only blanks and tabs are left out; rows that are written keep their blanks.
TEST_F(ExportWriterTest, RowsEmptyAfterTrimmingAreNotWritten) {
    Export("clio-spl", {"V1", "", "20.0;85.1;-12.5", "text"}, "Kurve.txt");
    EXPECT_EQ(dir->Read("Kurve.txt"), SplHeader + Lf({ASpl}));
    Export("mlssa-fm", {"V1", "", "20.0;85.1", "text"}, "Kurve.fm");
    EXPECT_EQ(dir->Read("Kurve.fm"), CrLf({FmHeader, A2}));
}

// A line without ";" once added no row in the three-column formats, so the next marker was
// tested against the wrong row and the curve files were cut at the wrong place.
TEST_F(ExportWriterTest, LineWithoutSemicolonKeepsCurveFilesRight) {
    store->Split = true;
    const auto written =
        Export("imp-zfr", {"V1", "20.0;85.1;-12.5", "comment", "V2", "20.0;70.2;5.0"}, "K.zfr");
    ExpectFiles({{"K.zfr", CrLf({A3})}, {"KV2.zfr", CrLf({C3})}}, written);
}

// The label went n characters before the end of the name, cutting apart an extension of
// another length.
TEST_F(ExportWriterTest, CurveLabelGoesBeforeAnyExtension) {
    store->Split = true;
    ExpectFiles({{"Kurve.dat", CrLf({FmHeader})},
                 {"KurveV1.dat", CrLf({FmHeader, A2, B2})},
                 {"KurveV2.dat", CrLf({FmHeader, C2})}},
                Export("mlssa-fm", TwoValues, "Kurve.dat"));

    const struct {
        std::string_view name, label, curveName;
    } names[] = {
        {"Kurve.fmp", "V2", "KurveV2.fmp"},   {"/m/Kurve.fm", "V1", "/m/KurveV1.fm"},
        {"/m.d/Kurve", "V3", "/m.d/KurveV3"}, {"Kurve.tar.gz", "V1", "Kurve.tarV1.gz"},
        {"Kurve", "V12", "KurveV12"},
    };
    for (const auto &n : names)
        EXPECT_EQ(CurveFileName(n.name, n.label), n.curveName);
}

TEST_F(ExportWriterTest, DefaultExtensionOnlyForANameWithoutOne) {
    EXPECT_EQ(WithDefaultExtension("Kurve", "frd"), "Kurve.frd");
    EXPECT_EQ(WithDefaultExtension("/m.d/Kurve", "fm"), "/m.d/Kurve.fm");
    EXPECT_EQ(WithDefaultExtension("Kurve.dat", "txt"), "Kurve.dat");
    EXPECT_EQ(WithDefaultExtension("/m/Kurve.fm", "fm"), "/m/Kurve.fm");
}

TEST_F(ExportWriterTest, FailedCreateWritesNothing) {
    try {
        Export("laud-frd", ThreeValues, "missing/Kurve.frd");
        FAIL();
    } catch (const IoError &error) {
        EXPECT_EQ(error.code(), 3) << "a folder that does not exist";
    }
    EXPECT_TRUE(FileNamesIn(*dir).empty());
}

TEST_F(ExportWriterTest, FailedCurveFileKeepsFinishedFilesAndClosesTheFile) {
    store->Split = true;
    std::filesystem::create_directory(dir->PathOf("KurveV2.fmp"));
    try {
        Export("mlssa-fmp", ThreeValues, "Kurve.fmp");
        FAIL() << "a directory was written as a curve file";
    } catch (const IoError &error) {
        EXPECT_EQ(error.file(), dir->PathOf("KurveV2.fmp"));
    }
    EXPECT_EQ(dir->Read("Kurve.fmp"), CrLf({FmpHeader, A3, B3}));
}

// Every data line that begins with "V" counts as a curve marker, so two curves can carry one
// label. The second curve file of that name replaced the first one, which was finished: its
// curve was lost without a word. The export now ends before it, with the files so far kept, and
// says why instead of "access denied".
TEST_F(ExportWriterTest, RepeatedCurveLabelDoesNotReplaceAFinishedFile) {
    store->Split = true;
    try {
        Export("clio-spl", {"V1", "20.0;85.1;-12.5", "V1", "20.0;70.2;5.0"}, "Kurve.txt");
        FAIL() << "the export wrote a second file of one name";
    } catch (const RepeatedCurveLabelError &error) {
        EXPECT_EQ(error.message(), "Die Kurvenbezeichnung 'V1' kommt zweimal vor; ihre Datei wird "
                                   "nicht ein zweites Mal geschrieben");
        EXPECT_EQ(error.file(), dir->PathOf("KurveV1.txt"));
    }
    EXPECT_EQ(FileNamesIn(*dir), (std::vector<std::string>{"Kurve.txt", "KurveV1.txt"}));
    EXPECT_EQ(dir->Read("KurveV1.txt"), SplHeader + Lf({ASpl}));
    EXPECT_EQ(store->OutputList[2], "V1") << "no curve file was begun at the second marker";
}

// A marker row is source text: a "/" in it named a file in another directory than the chosen
// file's.
TEST_F(ExportWriterTest, CurveLabelWithASlashIsAnInvalidFileName) {
    store->Split = true;
    std::filesystem::create_directory(dir->PathOf("KurveV"));
    try {
        Export("clio-spl", {"V1", "20.0;85.1;-12.5", "V/x", "20.0;70.2;5.0"}, "Kurve.txt");
        FAIL() << "the export wrote into another directory";
    } catch (const IoError &error) {
        EXPECT_EQ(error.code(), 3);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir->PathOf("KurveV")));
    EXPECT_EQ(dir->Read("KurveV1.txt"), SplHeader + Lf({ASpl}));
}

// The system takes a name up to its first NUL byte: the label "V1", NUL, "x" wrote to KurveV1,
// the finished file of curve V1.
TEST_F(ExportWriterTest, CurveLabelWithANulByteIsAnInvalidFileName) {
    store->Split = true;
    try {
        Export("clio-spl", {"V1", "20.0;85.1;-12.5", std::string("V1\0x", 4), "20.0;70.2;5.0"},
               "Kurve");
        FAIL() << "the export wrote a file under a name cut at its NUL byte";
    } catch (const IoError &error) {
        EXPECT_EQ(error.code(), 3);
    }
    EXPECT_EQ(FileNamesIn(*dir), (std::vector<std::string>{"Kurve", "KurveV1"}));
    EXPECT_EQ(dir->Read("KurveV1"), SplHeader + Lf({ASpl}));
}

} // namespace
} // namespace qor
