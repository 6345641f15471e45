// The steps from a measurement to a crossover design on the command line: --min-phase, merge
// and ts.
#include "common/RunProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <complex>
#include <filesystem>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;
using qortest::ProgramResult;

// Writes the shortest text that reads back as the same double, with a point whatever the locale;
// 40.0 gives "40". 32 bytes hold any such text.
std::string Text(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// NEAR flat at 80 dB and 30 degrees, FAR flat at 85 dB and -100 degrees: merged at 400 Hz, NEAR
// is shifted by 5 dB and turned by -130 degrees.
// From the first curve line on, every other line is a data line.
constexpr std::string_view Near = "//DATA\r\nHz;dB;deg\r\n//VAL01 Nah\r\n"
                                  "100;80;30\r\nx\r\n200;80;30\r\nx\r\n300;80;30\r\nx\r\n"
                                  "400;80;30\r\nx\r\n800;80;30\r\n";
// NEAR covers 100 to 800 Hz and FAR 200 to 1600 Hz, so 400 Hz lies within both. Turning NEAR to
// FAR's level gives 80 + 5 = 85 dB and 30 - 130 = -100 degrees.
constexpr std::string_view Far = "//DATA\r\nHz;dB;deg\r\n//VAL01 Fern\r\n"
                                 "200;85;-100\r\nx\r\n400;85;-100\r\nx\r\n800;85;-100\r\nx\r\n"
                                 "1600;85;-100\r\n";
// Two level curves in one source, for the case where the curve to merge must be named.
constexpr std::string_view TwoCurves = "//DATA\r\nHz;dB\r\n//VAL01 A\r\n100;80\r\nx\r\n"
                                       "1000;80\r\n//VAL02 B\r\n100;80\r\nx\r\n1000;80\r\n";
// The units line names Ohm, which marks the curves as impedance.
constexpr std::string_view Impedance = "//DATA\r\nHz;Ohm\r\n//VAL01 Bass\r\n20;6\r\nx\r\n"
                                       "40;9\r\n";

// The driver that DriverImpedance models, in ohms and hertz; ts should recover these values from
// the curve.
constexpr double Re = 6.0;
constexpr double Fs = 40.0;
constexpr double Qms = 5.0;
constexpr double Qes = 0.5;

// The driver's impedance at 1/24 octave from 10 Hz to 10 kHz, as an export file.
std::string DriverImpedance() {
    std::string file = "//DATA\r\nHz;Ohm\r\n//VAL01 Tieft\xF6ner\r\n";
    // k runs from 0 to 240: 241 points at 10 * 2^(k/24) Hz, so k = 120 gives 320 Hz and k = 240
    // gives 10240 Hz. k = 48 lands on exactly 40 Hz.
    for (int k = 0; k <= 24 * 10; ++k) {
        const double f = 10.0 * std::exp2(k / 24.0);
        // At f = Fs the imaginary part is 0 and |z| = 6 + 6 * 5 / 0.5 = 66 ohms, the peak. Away
        // from Fs, |z| falls back towards Re.
        const std::complex<double> z =
            Re + Re * (Qms / Qes) / (1.0 + std::complex<double>(0.0, Qms * (f / Fs - Fs / f)));
        // Only the magnitude is written; each data line is followed by an "x" line, since from the
        // first curve line on every other line is data.
        file += Text(f) + ";" + Text(std::abs(z)) + "\r\nx\r\n";
    }
    return file;
}

class CrossoverCli : public testing::Test {
  protected:
    ProgramResult Run(const std::vector<std::string> &args) {
        return qortest::RunProgram(QOR_CLI_PATH, args, dir);
    }
    std::string Path(std::string_view name) const { return dir.PathOf(name); }

    qortest::TempDir dir;
};

// A source without phases gets them; a flat level has a minimum phase of 0.
TEST_F(CrossoverCli, MinimumPhaseOfAFlatLevelIsZeroAndInvertTurnsIt) {
    // The 0 Hz point cannot sit on a logarithmic axis, and the last value "80,0" has a decimal
    // comma.
    const std::string source = dir.Write("flat.txt", "//DATA\r\nHz;dB\r\n//VAL01 Flach\r\n"
                                                     "0;80\r\nx\r\n100;80\r\nx\r\n1000;80,0\r\n");
    const std::string header = "curve,name,frequency_hz,level_db,phase_deg\n";
    // With "-" as its output, csv is written to standard output. The 0 Hz point is counted in the
    // warning and is missing from the rows.
    const ProgramResult plain = Run({"convert", "csv", source, "-", "--min-phase"});
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(plain.err, "qorexport-cli: " + source +
                             ": warning: points at 0 Hz or below, which a logarithmic frequency "
                             "axis cannot hold, left out of smoothing, points per octave and "
                             "minimum phase: 1\n");
    EXPECT_EQ(plain.out, header + "1,Flach,100,80,0\n1,Flach,1000,80,0\n");
    // --invert adds 180 degrees, so the flat curve's 0 becomes 180; --lang de turns the warning
    // into German.
    const ProgramResult inverted =
        Run({"convert", "csv", source, "-", "--min-phase", "--invert", "--lang", "de"});
    EXPECT_EQ(inverted.out, header + "1,Flach,100,80,180\n1,Flach,1000,80,180\n");
    EXPECT_EQ(inverted.err, "qorexport-cli: " + source +
                                ": Warnung: Punkte bei 0 Hz oder darunter, die eine "
                                "logarithmische Frequenzachse nicht fasst, von Gl\xC3\xA4ttung, "
                                "Punkten pro Oktave und Minimalphase ausgelassen: 1\n");
}

// The merged curve has each frequency of either curve once, 100 to 1600 Hz, all at FAR's 85 dB and
// -100 degrees.
TEST_F(CrossoverCli, MergeJoinsNearBelowAndFarAbove) {
    const std::string nearFile = dir.Write("near.txt", Near);
    const std::string farFile = dir.Write("far.txt", Far);
    const ProgramResult result = Run({"merge", "csv", nearFile, farFile, "-", "--at", "400"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "curve,name,frequency_hz,level_db,phase_deg\n"
                          "1,merged at 400 Hz,100,85,-100\n"
                          "1,merged at 400 Hz,200,85,-100\n"
                          "1,merged at 400 Hz,300,85,-100\n"
                          "1,merged at 400 Hz,400,85,-100\n"
                          "1,merged at 400 Hz,800,85,-100\n"
                          "1,merged at 400 Hz,1600,85,-100\n");
    // "--at 400,0" is read with a decimal comma, and with "--to 300" the rows end at 300 Hz.
    const ProgramResult file = Run(
        {"merge", "laud-frd", nearFile, farFile, Path("merged"), "--at", "400,0", "--to", "300"});
    EXPECT_EQ(file.exitCode, 0) << file.err;
    EXPECT_EQ(file.out, Path("merged.frd") + "\n");
    EXPECT_EQ(dir.Read("merged.frd"), "   100.0000       85.0000     -100.0000\r\n"
                                      "   200.0000       85.0000     -100.0000\r\n"
                                      "   300.0000       85.0000     -100.0000\r\n");
}

TEST_F(CrossoverCli, BaffleWidthLowersNearsLowEndBySixDecibels) {
    // 23 points at 2^k Hz for k = -12 to 10, 1/4096 Hz up to 1024 Hz, all at 0 dB.
    std::string nearBytes = "//DATA\r\nHz;dB\r\n//VAL01 Nah\r\n";
    for (int k = -12; k <= 10; ++k)
        nearBytes += Text(std::exp2(k)) + ";0\r\nx\r\n";
    const std::string nearFile = dir.Write("near.txt", nearBytes);
    const std::string farFile = dir.Write("far.txt", "//DATA\r\nHz;dB\r\n//VAL01 Fern\r\n"
                                                     "100;0\r\nx\r\n1000;0\r\n");
    // f3 = 115 / 9.2 = 12.5 Hz.
    const ProgramResult result =
        Run({"merge", "csv", nearFile, farFile, "-", "--at", "400", "--baffle-width", "9.2"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::istringstream lines(result.out);
    std::string line;
    // Skips the CSV header.
    std::getline(lines, line);
    std::vector<std::pair<double, double>> points;
    // Takes frequency and level from each row; the phase is not read, and the name "merged at 400
    // Hz" holds no comma.
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string curve, name, f, level;
        std::getline(fields, curve, ',');
        std::getline(fields, name, ',');
        std::getline(fields, f, ',');
        std::getline(fields, level, ',');
        points.emplace_back(std::stod(f), std::stod(level));
    }
    ASSERT_GT(points.size(), 12u);
    // The first point, 2^-12 Hz, lies far below 12.5 Hz, where the level has fallen by close to 6
    // dB.
    EXPECT_NEAR(points.front().second, -6.02, 0.1);
    // points[20] is k = -12 + 20 = 8, so 256 Hz, far above 12.5 Hz: the level is unchanged.
    EXPECT_NEAR(points[20].second, 0.0, 0.1); // 256 Hz
}

// Every case exits with 2 and writes nothing to standard output. Errors in the arguments end with
// the help hint; errors found in a source name that file instead and give no hint.
TEST_F(CrossoverCli, MergeUsageErrors) {
    const std::string nearFile = dir.Write("near.txt", Near);
    const std::string farFile = dir.Write("far.txt", Far);
    const std::string two = dir.Write("two.txt", TwoCurves);
    const std::string impedance = dir.Write("z.txt", Impedance);
    const std::string tryHelp = "Try 'qorexport-cli merge --help'.\n";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"merge", "csv", nearFile, farFile, Path("out")},
         "qorexport-cli: merge: --at is required\n" + tryHelp},
        {{"merge", "csv", nearFile, farFile, Path("out"), "--at", "abc"},
         "qorexport-cli: merge: --at: 'abc' is no number above 0\n" + tryHelp},
        {{"merge", "csv", nearFile, farFile, Path("out"), "--at", "400", "--baffle-width", "0"},
         "qorexport-cli: merge: --baffle-width: '0' is no number above 0\n" + tryHelp},
        {{"merge", "csv", nearFile, farFile, Path("out"), "--at", "400", "--near-curve", "0"},
         "qorexport-cli: merge: --near-curve: '0' is no curve number (1, 2, ...)\n" + tryHelp},
        {{"merge", "csv", "-", "-", Path("out"), "--at", "400"},
         "qorexport-cli: merge: NEAR and FAR cannot both be standard input (-)\n" + tryHelp},
        {{"merge", "csv", impedance, farFile, Path("out"), "--at", "400"},
         "qorexport-cli: " + impedance +
             ": the source holds impedance curves (its units name Ohm); merge takes level "
             "curves.\n"},
        {{"merge", "csv", nearFile, two, Path("out"), "--at", "400"},
         "qorexport-cli: " + two + ": the source holds 2 curves; name one with --far-curve.\n"},
        {{"merge", "csv", nearFile, two, Path("out"), "--at", "400", "--far-curve", "3"},
         "qorexport-cli: " + two + ": --far-curve: the source holds no curve 3.\n"},
        {{"merge", "csv", nearFile, farFile, Path("out"), "--at", "400", "--min-phase", "--offset",
          "1", "--curves", "2"},
         "qorexport-cli: " + nearFile + ": --curves: the source holds no curve 2.\n"},
    };
    for (const auto &c : cases) {
        const ProgramResult result = Run(c.args);
        EXPECT_EQ(result.exitCode, 2) << c.err;
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
    }
    // Out gets no extension here; none of the cases may leave out.csv.
    EXPECT_FALSE(std::filesystem::exists(Path("out.csv")));
}

// At 100 Hz, NEAR has a point but FAR, which starts at 200 Hz, has none, so the run fails with
// exit code 1. Then each source given as the output must fail, with both sources unchanged byte
// for byte.
TEST_F(CrossoverCli, MergeFailuresWriteNothing) {
    const std::string nearFile = dir.Write("near.txt", Near);
    const std::string farFile = dir.Write("far.txt", Far);
    const ProgramResult outside =
        Run({"merge", "csv", nearFile, farFile, Path("out"), "--at", "100", "--lang", "en"});
    EXPECT_EQ(outside.exitCode, 1);
    EXPECT_EQ(outside.err, "qorexport-cli: " + nearFile +
                               ": The crossover frequency does not lie within both curves.\n");
    for (const std::string &source : {nearFile, farFile}) {
        const ProgramResult over =
            Run({"merge", "laud-frd", nearFile, farFile, source, "--at", "400"});
        EXPECT_EQ(over.exitCode, 1);
        EXPECT_NE(over.err, "");
    }
    EXPECT_EQ(dir.Read("near.txt"), Near);
    EXPECT_EQ(dir.Read("far.txt"), Far);
    EXPECT_FALSE(std::filesystem::exists(Path("out.csv")));
}

// Minimum phase of an impedance source is refused as a usage error, with exit code 2.
TEST_F(CrossoverCli, MinimumPhaseOfImpedanceIsAUsageError) {
    const std::string impedance = dir.Write("z.txt", Impedance);
    const ProgramResult result = Run({"convert", "csv", impedance, Path("out"), "--min-phase"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "qorexport-cli: " + impedance +
                              ": --min-phase: the source holds impedance curves (its units name "
                              "Ohm); minimum phase applies to level curves only.\n");
}

// With --re 6 given, re_estimated is false. fs must lie within 0.5 % and Qms and Qes within 2 % of
// the model's values.
TEST_F(CrossoverCli, ThieleSmallAsJson) {
    const std::string source = dir.Write("driver.txt", DriverImpedance());
    const ProgramResult result = Run({"ts", source, "--re", "6", "--json"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const Json json = Json::parse(result.out);
    ASSERT_EQ(json["curves"].size(), 1u);
    const Json &curve = json["curves"][0];
    std::set<std::string> keys;
    // The keys are gathered into a set so that an extra or a missing key also fails the
    // comparison.
    for (const auto &[key, value] : curve.items())
        keys.insert(key);
    EXPECT_EQ(keys,
              (std::set<std::string>{"curve", "name", "re_ohm", "re_estimated", "fs_hz", "zmax_ohm",
                                     "r0", "f1_hz", "f2_hz", "qms", "qes", "qts"}));
    EXPECT_EQ(curve["curve"], 1);
    EXPECT_EQ(curve["name"], "Tieft\xC3\xB6ner");
    EXPECT_EQ(curve["re_ohm"], 6.0);
    EXPECT_EQ(curve["re_estimated"], false);
    EXPECT_NEAR(curve["fs_hz"].get<double>(), Fs, Fs * 0.005);
    EXPECT_NEAR(curve["qms"].get<double>(), Qms, Qms * 0.02);
    EXPECT_NEAR(curve["qes"].get<double>(), Qes, Qes * 0.02);
}

// Without --re, Re is estimated as 6.9 ohm, not the model's 6. Zmax starts with 6, as the 66-ohm
// peak does, and r0 with 9, as 66 / 6.9 ≈ 9.6 does. The table has exactly these ten lines.
TEST_F(CrossoverCli, ThieleSmallTableWithUnits) {
    const std::string source = dir.Write("driver.txt", DriverImpedance());
    const ProgramResult result = Run({"ts", source, "--curve", "1"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::istringstream lines(result.out);
    std::string line;
    const char *const starts[] = {"Curve 1: Tieft\xC3\xB6ner",
                                  "  Re    6.9",
                                  "  fs    40.",
                                  "  Zmax  6",
                                  "  r0    9",
                                  "  f1    ",
                                  "  f2    ",
                                  "  Qms   ",
                                  "  Qes   ",
                                  "  Qts   "};
    for (const char *start : starts) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_TRUE(line.starts_with(start)) << line;
    }
    EXPECT_FALSE(std::getline(lines, line));
    // " Ohm (estimated)" marks Re as estimated, since no --re was given.
    EXPECT_NE(result.out.find(" Ohm (estimated)\n"), std::string::npos);
    EXPECT_NE(result.out.find(" Hz\n"), std::string::npos);
}

// A level source, a curve the source lacks and a negative --re are each a usage error; only the
// --re case is an argument error with the help hint.
TEST_F(CrossoverCli, ThieleSmallUsageErrors) {
    const std::string level = dir.Write("level.txt", TwoCurves);
    const std::string impedance = dir.Write("z.txt", DriverImpedance());
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"ts", level},
         "qorexport-cli: " + level +
             ": the source holds level curves (its units do not name Ohm); ts reads impedance "
             "curves.\n"},
        {{"ts", impedance, "--curve", "2"},
         "qorexport-cli: " + impedance + ": --curve: the source holds no curve 2.\n"},
        {{"ts", impedance, "--re", "-1"},
         "qorexport-cli: ts: --re: '-1' is no number above 0\nTry 'qorexport-cli ts --help'.\n"},
    };
    for (const auto &c : cases) {
        const ProgramResult result = Run(c.args);
        EXPECT_EQ(result.exitCode, 2) << c.err;
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
    }
}

} // namespace
