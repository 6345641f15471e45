// The messages of failures that end a command, from reading, writing, numbers, the plot and the
// files a command keeps, in the language of the command line: German and English, under --lang
// or the locale, with the same exit code in both.
#include "common/RunProgram.h"
#include "common/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using qortest::ProgramResult;

const std::string Source = "//VAL01 A\r\n20.0;85.1\r\n";
const std::string BadNumber = "//VAL01 A\r\n8.5.3;85.1\r\n";
// A value beyond the plot's coordinates.
const std::string Overflow = "//VAL01 A\r\n2147483.65;1.0\r\n";

// A failure of a command, "@" in the arguments and the messages standing for the test folder's
// path with its final "/". The messages follow "qorexport-cli: FILE: ", without the line end.
struct FailureCase {
    const char *name;
    std::vector<std::string> args;
    std::string file; // the file the message names
    int exitCode;
    std::string german; // UTF-8
    std::string english;
    std::string output = {};     // standard output's file, when not the captured one
    std::string germanFile = {}; // the file as the German message names it, when it differs
};

class MessageLanguage : public testing::TestWithParam<FailureCase> {
  protected:
    void SetUp() override {
        dir.Write("s.txt", Source);
        dir.Write("bad.txt", BadNumber);
        dir.Write("overflow.txt", Overflow);
        for (const char *folder : {"d1", "d2"}) {
            std::filesystem::create_directory(dir.PathOf(folder));
            dir.Write(std::string(folder) + "/a.txt", Source);
        }
    }

    std::string InFolder(std::string text) const {
        for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at))
            text.replace(at, 1, dir.PathOf(""));
        return text;
    }

    ProgramResult Run(std::vector<std::string> args) const {
        for (std::string &arg : args)
            arg = InFolder(arg);
        return qortest::RunProgram(QOR_CLI_PATH, args, dir, std::nullopt, GetParam().output);
    }

    std::string Expected(const std::string &message, bool german) const {
        const FailureCase &c = GetParam();
        const std::string &file = german && !c.germanFile.empty() ? c.germanFile : c.file;
        return "qorexport-cli: " + InFolder(file) + ": " + InFolder(message) + "\n";
    }

    qortest::TempDir dir;
};

TEST_P(MessageLanguage, FollowsTheLanguageOption) {
    const FailureCase &c = GetParam();
    for (const auto &[code, message] : {std::pair{"de", c.german}, std::pair{"en", c.english}}) {
        const bool german = std::string_view(code) == "de";
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--lang", code});
        const ProgramResult result = Run(args);
        EXPECT_EQ(result.exitCode, c.exitCode) << code;
        EXPECT_EQ(result.err, Expected(message, german)) << code;
    }
}

// Without --lang the locale's messages language decides; the tests start the program in an
// English locale.
TEST_P(MessageLanguage, FollowsTheLocale) {
    const FailureCase &c = GetParam();
    EXPECT_EQ(Run(c.args).err, Expected(c.english, false));
    const qortest::ScopedEnvironment german = qortest::GermanMessages();
    EXPECT_EQ(Run(c.args).err, Expected(c.german, true));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, MessageLanguage,
    testing::Values(
        FailureCase{"FileNotFound",
                    {"read", "@missing.txt"},
                    "@missing.txt",
                    1,
                    "Datei nicht gefunden.",
                    "File not found."},
        FailureCase{"InvalidFileName",
                    {"convert", "laud-frd", "@s.txt/x.txt", "@out.frd"},
                    "@s.txt/x.txt",
                    1,
                    "Ung\xC3\xBCltiger Dateiname.",
                    "Invalid file name."},
        FailureCase{"Directory",
                    {"plot", "@", "@out.plt"},
                    "@",
                    1,
                    "Ist ein Verzeichnis, keine Datei.",
                    "Is a directory, not a file."},
        FailureCase{"Device",
                    {"convert", "laud-frd", "/dev/zero", "@out.frd"},
                    "/dev/zero",
                    1,
                    "Ist ein Ger\xC3\xA4t, keine Datei.",
                    "Is a device, not a file."},
        // An errno without a code of its own: EIO.
        FailureCase{"OtherIoError",
                    {"read", "/proc/self/mem"},
                    "/proc/self/mem",
                    1,
                    "E/A-Fehler 5.",
                    "I/O error 5."},
        FailureCase{"FullDisk",
                    {"read", "@s.txt"},
                    "standard output",
                    1,
                    "Zu wenig Speicherplatz.",
                    "Disk full.",
                    "/dev/full",
                    "Standardausgabe"},
        FailureCase{"OutputIsTheSource",
                    {"convert", "laud-frd", "@s.txt", "@s.txt"},
                    "@s.txt",
                    1,
                    "Ausgabedatei '@s.txt' ist die Quelldatei '@s.txt' und wird nicht "
                    "\xC3\xBC"
                    "berschrieben.",
                    "Output file '@s.txt' is the source file '@s.txt' and is not written over."},
        FailureCase{"OutputWrittenEarlierInTheRun",
                    {"convert", "laud-frd", "@d1/a.txt", "@d2/a.txt", "--out-dir", "@out"},
                    "@d2/a.txt",
                    1,
                    "Ausgabedatei '@out/a.frd' wurde in diesem Lauf schon aus '@d1/a.txt' "
                    "geschrieben und wird nicht ersetzt.",
                    "Output file '@out/a.frd' was already written in this run from '@d1/a.txt' "
                    "and is not replaced.",
                    "/dev/null"},
        FailureCase{"InvalidNumber",
                    {"plot", "@bad.txt", "@out.plt"},
                    "@bad.txt",
                    1,
                    "'8.5.3' ist kein g\xC3\xBCltiger Gleitkommawert.",
                    "'8.5.3' is not a valid floating point value."},
        FailureCase{"PlotOverflow",
                    {"plot", "@overflow.txt", "@out.plt"},
                    "@overflow.txt",
                    1,
                    "Gleitkomma\xC3\xBC"
                    "berlauf.",
                    "Floating point overflow."}),
    [](const testing::TestParamInfo<FailureCase> &row) { return row.param.name; });

} // namespace
