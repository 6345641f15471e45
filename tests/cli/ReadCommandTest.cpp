#include "common/RunProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
using qortest::ProgramResult;

class ReadCommand : public testing::Test {
  protected:
    ProgramResult Run(const std::vector<std::string> &args) {
        return qortest::RunProgram(QOR_CLI_PATH, args, dir);
    }

    qortest::TempDir dir;
};

TEST_F(ReadCommand, PrintsListsHeadersAndIndicesAsUtf8Json) {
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
    };
    EXPECT_EQ(Json::parse(result.out), expected) << result.out;
}

TEST_F(ReadCommand, EmptyFileHasNoLineIndex) {
    const ProgramResult result = Run({"read", dir.Write("empty.txt", "")});
    EXPECT_EQ(result.exitCode, 0);
    const Json output = Json::parse(result.out);
    EXPECT_TRUE(output["lineIndex"].is_null());
    EXPECT_EQ(output["lastDataIndex"], -1);
    EXPECT_EQ(output["raw"], Json::array());
}

TEST_F(ReadCommand, ReadCutShortWarnsOnStderr) {
    std::string bytes;
    for (int line = 0; line <= 32700; ++line)
        bytes += "line\r\n";
    const ProgramResult result = Run({"read", dir.Write("long.txt", bytes)});
    EXPECT_EQ(result.exitCode, 0);
    const Json output = Json::parse(result.out);
    EXPECT_EQ(output["truncated"], true);
    EXPECT_EQ(output["raw"].size(), 32700u);
    EXPECT_NE(result.err.find("32700"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
}

TEST_F(ReadCommand, IoErrorsPrintTheErrorBoxTextAndExit1) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {dir.PathOf("missing.txt"), "Datei nicht gefunden.\n"},
        {dir.PathOf(""), "Ist ein Verzeichnis, keine Datei.\n"},
        {dir.PathOf(std::string(300, 'n')), "Ung\xC3\xBCltiger Dateiname.\n"},
    };
    for (const auto &[source, message] : cases) {
        const ProgramResult result = Run({"read", source});
        EXPECT_EQ(result.exitCode, 1) << source;
        EXPECT_EQ(result.err, message) << source;
        EXPECT_EQ(result.out, "") << source;
    }
}

TEST_F(ReadCommand, BadUsageExits2) {
    const std::vector<std::vector<std::string>> cases{
        {}, {"read"}, {"read", "a.txt", "b.txt"}, {"nosuch"}, {"read", "--nosuch", "a.txt"}};
    for (const auto &args : cases)
        EXPECT_EQ(Run(args).exitCode, 2) << testing::PrintToString(args);
}

} // namespace
