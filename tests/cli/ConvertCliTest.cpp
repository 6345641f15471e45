/*
 * Runs the command-line program on sources written to a fresh temporary folder and checks its exit
 * code, standard output, standard error and the files it leaves, for convert, plot and batch runs
 * with --out-dir. Sources are pieced together from the constants below in the export format: a
 * "//VALnn name" line opens a curve, and from there every other line is data. Expected files are
 * assembled from the header and row constants, and expected stop messages from the English and
 * German texts. Exit code 2 marks a wrong command line, 1 a source, value or output that fails,
 * and standard output names each file written, one per line.
 */
#include "common/RunProgram.h"
#include "common/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using qortest::ProgramResult;

// Two curves; from the first curve line on, every other line is a data line.
constexpr std::string_view TwoCurves = "//VAL01 Bass\r\n"
                                       "20.0;85.1\r\n"
                                       "skipped\r\n"
                                       "1000.0;90.25\r\n"
                                       "//VAL02 Tweeter\r\n"
                                       "20.0;70.2\r\n";

// One data row with a third value, which the level-only mlssa-fm output refuses with the stop
// texts below.
constexpr std::string_view ThreeValues = "//VAL01 Bass\r\n"
                                         "20.0;85.1;-12.5\r\n";

// Header and rows of the mlssa-fm output for TwoCurves: RowA and RowB are curve V1's two data
// lines and RowC is curve V2's, right-aligned with four decimals and ending in CRLF.
constexpr std::string_view FmHeader = "     Hz         dB\r\n";
constexpr std::string_view RowA = "    20.0000       85.1000\r\n";
constexpr std::string_view RowB = "  1000.0000       90.2500\r\n";
constexpr std::string_view RowC = "    20.0000       70.2000\r\n";

// The first line ends in "\n\r", in that order, and the messages are compared byte for byte with
// standard error.
const std::string GermanStop = "Die Quelldatei hat mehr als 2 Parameter !\n\r"
                               "Bitte w\xC3\xA4hlen Sie ein anderes Ausgabeformat.\n";
const std::string EnglishStop = "The source file contains more than 2 parameters !\n\r"
                                "Please choose a different output format.\n";

// The format names that a usage error must not spell out; BadUsageNamesTheHelpNotTheFormats
// searches standard error for each of them.
const std::vector<std::string> FormatNames = {"laud-frd", "laud-zma", "mlssa-fmp",
                                              "mlssa-fm", "imp-frd",  "imp-zma",
                                              "imp-zfr",  "clio-spl", "clio-imp"};

// Each test gets its own TempDir; Run starts the program at QOR_CLI_PATH with that folder, and
// Path and Exists resolve names within it.
class ConvertCli : public testing::Test {
  protected:
    ProgramResult Run(const std::vector<std::string> &args) {
        return qortest::RunProgram(QOR_CLI_PATH, args, dir);
    }
    std::string Path(std::string_view name) const { return dir.PathOf(name); }
    bool Exists(std::string_view name) const { return std::filesystem::exists(Path(name)); }

    qortest::TempDir dir;
};

// The rows are written as they are built, yet a value that is no number still ends the command
// before any output of it is checked or written: the same message, whatever the output, and
// no file.
TEST_F(ConvertCli, AValueThatIsNoNumberIsReportedBeforeTheOutput) {
    // TwoCurves ends on a data line, so with one more "skipped" line the appended line is again a
    // data line of curve V2; its second value, "1." and 298 'x', 300 bytes long, is no number.
    const std::string valid = std::string(TwoCurves) + "skipped\r\n";
    const std::string source =
        dir.Write("source.txt", valid + "20.0;1." + std::string(298, 'x') + ";1.0\r\n");
    // The folder is made empty so that the check at the end can show that none of the runs wrote
    // into it.
    std::filesystem::create_directory(Path("out"));
    // The run to out/a.frd gives the reference result. Each output in the loop would fail in its
    // own way (a missing folder, the source itself, /dev/full), so equal exit code and error text
    // show that the bad value stops the run before any output is checked or written.
    const ProgramResult expected =
        Run({"convert", "laud-frd", source, Path("out/a.frd"), "--split"});
    EXPECT_EQ(expected.exitCode, 1);
    EXPECT_NE(expected.err, "");
    for (const std::string &output :
         {Path("missing/a.frd"), source, Path("out/a.frd"), std::string("/dev/full")}) {
        const ProgramResult result = Run({"convert", "laud-frd", source, output, "--split"});
        EXPECT_EQ(result.exitCode, expected.exitCode) << output;
        EXPECT_EQ(result.err, expected.err) << output;
        EXPECT_EQ(result.out, "") << output;
    }
    EXPECT_TRUE(std::filesystem::is_empty(Path("out")));
    // The source is unchanged even for the run that named it as its output.
    EXPECT_EQ(dir.Read("source.txt"), valid + "20.0;1." + std::string(298, 'x') + ";1.0\r\n");
}

// With --split and output Kurve, Kurve.fm gets only the header and each curve goes into its own
// file KurveV1.fm, KurveV2.fm; standard output lists all three in that order.
TEST_F(ConvertCli, SplitWritesOneFilePerCurveAndPrintsTheirNames) {
    const std::string source = dir.Write("source.txt", TwoCurves);
    const ProgramResult result = Run({"convert", "mlssa-fm", source, Path("Kurve"), "--split"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              Path("Kurve.fm") + "\n" + Path("KurveV1.fm") + "\n" + Path("KurveV2.fm") + "\n");
    EXPECT_EQ(dir.Read("Kurve.fm"), FmHeader);
    EXPECT_EQ(dir.Read("KurveV1.fm"),
              std::string(FmHeader) + std::string(RowA) + std::string(RowB));
    EXPECT_EQ(dir.Read("KurveV2.fm"), std::string(FmHeader) + std::string(RowC));
}

// The typed extension .dat stays on the output name. --comma turns the decimal point into a comma;
// the rows are tab-separated with two decimals, the second column stays empty, and the curves
// follow one another in one file with LF line ends.
TEST_F(ConvertCli, OneFileWithTheTypedExtensionAndTheCommaOption) {
    const std::string source = dir.Write("source.txt", TwoCurves);
    const ProgramResult result = Run({"convert", "clio-imp", source, Path("out.dat"), "--comma"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, Path("out.dat") + "\n");
    EXPECT_EQ(dir.Read("out.dat"), "    Freq\t     Ohm\t   Phase\n"
                                   "   20,00\t\t   85,10\n"
                                   " 1000,00\t\t   90,25\n"
                                   "   20,00\t\t   70,20\n");
}

// The language comes from LANG unless --lang is given, and --lang wins over LANG in both
// directions.
TEST_F(ConvertCli, TooManyValuesStopsInTheChosenLanguageWritingNothing) {
    const std::string source = dir.Write("source.txt", ThreeValues);
    const struct {
        std::string locale;
        std::vector<std::string> language;
        std::string message;
    } cases[] = {{"C.UTF-8", {}, EnglishStop},
                 {"de_DE.UTF-8", {}, GermanStop},
                 {"C.UTF-8", {"--lang", "de"}, GermanStop},
                 {"de_DE.UTF-8", {"--lang", "en"}, EnglishStop}};
    for (const auto &c : cases) {
        // LANG is set for this one case; the object lives only through the loop body.
        const qortest::ScopedEnvironment locale({{"LANG", c.locale}});
        std::vector<std::string> args = {"convert", "mlssa-fm", source, Path("Kurve")};
        args.insert(args.end(), c.language.begin(), c.language.end());
        const ProgramResult result = Run(args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, "qorexport-cli: " + source + ": " + c.message);
        EXPECT_EQ(result.out, "");
        // Checked on every pass, so a file left behind by any one case fails the test.
        EXPECT_FALSE(Exists("Kurve.fm"));
    }
}

// Each message names the file it concerns: the source for reading and numbers, the output for
// writing.
TEST_F(ConvertCli, InvalidNumberAndIoErrorsEndWithTheirMessage) {
    // The value "8x.1" on the first data line is no number.
    const std::string bad = dir.Write("bad.txt", "//VAL01 Bass\r\n20.0;8x.1;1.0\r\n");
    const std::string good = dir.Write("source.txt", TwoCurves);
    // The expected messages below are German.
    const qortest::ScopedEnvironment german = qortest::GermanMessages();
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"convert", "laud-frd", bad, Path("Kurve")},
         "qorexport-cli: " + bad + ": '8x.1' ist kein g\xC3\xBCltiger Gleitkommawert.\n"},
        {{"convert", "laud-frd", Path("missing.txt"), Path("Kurve")},
         "qorexport-cli: " + Path("missing.txt") + ": Datei nicht gefunden.\n"},
        {{"convert", "laud-frd", good, Path("missing/Kurve")},
         "qorexport-cli: " + Path("missing/Kurve.frd") + ": Ung\xC3\xBCltiger Dateiname.\n"},
    };
    for (const auto &c : cases) {
        const ProgramResult result = Run(c.args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, c.message);
        EXPECT_FALSE(Exists("Kurve.frd"));
    }
}

// An unknown format, a missing output and an unsupported language are each a usage error. "laud"
// is a prefix of "laud-frd", yet searching for the full name "laud-frd" does not find a message
// that quotes only 'laud'.
TEST_F(ConvertCli, BadUsageNamesTheHelpNotTheFormats) {
    const std::string source = dir.Write("source.txt", TwoCurves);
    const std::vector<std::string> badUsages[] = {
        {"convert", "laud", source, Path("Kurve")},
        {"convert", "laud-frd", source},
        {"convert", "laud-frd", source, Path("Kurve"), "--lang", "fr"},
    };
    for (const auto &args : badUsages) {
        const ProgramResult result = Run(args);
        EXPECT_EQ(result.exitCode, 2) << args[1];
        EXPECT_TRUE(result.err.starts_with("qorexport-cli: convert: ")) << result.err;
        EXPECT_TRUE(result.err.ends_with("\nTry 'qorexport-cli convert --help'.\n")) << result.err;
        for (const std::string &name : FormatNames)
            EXPECT_EQ(result.err.find(name), std::string::npos) << name;
        EXPECT_FALSE(Exists("Kurve.frd"));
    }
}

// The top-level help lists each format with its name, its file type and the values it holds, in
// aligned columns.
TEST_F(ConvertCli, HelpListsTheFormatsWithWhatEachHolds) {
    const ProgramResult result = Run({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    for (const std::string_view line : {"laud-frd    LAUD(*.frd)         Frequency - SPL - Phase",
                                        "imp-zma     IMP(*.zma)          Impedance - Phase",
                                        "clio-imp    Clio-IMP (*.txt)    Frequency - Impedance"})
        EXPECT_NE(result.out.find(line), std::string::npos) << line;
}

// The loop runs for i from 0 to 32700, so the source has 32701 lines; the program reads only
// 32700, warns, still exits 0 and, as no line opens a curve, writes just the header.
TEST_F(ConvertCli, ReadCutShortWarnsAndConvertsWhatWasRead) {
    std::string lines;
    for (int i = 0; i <= 32700; ++i)
        lines += "x\r\n";
    const std::string source = dir.Write("long.txt", lines);
    const ProgramResult result = Run({"convert", "mlssa-fmp", source, Path("Kurve")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, Path("Kurve.fmp") + "\n");
    EXPECT_NE(result.err.find("warning: only the first 32700 lines"), std::string::npos);
    // The mlssa-fmp header has a third column for the phase.
    EXPECT_EQ(dir.Read("Kurve.fmp"), "     Hz         dB          deg\r\n");
}

// Coordinates are the values times 1000: 20 Hz gives 20000, 85.1 dB gives 85100 and --xmax 20000
// gives 20000000. The pen is lifted to the first point of each curve and then put down at every
// point, that first one included.
TEST_F(ConvertCli, PlotWritesTheHpglFile) {
    const std::string source = dir.Write("source.txt", TwoCurves);
    const std::string expected = "IN;\r\n"
                                 "SC0,20000000,-50000,120000;\r\n"
                                 "SP1;\r\n"
                                 "PUPA0,-50000;ER20000000,120000;\r\n"
                                 "PU;PA20000,85100;\r\n"
                                 "PD;PA20000,85100;\r\n"
                                 "PD;PA1000000,90250;\r\n"
                                 "PU;PA20000,70200;\r\n"
                                 "PD;PA20000,70200;\r\n";
    // The same file is expected with and without --comma.
    for (const std::string_view comma : {"", "--comma"}) {
        std::vector<std::string> args = {"plot",  source,   Path("p"), "--xmax",
                                         "20000", "--ymin", "-50"};
        if (!comma.empty())
            args.emplace_back(comma);
        const ProgramResult result = Run(args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, Path("p.plt") + "\n");
        EXPECT_EQ(dir.Read("p.plt"), expected);
    }
}

TEST_F(ConvertCli, PlotErrorsAndBadUsage) {
    const std::string source = dir.Write("source.txt", TwoCurves);
    // "5O000" holds the letter O, so it is no number: a usage error with the help hint, and no
    // plot file.
    const ProgramResult invalid = Run({"plot", source, Path("p"), "--xmax", "5O000"});
    EXPECT_EQ(invalid.exitCode, 2);
    EXPECT_EQ(invalid.err, "qorexport-cli: plot: --xmax: '5O000' is no number\n"
                           "Try 'qorexport-cli plot --help'.\n");
    EXPECT_FALSE(Exists("p.plt"));
    // plot without an output is a usage error too.
    EXPECT_EQ(Run({"plot", source}).exitCode, 2);
}

} // namespace

// The missing source and the one with three values fail and are reported in source order, while
// the others are still converted; one failure is enough for exit code 1. Only the last extension
// is replaced, so second.messung.txt becomes second.messung.fm.
TEST_F(ConvertCli, OutDirConvertsEverySourceAndReportsTheOnesThatFail) {
    const std::string first = dir.Write("first.txt", TwoCurves);
    const std::string stop = dir.Write("stop.txt", ThreeValues);
    const std::string second = dir.Write("second.messung.txt", TwoCurves);
    std::filesystem::create_directory(Path("out"));
    const ProgramResult result = Run({"convert", "mlssa-fm", first, Path("missing.txt"), stop,
                                      second, "--out-dir", Path("out"), "--lang", "en"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, Path("out/first.fm") + "\n" + Path("out/second.messung.fm") + "\n");
    EXPECT_EQ(result.err, "qorexport-cli: " + Path("missing.txt") +
                              ": File not found.\nqorexport-cli: " + stop + ": " + EnglishStop);
    const std::string rows =
        std::string(FmHeader) + std::string(RowA) + std::string(RowB) + std::string(RowC);
    EXPECT_EQ(dir.Read("out/first.fm"), rows);
    EXPECT_EQ(dir.Read("out/second.messung.fm"), rows);
    EXPECT_FALSE(Exists("out/stop.fm"));
}

// Standard output names source.frd and sourceV2.frd, both in out.
TEST_F(ConvertCli, OutDirWithSplitWritesCurveFilesBesideEachOutput) {
    const std::string source = dir.Write("source.txt", TwoCurves);
    std::filesystem::create_directory(Path("out"));
    const ProgramResult result =
        Run({"convert", "laud-frd", source, "--split", "--out-dir", Path("out")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, Path("out/source.frd") + "\n" + Path("out/sourceV2.frd") + "\n");
}

// A batch needs at least one source before --out-dir, and without --out-dir only one output may
// follow the source.
TEST_F(ConvertCli, OutDirUsage) {
    const std::string source = dir.Write("source.txt", TwoCurves);
    const std::vector<std::string> badUsages[] = {
        {"convert", "laud-frd", "--out-dir", Path("out")},
        {"convert", "laud-frd", source, Path("a"), Path("b")},
    };
    for (const auto &args : badUsages) {
        const ProgramResult result = Run(args);
        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_TRUE(result.err.ends_with("\nTry 'qorexport-cli convert --help'.\n")) << result.err;
    }
}
