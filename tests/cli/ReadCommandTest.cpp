/*
 * Runs the command-line program's read command as a child process on files written into a per-test
 * temporary directory, then checks its exit code, standard output and standard error. The standard
 * output is parsed as nlohmann's ordered_json, so comparing it with an expected object also checks
 * the order of its keys. A successful read exits 0. A failing file or a broken number under
 * --numbers exits 1, and a usage error exits 2. Each warning goes to standard error and also into
 * the output's "warnings" array.
 */
#include "common/RunProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using qortest::ProgramResult;

// These warning texts are expected twice: on standard error after the program name, path and
// "warning: ", and bare in the JSON "warnings" array; TakenAsData is completed by a leading "line
// N".
const std::string CutShort =
    "only the first 32700 lines of the raw list were read; the rest of the file was not read";
const std::string NoCurveLine =
    "no curve line (one beginning with \"//VAL\") was found; the file holds no data";
const std::string TakenAsData =
    " begins with \"//VAL\" but was taken as a data line; it started no curve";

// Each test gets a fresh TempDir, and Run hands it to RunProgram together with the arguments, so
// the paths returned by dir.Write and dir.PathOf point into it.
class ReadCommand : public testing::Test {
  protected:
    ProgramResult Run(const std::vector<std::string> &args) {
        return qortest::RunProgram(QOR_CLI_PATH, args, dir);
    }

    qortest::TempDir dir;
};

TEST_F(ReadCommand, PrintsListsHeadersAndIndicesAsUtf8Json) {
    // The file mixes high bytes with CRLF line ends; the expected "raw" holds each line without
    // its CRLF and with its high bytes converted to UTF-8, and "data" starts with "V1" for the
    // curve followed by its data line.
    const std::string source = dir.Write("source.txt", "Ger\xE4t \x80\x81\r\n"
                                                       "//HEADLINE1\r\n"
                                                       "Messung M\xFCller\r\n"
                                                       "//DATA\r\n"
                                                       "Hz;dB\r\n"
                                                       "//VAL01 Bass\r\n"
                                                       "20;85,1\r\n");
    const ProgramResult result = Run({"read", source});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    ASSERT_FALSE(result.out.empty());
    EXPECT_EQ(result.out.back(), '\n');
    // Raw holds six lines, indices 0 to 5, and the curve line "//VAL01 Bass" is the sixth, hence
    // lineIndex 5; data holds two entries, hence lastDataIndex 1. The header texts come from the
    // line after "//HEADLINE1" and the line after "//DATA", and CurveName is the text after
    // "//VAL01 ".
    const Json expected = {
        {"raw",
         {"Ger\xC3\xA4t \xE2\x82\xAC\xC2\x81", "//HEADLINE1", "Messung M\xC3\xBCller", "//DATA",
          "Hz;dB", "//VAL01 Bass"}},
        {"data", {"V1", "20;85,1"}},
        {"headers",
         {{"ParametersText", ""},
          {"HeadlineText", "Messung M\xC3\xBCller"},
          {"DateText", ""},
          {"TypeText", ""},
          {"InputText", ""},
          {"OutputText", ""},
          {"UnitsText", "Hz;dB"},
          {"CurveName", "Bass"}}},
        {"lineIndex", 5},
        {"lastDataIndex", 1},
        {"truncated", false},
        {"warnings", Json::array()},
    };
    EXPECT_EQ(Json::parse(result.out), expected) << result.out;
}

TEST_F(ReadCommand, NumbersAddTheCurvesAsTheJsonFormatWritesThem) {
    // Both curves take the unit "Ohm", the second field of the line after "//DATA". The comma in
    // "6,25" reads as a decimal point, the non-numeric line "x" yields no point, and a point keeps
    // every field of its line, so the first point has three values.
    const std::string source = dir.Write("source.txt", "//DATA\r\n"
                                                       "Hz;Ohm\r\n"
                                                       "//VAL01 Bass\r\n"
                                                       "20;6,25;-12.5\r\n"
                                                       "x\r\n"
                                                       "1000.125;8.123456789012345\r\n"
                                                       "//VAL02 Hocht\xF6ner\r\n"
                                                       "20;9\r\n");
    const ProgramResult result = Run({"read", source, "--numbers"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    const Json expected = {
        {{"number", 1},
         {"name", "Bass"},
         {"unit", "Ohm"},
         {"points", {{20.0, 6.25, -12.5}, {1000.125, 8.123456789012345}}}},
        {{"number", 2}, {"name", "Hocht\xC3\xB6ner"}, {"unit", "Ohm"}, {"points", {{20.0, 9.0}}}},
    };
    const Json output = Json::parse(result.out);
    EXPECT_EQ(output["curves"], expected) << result.out;
    // Without --numbers the key "curves" is absent altogether, not merely empty.
    EXPECT_FALSE(Json::parse(Run({"read", source}).out).contains("curves"));
}

TEST_F(ReadCommand, NumbersFailOnABrokenNumberAsTheExportsDo) {
    // "8.5.3" holds two decimal points. With --numbers the read fails with exit 1, prints nothing
    // on stdout, and gives the German error chosen by --lang de, naming the source path.
    const std::string source = dir.Write("bad.txt", "//VAL01 a\r\n21.0;8.5.3\r\n");
    const ProgramResult result = Run({"read", "--numbers", source, "--lang", "de"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "qorexport-cli: " + source + ": '8.5.3' ist kein g\xC3\xBCltiger Gleitkommawert.\n");
    EXPECT_EQ(result.out, "");
}

// The output is laid out byte for byte as nlohmann::json's dump with an indent of 2 lays it out,
// escapes included: control bytes, quotes and backslashes escaped, byte 127 and the code page's
// high bytes (as UTF-8) as they stand.
TEST_F(ReadCommand, OutputIsLaidOutAsAJsonDumpWithIndent2) {
    using namespace std::string_literals;
    // The std::string_literals suffix keeps the embedded NUL byte and the "z" after it; built from
    // a plain character pointer, the string would end at the NUL.
    const std::string firstLine = "a \"quoted\" back\\slash/\ttab\x01\x1F\x7F\b\f\x0B\0z"s;
    const std::string source = dir.Write("source.txt", firstLine + "\r\n\xE4\x80\x81\x8D\xFF\r\n"
                                                                   "//VAL01 \"x\"\r\n1;2\r\n");
    const ProgramResult result = Run({"read", source});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Json output = Json::parse(result.out);
    // Comparing the output with a re-dump of its own parse checks the exact layout and the final
    // newline, not only the content.
    EXPECT_EQ(result.out, output.dump(2) + "\n");
    EXPECT_EQ(output["raw"][0], firstLine);
    EXPECT_EQ(output["raw"][1], "\xC3\xA4\xE2\x82\xAC\xC2\x81\xC2\x8D\xC3\xBF");
    EXPECT_EQ(output["headers"]["CurveName"], "\"x\"");
}

// The output goes out in blocks: texts of every length around a block's end, one far longer than
// a block, and bytes that go out escaped or as two bytes of UTF-8 at every offset in them are
// laid out and converted as everywhere else.
TEST_F(ReadCommand, TextsAcrossOutputBlocksStayWhole) {
    // The arrays pair each source byte with the bytes expected for it in the output: three
    // characters that JSON escapes, a control byte, and a high byte that becomes two bytes of
    // UTF-8.
    const std::string cp1252[] = {"\"", "\\", "\t", std::string(1, '\x01'), "\xE4"};
    const std::string utf8[] = {"\"", "\\", "\t", std::string(1, '\x01'), "\xC3\xA4"};
    std::string bytes;
    Json raw = Json::array();
    for (std::size_t line = 0; line < 3000; ++line) {
        const std::size_t length = line == 1500 ? 200000 : line % 97;
        std::string source, expected;
        for (std::size_t at = 0; at < length; ++at) {
            const std::size_t pick = (at * 7 + line) % 61;
            const std::string letter(1, static_cast<char>('b' + at % 20));
            source += pick < 5 ? cp1252[pick] : letter;
            expected += pick < 5 ? utf8[pick] : letter;
        }
        bytes += source + "\r\n";
        raw.push_back(expected);
    }
    const ProgramResult result = Run({"read", dir.Write("source.txt", bytes)});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Json output = Json::parse(result.out);
    EXPECT_EQ(result.out, output.dump(2) + "\n");
    EXPECT_EQ(output["raw"], raw);
}

TEST_F(ReadCommand, EmptyFileHasNoLineIndex) {
    // Even with nothing read, the output still keeps the indent-2 dump layout: lineIndex is null,
    // lastDataIndex is -1 and raw is empty.
    const ProgramResult result = Run({"read", dir.Write("empty.txt", "")});
    EXPECT_EQ(result.exitCode, 0);
    const Json output = Json::parse(result.out);
    EXPECT_EQ(result.out, output.dump(2) + "\n");
    EXPECT_TRUE(output["lineIndex"].is_null());
    EXPECT_EQ(output["lastDataIndex"], -1);
    EXPECT_EQ(output["raw"], Json::array());
}

TEST_F(ReadCommand, ReadCutShortWarnsOnStderr) {
    std::string bytes;
    // The loop writes 32701 lines, one more than the reader takes, so raw holds exactly 32700 and
    // truncated is true. No line begins with "//VAL", so the no-curve warning follows the
    // cut-short one, in that order on stderr and in the array.
    for (int line = 0; line <= 32700; ++line)
        bytes += "line\r\n";
    const ProgramResult result = Run({"read", dir.Write("long.txt", bytes)});
    EXPECT_EQ(result.exitCode, 0);
    const Json output = Json::parse(result.out);
    EXPECT_EQ(output["truncated"], true);
    EXPECT_EQ(output["raw"].size(), 32700u);
    const std::string warning = "qorexport-cli: " + dir.PathOf("long.txt") + ": warning: ";
    EXPECT_EQ(result.err, warning + CutShort + "\n" + warning + NoCurveLine + "\n");
    EXPECT_EQ(output["warnings"], Json({CutShort, NoCurveLine}));
}

// What a read does not take as a curve is said: a file without any curve line, and a line that
// begins with "//VAL" but falls on the second line of a pass, which the reader takes as data.
TEST_F(ReadCommand, WarnsAboutWhatWasNotReadAsACurve) {
    const struct {
        std::string bytes;
        std::vector<std::string> warnings;
    } cases[] = {
        {"//DATA\r\nHz;dB\r\n", {NoCurveLine}},
        {"//VAL01 A\r\n//VAL02 B\r\nx\r\n//VAL03 C\r\n",
         {"line 2" + TakenAsData, "line 4" + TakenAsData}},
    };
    for (const auto &c : cases) {
        const std::string source = dir.Write("source.txt", c.bytes);
        const ProgramResult result = Run({"read", source});
        EXPECT_EQ(result.exitCode, 0);
        std::string lines;
        for (const std::string &warning : c.warnings)
            lines += "qorexport-cli: " + source + ": warning: " + warning + "\n";
        EXPECT_EQ(result.err, lines);
        EXPECT_EQ(Json::parse(result.out)["warnings"], Json(c.warnings));
    }
}

TEST_F(ReadCommand, IoErrorsPrintTheErrorBoxTextAndExit1) {
    // The paths name a file that does not exist, the temporary directory itself (PathOf with an
    // empty name) and a 300-character name; each must exit 1 with the German message and an empty
    // stdout.
    const std::vector<std::pair<std::string, std::string>> cases{
        {dir.PathOf("missing.txt"), "Datei nicht gefunden.\n"},
        {dir.PathOf(""), "Ist ein Verzeichnis, keine Datei.\n"},
        {dir.PathOf(std::string(300, 'n')), "Ung\xC3\xBCltiger Dateiname.\n"},
    };
    for (const auto &[source, message] : cases) {
        const ProgramResult result = Run({"read", source, "--lang", "de"});
        EXPECT_EQ(result.exitCode, 1) << source;
        EXPECT_EQ(result.err, "qorexport-cli: " + source + ": " + message) << source;
        EXPECT_EQ(result.out, "") << source;
    }
}

TEST_F(ReadCommand, BadUsageExits2) {
    // No arguments, read without a source, two sources, an unknown command and an unknown option
    // are each usage errors.
    const std::vector<std::vector<std::string>> cases{
        {}, {"read"}, {"read", "a.txt", "b.txt"}, {"nosuch"}, {"read", "--nosuch", "a.txt"}};
    for (const auto &args : cases)
        EXPECT_EQ(Run(args).exitCode, 2) << testing::PrintToString(args);
}

} // namespace
