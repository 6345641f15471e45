/*
 * Checks the numeric exports of curve data. CsvText and JsonText render the curves built by
 * NumericCurvesOf, and WriteNumericExport writes them to one file or to one file per curve. Each
 * test gets a fresh SourceContents with two curve names, a units text and a headline, plus its own
 * scratch directory. A "V" marker's number picks the name at that position in CurveNames, so V1 is
 * "Woofer", while V7, past the list, gets an empty name. A repeated label and a broken number are
 * expected as thrown errors, with the files left as each test states.
 */
#include "core/formats/NumericExport.h"
#include "core/Errors.h"
#include "core/processing/CurveProcessing.h"

#include "common/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

namespace qor {
namespace {

using Json = nlohmann::json;

// Two marked curves. The first has one point without a phase, and the empty line ends up in no row
// of any output.
const TextList TwoCurves{"V1", "20;85,10;-12.5", "1000.5;90.25", "", "V2", "20;70.2;5"};

class NumericExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The second name holds a comma and quotes, so the CSV must quote the field and double
        // each inner quote.
        store->CurveNames = {"Woofer", "Tweet, \"er\""};
        (*store)[UnitsText] = "Hz;dB;deg SPL";
        (*store)[HeadlineText] = "Hocht\xF6ner\tA";
    }

    std::vector<NumericCurve> Curves(const TextList &data) const {
        return NumericCurvesOf(data, store->CurveNames, '.');
    }

    // Writes the output under `chosen` in the scratch directory; the names written, relative.
    std::vector<std::string> Write(std::string_view output, const std::string &chosen,
                                   const TextList &data) {
        // The returned paths are cut to file names, so that tests compare them without the scratch
        // directory.
        std::vector<std::string> names = WriteNumericExport(*FindNumericOutput(output), *store,
                                                            data, {{}, split}, dir->PathOf(chosen));
        for (std::string &name : names)
            name = std::filesystem::path(name).filename().string();
        return names;
    }

    std::unique_ptr<SourceContents> store = std::make_unique<SourceContents>();
    bool split = false; // the split option
    std::unique_ptr<qortest::TempDir> dir = std::make_unique<qortest::TempDir>();
};

TEST_F(NumericExportTest, CsvHasOneRowPerPointAtFullPrecision) {
    EXPECT_EQ(CsvText(Curves(TwoCurves), ValueKind::Level),
              "curve,name,frequency_hz,level_db,phase_deg\n"
              "1,Woofer,20,85.1,-12.5\n"
              "1,Woofer,1000.5,90.25,\n"
              "2,\"Tweet, \"\"er\"\"\",20,70.2,5\n");
    // A point before any marker gets an empty curve number and name, and -3e-7 comes out in
    // exponent form as "-3e-07".
    EXPECT_EQ(CsvText(Curves({"10;5.123456789012345;0", "V7", "0.1;-3e-7"}), ValueKind::Impedance),
              "curve,name,frequency_hz,impedance_ohm,phase_deg\n"
              ",,10,5.123456789012345,0\n"
              "7,,0.1,-3e-07,\n");
}

TEST_F(NumericExportTest, JsonHoldsCurvesAsNumbersAndTheHeaders) {
    const std::string text =
        JsonText(Curves({"V1", "20;85.123456789012345;-12.5", "1000;90", "V2"}), ValueKind::Level,
                 store->Headers);
    const Json json = Json::parse(text);
    const Json expected = {
        {"curves",
         {{{"number", 1},
           {"name", "Woofer"},
           {"unit", "dB"},
           {"points", {{20.0, 85.123456789012345, -12.5}, {1000.0, 90.0}}}},
          {{"number", 2}, {"name", "Tweet, \"er\""}, {"unit", "dB"}, {"points", Json::array()}}}},
        {"headers",
         {{"ParametersText", ""},
          {"HeadlineText", "Hocht\xC3\xB6ner\tA"},
          {"DateText", ""},
          {"TypeText", ""},
          {"InputText", ""},
          {"OutputText", ""},
          {"UnitsText", "Hz;dB;deg SPL"},
          {"CurveName", ""}}},
    };
    EXPECT_EQ(json, expected) << text;
    // Parsing compares only doubles, so the raw text is searched to check that 85.123456789012345
    // is written as 85.12345678901235.
    EXPECT_NE(text.find("[20, 85.12345678901235, -12.5]"), std::string::npos) << text;
}

TEST_F(NumericExportTest, JsonOfNoCurvesAndOfCurvesWithoutNumbers) {
    const Json empty = Json::parse(JsonText({}, ValueKind::Impedance, store->Headers));
    EXPECT_EQ(empty["curves"], Json::array());
    // Control bytes as a name check that it passes through JSON escaping and parsing unchanged.
    store->CurveNames = {"\x01\x7F"};
    const Json unmarked =
        Json::parse(JsonText(Curves({"5;1", "Vx", "V1"}), ValueKind::Impedance, store->Headers));
    // The curve before any marker and the one from "Vx" both get a null number. The empty curves
    // from "Vx" and "V1" still appear, and V1 takes the first name.
    EXPECT_EQ(unmarked["curves"][0]["number"], nullptr);
    EXPECT_EQ(unmarked["curves"][0]["unit"], "Ohm");
    EXPECT_EQ(unmarked["curves"][1]["number"], nullptr);
    EXPECT_EQ(unmarked["curves"][2]["name"], "\x01\x7F");
}

TEST_F(NumericExportTest, WritesOneFileOrOneFilePerCurveNamedAsTheExports) {
    EXPECT_EQ(Write("csv", "Kurve.csv", TwoCurves), std::vector<std::string>{"Kurve.csv"});
    EXPECT_EQ(dir->Read("Kurve.csv"), CsvText(Curves(TwoCurves), ValueKind::Level));

    // With split, the marker label goes before the extension, so Kurve.json gives KurveV1.json and
    // KurveV2.json, each holding one curve, and the chosen name itself is never created.
    split = true;
    EXPECT_EQ(Write("json", "Kurve.json", TwoCurves),
              (std::vector<std::string>{"KurveV1.json", "KurveV2.json"}));
    const Json first = Json::parse(dir->Read("KurveV1.json"));
    ASSERT_EQ(first["curves"].size(), 1u);
    EXPECT_EQ(first["curves"][0]["name"], "Woofer");
    EXPECT_EQ(Json::parse(dir->Read("KurveV2.json"))["curves"][0]["number"], 2);
    EXPECT_FALSE(std::filesystem::exists(dir->PathOf("Kurve.json")));
}

TEST_F(NumericExportTest, UnitsTextNamingOhmMakesImpedance) {
    (*store)[UnitsText] = "Hz;Ohm";
    Write("csv", "z.csv", {"V1", "20;6"});
    EXPECT_EQ(dir->Read("z.csv"), "curve,name,frequency_hz,impedance_ohm,phase_deg\n"
                                  "1,Woofer,20,6,\n");
}

TEST_F(NumericExportTest, ProcessedDataIsWrittenWithTheCurvesNames) {
    // Only curve 2 is kept and 1.5 is added to its level: 70.2 + 1.5 = 71.7, with the phase 5
    // unchanged. The curve keeps its own number and name rather than the first one.
    const ProcessedData data(TwoCurves, {.curves = {2}, .offset = 1.5},
                             {ValueKind::Level, '.', Language::German});
    Write("csv", "p.csv", data.List());
    EXPECT_EQ(dir->Read("p.csv"), "curve,name,frequency_hz,level_db,phase_deg\n"
                                  "2,\"Tweet, \"\"er\"\"\",20,71.7,5\n");
}

// A label met twice would replace the curve file written first.
TEST_F(NumericExportTest, SplitNeverReplacesAFileItWrote) {
    split = true;
    // The second "V1" would write KurveV1.csv again, so the write throws, and the file still holds
    // the first curve's point 20;1.
    EXPECT_THROW(Write("csv", "Kurve.csv", {"V1", "20;1", "V1", "20;2"}), RepeatedCurveLabelError);
    EXPECT_EQ(dir->Read("KurveV1.csv"), "curve,name,frequency_hz,level_db,phase_deg\n"
                                        "1,Woofer,20,1,\n");
}

TEST_F(NumericExportTest, BrokenNumberEndsTheOutputBeforeAnyFile) {
    // "8.5.3" fails while parsing, so bad.json is never created.
    EXPECT_THROW(Write("json", "bad.json", {"V1", "21.0;8.5.3;-13.0"}), InvalidNumberError);
    EXPECT_FALSE(std::filesystem::exists(dir->PathOf("bad.json")));
}

} // namespace
} // namespace qor
