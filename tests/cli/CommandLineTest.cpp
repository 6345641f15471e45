// The conventions of the command line: --version, usage errors naming the word not understood,
// the program's name in the usage lines, help per command, the output folder of a batch.
#include "common/RunProgram.h"
#include "version/ProgramVersion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using qortest::ProgramResult;

// One curve of one data row, enough for a source that converts.
constexpr std::string_view OneCurve = "//VAL01 Bass\r\n"
                                      "20.0;85.1\r\n";

// Each test gets its own TempDir; Run starts the program at QOR_CLI_PATH with the given arguments
// and that folder.
class CommandLine : public testing::Test {
  protected:
    ProgramResult Run(const std::vector<std::string> &args) {
        return qortest::RunProgram(QOR_CLI_PATH, args, dir);
    }
    std::string Path(std::string_view name) const { return dir.PathOf(name); }

    qortest::TempDir dir;
};

// Only the first line of standard output is checked: substr takes everything up to and including
// the first '\n'. With no newline, find returns npos and npos + 1 wraps to 0, so an empty string
// is compared and the test fails.
TEST_F(CommandLine, VersionPrintsNameAndVersionFirst) {
    const ProgramResult result = Run({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out.substr(0, result.out.find('\n') + 1),
              "qorexport-cli " + std::string(qor::ProgramVersion) + "\n");
    EXPECT_EQ(result.err, "");
}

// An unknown word before the command is reported without a command prefix, and one after it names
// the command. The plot case shows that a valid --xmax=5 does not hide a later --zmax.
TEST_F(CommandLine, UnknownWordsAreNamedAtEveryLevel) {
    const std::string source = dir.Write("source.txt", OneCurve);
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"conver", source, Path("out")}, "qorexport-cli: unknown command 'conver'"},
        {{"--verbose"}, "qorexport-cli: unknown option '--verbose'"},
        {{"--verbose", "read", source}, "qorexport-cli: unknown option '--verbose'"},
        {{"read", source, "--json"}, "qorexport-cli: read: unknown option '--json'"},
        {{"convert", "--bogus"}, "qorexport-cli: convert: unknown option '--bogus'"},
        {{"convert", "laud-frd", source, Path("out"), "--spilt"},
         "qorexport-cli: convert: unknown option '--spilt'"},
        {{"plot", source, Path("p"), "--xmax=5", "--zmax", "3"},
         "qorexport-cli: plot: unknown option '--zmax'"},
        {{"read", source, "more"}, "qorexport-cli: read: unexpected argument 'more'"},
    };
    for (const auto &c : cases) {
        const ProgramResult result = Run(c.args);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        // Only the first line of standard error is compared, so any lines after it may vary.
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.message);
        EXPECT_EQ(result.out, "");
    }
    // None of the cases, not even the convert ones that name out, may leave a converted file.
    EXPECT_FALSE(std::filesystem::exists(Path("out.frd")));
}

TEST_F(CommandLine, NoCommandAsksForOne) {
    const ProgramResult result = Run({});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')),
              "qorexport-cli: a command is required: read, convert, plot, merge, ts or help");
}

TEST_F(CommandLine, UsageLinesShowTheProgramsNameNotItsPath) {
    // The empty command stands for the top-level --help.
    for (const std::string command : {"", "read", "convert", "plot"}) {
        const ProgramResult result =
            Run(command.empty() ? std::vector<std::string>{"--help"}
                                : std::vector<std::string>{command, "--help"});
        EXPECT_EQ(result.exitCode, 0);
        const std::string usage = "Usage: qorexport-cli" + (command.empty() ? "" : " " + command);
        EXPECT_NE(result.out.find(usage), std::string::npos) << result.out;
        // The path the program was started from must not appear anywhere in the help.
        EXPECT_EQ(result.out.find(QOR_CLI_PATH), std::string::npos) << result.out;
    }
}

// Each command's help must hold every word in present and none of the words in absent.
TEST_F(CommandLine, HelpOfACommandListsOnlyWhatAppliesToIt) {
    const struct {
        std::string command;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {"plot", {"--xmin", "--comma", "SOURCE", "OUTPUT"}, {"FORMAT", "laud-frd", "--split"}},
        {"read", {"SOURCE"}, {"FORMAT", "laud-frd", "--comma", "--xmin"}},
        {"convert", {"FORMAT is one of", "clio-imp", "--out-dir", "--split"}, {"--xmin"}},
    };
    for (const auto &c : cases) {
        const ProgramResult result = Run({c.command, "--help"});
        for (const std::string &word : c.present)
            EXPECT_NE(result.out.find(word), std::string::npos) << c.command << ": " << word;
        for (const std::string &word : c.absent)
            EXPECT_EQ(result.out.find(word), std::string::npos) << c.command << ": " << word;
    }
}

// --out-dir makes a missing folder, accepts one that already exists and makes missing parents, as
// mkdir -p does. A folder below /proc/x cannot be made; that is exit code 1, not a usage error,
// and the message names /proc/x.
TEST_F(CommandLine, OutDirIsCreatedWithItsParentsLikeMkdirP) {
    const std::string source = dir.Write("source.txt", OneCurve);
    const ProgramResult made = Run({"convert", "laud-frd", source, "--out-dir", Path("new")});
    EXPECT_EQ(made.exitCode, 0) << made.err;
    // Standard output names each file written on a line of its own.
    EXPECT_EQ(made.out, Path("new/source.frd") + "\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("new/source.frd")));

    const ProgramResult again = Run({"convert", "laud-frd", source, "--out-dir", Path("new")});
    EXPECT_EQ(again.exitCode, 0) << again.err;

    const ProgramResult deep =
        Run({"convert", "laud-frd", source, "--out-dir", Path("missing/new")});
    EXPECT_EQ(deep.exitCode, 0) << deep.err;
    EXPECT_EQ(deep.out, Path("missing/new/source.frd") + "\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(Path("missing/new/source.frd")));

    const ProgramResult below = Run({"convert", "laud-frd", source, "--out-dir", "/proc/x/new"});
    EXPECT_EQ(below.exitCode, 1);
    EXPECT_EQ(below.out, "");
    EXPECT_EQ(below.err.find("qorexport-cli: /proc/x: "), 0u) << below.err;
}

} // namespace
