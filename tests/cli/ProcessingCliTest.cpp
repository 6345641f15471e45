// The processing options, the numeric formats and standard input and output on the command line.
#include "common/RunProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Json = nlohmann::json;
using qortest::ProgramResult;

// Two curves; from the first curve line on, every other line is a data line.
constexpr std::string_view TwoCurves = "//DATA\r\n"
                                       "Hz;dB;deg\r\n"
                                       "//VAL01 Bass\r\n"
                                       "100;85,1;170\r\n"
                                       "x\r\n"
                                       "200;86;-175.5\r\n"
                                       "//VAL02 Hoch\xF6ner\r\n"
                                       "100;70.2;5\r\n";

// An impedance source with only two columns, frequency and ohms; the later tests hand it to
// --offset and expect a refusal.
constexpr std::string_view Impedance = "//DATA\r\n"
                                       "Hz;Ohm\r\n"
                                       "//VAL01 Bass\r\n"
                                       "20;6\r\n";

// Each test gets a fresh TempDir, which every run uses as its folder, so outputs named by Path
// never carry over from another test.
class ProcessingCli : public testing::Test {
  protected:
    // When input is given, the tests that name "-" as the source pass their text here.
    ProgramResult Run(const std::vector<std::string> &args,
                      const std::optional<std::string> &input = std::nullopt) {
        return qortest::RunProgram(QOR_CLI_PATH, args, dir, input);
    }
    std::string Path(std::string_view name) const { return dir.PathOf(name); }
    // Always writes to source.txt and returns its path, so a second call in one test replaces the
    // file the first call wrote.
    std::string Source(std::string_view bytes = TwoCurves) {
        return dir.Write("source.txt", bytes);
    }

    qortest::TempDir dir;
};

TEST_F(ProcessingCli, OptionsApplyToTheExport) {
    // --curves 1 keeps only Bass and --to 150 drops its 200 Hz point. The level is 85.1 - 1.5 =
    // 83.6, and --invert turns the phase 170 by 180 degrees to 350, shown as -10. The extension
    // .frd is added to Kurve and the written path printed.
    const ProgramResult result = Run({"convert", "laud-frd", Source(), Path("Kurve"), "--curves",
                                      "1", "--offset", "-1.5", "--invert", "--to", "150"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, Path("Kurve.frd") + "\n");
    EXPECT_EQ(dir.Read("Kurve.frd"), "   100.0000       83.6000      -10.0000\r\n");
}

TEST_F(ProcessingCli, CsvToStandardOutputFromStandardInput) {
    // The offset is given as one argument with a comma as its decimal mark: 85.1 - 0.5 = 84.6, 86
    // - 0.5 = 85.5, 70.2 - 0.5 = 69.7. The source's Latin-1 byte F6 comes out as UTF-8 C3 B6.
    const ProgramResult result =
        Run({"convert", "csv", "-", "-", "--offset=-0,5"}, std::string(TwoCurves));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "curve,name,frequency_hz,level_db,phase_deg\n"
                          "1,Bass,100,84.6,170\n"
                          "1,Bass,200,85.5,-175.5\n"
                          "2,Hoch\xC3\xB6ner,100,69.7,5\n");
}

// Standard output was opened anew under its name: the output began at the start of the file
// it was redirected to and cut what the shell had written there before.
TEST_F(ProcessingCli, StandardOutputWasReopenedAndLostWhatCameBefore) {
    const std::string source = Source();
    // sh -c takes the program's path as $0 and the source as $1. The expected output has the
    // shell's "before" ahead of the CSV, "after" behind it, and only curve 2's row in between.
    const ProgramResult result = qortest::RunProgram(
        "/bin/sh",
        {"-c", "echo before; \"$0\" convert csv \"$1\" - --curves 2; echo after", QOR_CLI_PATH,
         source},
        dir);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "before\n"
                          "curve,name,frequency_hz,level_db,phase_deg\n"
                          "2,Hoch\xC3\xB6ner,100,70.2,5\n"
                          "after\n");
}

TEST_F(ProcessingCli, JsonWithSplitWritesOneFilePerCurve) {
    const ProgramResult result =
        Run({"convert", "json", Source(), Path("Kurve"), "--split", "--ppo", "1"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // With --split, V1 and V2 are added to the name for curves 1 and 2, one JSON file each, and
    // each path goes on its own line of standard output.
    EXPECT_EQ(result.out, Path("KurveV1.json") + "\n" + Path("KurveV2.json") + "\n");
    // 125 Hz lies log2(1.25) octave above 100 Hz, on the way to 200 Hz; the phase turns by
    // 14.5 degrees across 180 on that way.
    const Json first = Json::parse(dir.Read("KurveV1.json"));
    const Json &points = first["curves"][0]["points"];
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0][0], 125.0);
    // The level runs linearly in octaves from 85.1 to 86 over the one octave from 100 to 200 Hz,
    // so it rises by 0.9 per octave.
    EXPECT_NEAR(points[0][1].get<double>(), 85.1 + 0.9 * std::log2(1.25), 1e-12);
    EXPECT_NEAR(points[0][2].get<double>(), 170.0 + 14.5 * std::log2(1.25), 1e-12);
    // Curve 2 holds a single point at 100 Hz, and with one point per octave its points array is
    // expected empty.
    EXPECT_EQ(Json::parse(dir.Read("KurveV2.json"))["curves"][0]["points"], Json::array());
    // The source's units line is kept in the headers as given.
    EXPECT_EQ(first["headers"]["UnitsText"], "Hz;dB;deg");
}

TEST_F(ProcessingCli, PlotOfProcessedCurvesToStandardOutput) {
    const ProgramResult result = Run({"plot", Source(), "-", "--curves", "2"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The plot coordinates are the values times 1000: 100 Hz gives 100000 and 70.2 dB gives 70200.
    // The scale corner 50000000,120000 stands for 50000 Hz and 120 dB at the same factor.
    EXPECT_EQ(result.out, "IN;\r\n"
                          "SC0,50000000,0,120000;\r\n"
                          "SP1;\r\n"
                          "PUPA0,0;ER50000000,120000;\r\n"
                          "PU;PA100000,70200;\r\n"
                          "PD;PA100000,70200;\r\n");
}

TEST_F(ProcessingCli, ReadFromStandardInput) {
    const ProgramResult result = Run({"read", "-", "--numbers"}, std::string(TwoCurves));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Index 1 is the second curve, its Latin-1 name turned to UTF-8 in the JSON.
    EXPECT_EQ(Json::parse(result.out)["curves"][1]["name"], "Hoch\xC3\xB6ner");
}

// Each of these is checked against the source itself: a curve number past its two curves, or a
// level offset on ohms. Each ends the run with exit code 2, a message naming the source file and
// nothing on standard output.
TEST_F(ProcessingCli, OptionsTheSourceCannotTakeAreUsageErrors) {
    const std::string source = Source();
    const std::string impedance = dir.Write("z.txt", Impedance);
    const struct {
        std::vector<std::string> args;
        std::string file;
        std::string message;
    } cases[] = {
        {{"convert", "csv", source, Path("out"), "--curves", "1,3"},
         source,
         "--curves: the source holds no curve 3.\n"},
        {{"convert", "json", impedance, Path("out"), "--offset", "1"},
         impedance,
         "--offset: the source holds impedance curves (its units name Ohm); a level offset "
         "applies to level curves only.\n"},
        {{"plot", impedance, Path("out"), "--offset", "1"},
         impedance,
         "--offset: the source holds impedance curves (its units name Ohm); a level offset "
         "applies to level curves only.\n"},
    };
    for (const auto &c : cases) {
        const ProgramResult result = Run(c.args);
        EXPECT_EQ(result.exitCode, 2) << c.args[1];
        EXPECT_EQ(result.err, "qorexport-cli: " + c.file + ": " + c.message);
        EXPECT_EQ(result.out, "");
    }
    // out.csv is the file the CSV case would have written, had --curves been taken.
    EXPECT_FALSE(std::filesystem::exists(Path("out.csv")));
}

TEST_F(ProcessingCli, BadOptionsAreUsageErrors) {
    const std::string source = Source();
    // Each row is appended to a convert call that works on its own: values out of range for
    // --smooth and --ppo, malformed curve lists, numbers that do not parse, and a range whose end
    // is below its start.
    const std::vector<std::vector<std::string>> cases = {
        {"--smooth", "5"},   {"--smooth", "x"},
        {"--ppo", "0"},      {"--ppo", "97"},
        {"--curves", "3-1"}, {"--curves", "0"},
        {"--curves", "1,"},  {"--from", "abc"},
        {"--from", "1.2.3"}, {"--from", "100", "--to", "50"},
    };
    for (const std::vector<std::string> &options : cases) {
        std::vector<std::string> args = {"convert", "laud-frd", source, Path("Kurve")};
        args.insert(args.end(), options.begin(), options.end());
        const ProgramResult result = Run(args);
        // Every row has at least two entries, so options[1] can be printed.
        EXPECT_EQ(result.exitCode, 2) << options[0] << " " << options[1];
        // Only the option's name is required in the message, not its wording.
        EXPECT_NE(result.err.find(options[0]), std::string::npos) << result.err;
    }
    // No case may leave the output file behind.
    EXPECT_FALSE(std::filesystem::exists(Path("Kurve.frd")));
}

TEST_F(ProcessingCli, StandardStreamsWhereTheyCannotServeAreUsageErrors) {
    const std::string source = Source();
    // "-" as the output with --split, "-" as the source with --out-dir, and "-" as the out-dir
    // itself.
    const std::vector<std::vector<std::string>> cases = {
        {"convert", "csv", source, "-", "--split"},
        {"convert", "csv", "-", source, "--out-dir", Path("d")},
        {"convert", "csv", source, "--out-dir", "-"},
    };
    for (const std::vector<std::string> &args : cases) {
        const ProgramResult result = Run(args);
        EXPECT_EQ(result.exitCode, 2) << testing::PrintToString(args);
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(ProcessingCli, FrequenciesThatDoNotRiseEndTheConversionInTheChosenLanguage) {
    // The frequency falls from 100 to 50 Hz. The message quotes the line where it falls.
    const std::string source = Source("//VAL01 a\r\n100;1\r\nx\r\n50;2\r\n");
    const ProgramResult result =
        Run({"convert", "clio-spl", source, Path("Kurve"), "--smooth", "3", "--lang", "en"});
    // Exit code 1 marks a failure in the data, where the usage errors above give 2.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "qorexport-cli: " + source +
                              ": Smoothing and points per octave need frequencies that rise "
                              "along each curve. Data line 3: '50;2'\n");
    // Kurve.txt is the clio-spl output, and none of it may be left after the failure.
    EXPECT_FALSE(std::filesystem::exists(Path("Kurve.txt")));
}

TEST_F(ProcessingCli, BatchGoesOnAfterASourceThatCannotTakeTheOptions) {
    const std::string one = dir.Write("one.txt", "//VAL01 a\r\n100;1\r\n");
    const std::string two = dir.Write("two.txt", TwoCurves);
    const ProgramResult result =
        Run({"convert", "csv", one, two, "--out-dir", Path("out"), "--curves", "2"});
    // The run still ends with 2 for the refused source, although the other file was written.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "qorexport-cli: " + one + ": --curves: the source holds no curve 2.\n");
    EXPECT_EQ(result.out, Path("out/two.csv") + "\n");
}

// The impedance source's units name Ohm: whatever the format, the ohms are averaged as ohms
// (as a level in dB, the 40 Ohm peak would come out near 35.9), and a level offset is refused.
constexpr std::string_view ImpedancePeak = "//DATA\r\n"
                                           "Hz;Ohm;deg\r\n"
                                           "//VAL01 Z\r\n"
                                           "500;6;10\r\n"
                                           "x\r\n"
                                           "707.10678;10;20\r\n"
                                           "x\r\n"
                                           "1000;40;30\r\n"
                                           "x\r\n"
                                           "1414.2136;10;40\r\n";

// The number after the one that reads 1000 on some line of a format's output.
std::optional<double> ValueAt1000(const std::string &output) {
    // Splits on spaces, tabs, commas, semicolons, brackets and line ends, so fixed-width text, CSV
    // and JSON arrays all give the same tokens. The appended "\n" closes the last token.
    std::vector<std::string> tokens;
    std::string token;
    for (const char c : output + "\n") {
        if (std::string_view(" \t,;[]\r\n").find(c) == std::string_view::npos) {
            token += c;
        } else if (!token.empty()) {
            tokens.push_back(std::exchange(token, {}));
        }
    }
    // strtod reads a word that is not a number as 0, so only a true 1000 matches, and the first
    // match wins. "1000.0000 35.0000" gives 35.
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
        if (std::strtod(tokens[i].c_str(), nullptr) == 1000.0)
            return std::strtod(tokens[i + 1].c_str(), nullptr);
    return std::nullopt;
}

TEST_F(ProcessingCli, ImpedanceSourceGivesTheSameOhmsThroughEveryFormat) {
    const std::string source = Source(ImpedancePeak);
    // The window of 1/6 octave either side of 1000 Hz reaches 30 Ohm on the way to either
    // neighbour: the mean of 30 and 40.
    const double peak = 35.0;
    // Both level and impedance formats are listed; the value at 1000 Hz must come out near 35 Ohm
    // in each of them.
    for (const char *format : {"laud-frd", "laud-zma", "mlssa-fmp", "imp-frd", "imp-zma", "imp-zfr",
                               "clio-spl", "clio-imp", "csv", "json"}) {
        const ProgramResult result = Run({"convert", format, source, "-", "--smooth", "3"});
        EXPECT_EQ(result.exitCode, 0) << format << result.err;
        const std::optional<double> value = ValueAt1000(result.out);
        ASSERT_TRUE(value) << format << result.out;
        EXPECT_NEAR(*value, peak, 0.05) << format;
        // The same source with --offset must be refused in every format, whatever kind of data the
        // format is built for.
        const ProgramResult offset = Run({"convert", format, source, Path("o"), "--offset", "3"});
        EXPECT_EQ(offset.exitCode, 2) << format;
        EXPECT_NE(offset.err.find("--offset: the source holds impedance curves"), std::string::npos)
            << offset.err;
    }
    // Without processing, the CSV header names the column for ohms rather than for decibels.
    EXPECT_NE(Run({"convert", "csv", source, "-"}).out.find(",impedance_ohm,"), std::string::npos);
}

TEST_F(ProcessingCli, LevelOffsetIsAcceptedForLevelDataWhateverTheFormat) {
    const ProgramResult result =
        Run({"convert", "laud-zma", Source(), "-", "--curves", "2", "--offset", "1"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "   100.0000       71.2000        5.0000\r\n");
}

// Without units that name Ohm or dB, the data takes the format's kind.
TEST_F(ProcessingCli, DataWithoutUnitsTakesTheFormatsKind) {
    const std::string source = Source("//VAL01 a\r\n100;6\r\n");
    // With no units line, laud-zma takes the value 6 as ohms and refuses the offset, while
    // laud-frd takes it as a level and accepts it.
    EXPECT_EQ(Run({"convert", "laud-zma", source, "-", "--offset", "1"}).exitCode, 2);
    EXPECT_EQ(Run({"convert", "laud-frd", source, "-", "--offset", "1"}).exitCode, 0);
}

TEST_F(ProcessingCli, RangeThatLeavesNoPointIsAnErrorAndWritesNothing) {
    const std::string source = Source();
    // The source's frequencies stop at 200 Hz, so the range 250 to 260 Hz holds no point. This
    // exits 1 with nothing on standard output and no file.
    const ProgramResult result = Run(
        {"convert", "csv", source, Path("out"), "--from", "250", "--to", "260", "--lang", "en"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "qorexport-cli: " + source +
                              ": The processing leaves no point: range 250 Hz to 260 Hz.\n");
    EXPECT_EQ(result.out, "");
    EXPECT_FALSE(std::filesystem::exists(Path("out.csv")));
}

TEST_F(ProcessingCli, PointsAtZeroHertzAreLeftOutWithOneWarning) {
    // Points at 0 and -1 Hz are the two left out, and only 1.5 and 3 Hz remain. With every level
    // at 80, smoothing keeps 80.
    const std::string source = Source("//DATA\r\nHz;dB\r\n//VAL01 FFT\r\n0;80\r\nx\r\n"
                                      "1.5;80\r\nx\r\n3;80\r\nx\r\n-1;80\r\n");
    const ProgramResult english =
        Run({"convert", "csv", source, "-", "--smooth", "3", "--lang", "en"});
    EXPECT_EQ(english.exitCode, 0) << english.err;
    EXPECT_EQ(english.err, "qorexport-cli: " + source +
                               ": warning: points at 0 Hz or below, which a logarithmic frequency "
                               "axis cannot hold, left out of smoothing and points per octave: "
                               "2\n");
    // The source has no phase column, so the phase field stays empty.
    EXPECT_EQ(english.out, "curve,name,frequency_hz,level_db,phase_deg\n"
                           "1,FFT,1.5,80,\n"
                           "1,FFT,3,80,\n");
    // --ppo alone leads to the same warning with the same count, here in German.
    const ProgramResult german = Run({"convert", "csv", source, "-", "--ppo", "3", "--lang", "de"});
    EXPECT_EQ(german.err, "qorexport-cli: " + source +
                              ": Warnung: Punkte bei 0 Hz oder darunter, die eine logarithmische "
                              "Frequenzachse nicht fasst, von Gl\xC3\xA4ttung und Punkten pro "
                              "Oktave ausgelassen: 2\n");
}

} // namespace
