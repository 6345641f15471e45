// What the command line says to its user: usage errors in one form with a pointer to the help,
// the language of its texts from --lang or the locale, --version, `help COMMAND` and help texts
// that fit 80 columns.
#include "common/RunProgram.h"
#include "common/ScopedEnvironment.h"
#include "version/ProgramVersion.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using qortest::ProgramResult;

// This is a minimal valid source with one curve, for tests where only the arguments are wrong.
constexpr std::string_view OneCurve = "//VAL01 Bass\r\n"
                                      "20.0;85.1\r\n";

class Usage : public testing::Test {
  protected:
    ProgramResult Run(const std::vector<std::string> &args) {
        return qortest::RunProgram(QOR_CLI_PATH, args, dir);
    }
    // PathOf names a file in the temporary directory without writing it, so outputs such as "out"
    // can be named and later checked for absence.
    std::string Path(std::string_view name) const { return dir.PathOf(name); }

    qortest::TempDir dir;
};

TEST_F(Usage, ErrorsNameTheProgramTheCommandAndTheHelpToRead) {
    // With LC_ALL and LC_MESSAGES empty and LANG set to C, the texts fall back to English, as the
    // language test below expects.
    const qortest::ScopedEnvironment english({{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "C"}});
    const std::string source = dir.Write("source.txt", OneCurve);
    // Each usage error is one line of program name, the command once one is recognised, and the
    // message. A "Try" line follows, pointing to that command's help or, when no command was
    // recognised ("conver", "--verbose", no arguments), to the program's help. The value 3000000
    // for --ymax parses as a number but lies outside the plot's range. --lang de turns both lines
    // German.
    const struct {
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {{"convert", "laud-frd", source, Path("out"), "--comm"},
         "qorexport-cli: convert: unknown option '--comm'\n"
         "Try 'qorexport-cli convert --help'.\n"},
        {{"conver", source, Path("out")},
         "qorexport-cli: unknown command 'conver'\nTry 'qorexport-cli --help'.\n"},
        {{"--verbose", "read", source},
         "qorexport-cli: unknown option '--verbose'\nTry 'qorexport-cli --help'.\n"},
        {{"read", source, "more"},
         "qorexport-cli: read: unexpected argument 'more'\nTry 'qorexport-cli read --help'.\n"},
        {{},
         "qorexport-cli: a command is required: read, convert, plot, merge, ts or help\n"
         "Try 'qorexport-cli --help'.\n"},
        {{"convert", "laud-frd", source},
         "qorexport-cli: convert: convert needs SOURCE and OUTPUT\n"
         "Try 'qorexport-cli convert --help'.\n"},
        {{"plot", source},
         "qorexport-cli: plot: OUTPUT is required\nTry 'qorexport-cli plot --help'.\n"},
        {{"convert", "laud", source, Path("out")},
         "qorexport-cli: convert: FORMAT: unknown format 'laud'\n"
         "Try 'qorexport-cli convert --help'.\n"},
        {{"plot", source, Path("out"), "--xmin", "abc"},
         "qorexport-cli: plot: --xmin: 'abc' is no number\nTry 'qorexport-cli plot --help'.\n"},
        {{"plot", source, Path("out"), "--ymax", "3000000"},
         "qorexport-cli: plot: --ymax: '3000000' is no number of the plot's range\n"
         "Try 'qorexport-cli plot --help'.\n"},
        {{"plot", source, Path("out"), "--xmax"},
         "qorexport-cli: plot: --xmax needs a value\nTry 'qorexport-cli plot --help'.\n"},
        {{"convert", "laud-frd", source, Path("out"), "--from", "20", "--from", "30"},
         "qorexport-cli: convert: --from may be given only once\n"
         "Try 'qorexport-cli convert --help'.\n"},
        {{"read", source, "--numbers=maybe"},
         "qorexport-cli: read: --numbers: 'maybe' is none of true, false\n"
         "Try 'qorexport-cli read --help'.\n"},
        {{"convert", "laud-frd", source, Path("out"), "--curves", "1", "--curves=2", "--lang",
          "de"},
         "qorexport-cli: convert: --curves darf nur einmal stehen\n"
         "Mehr mit 'qorexport-cli convert --help'.\n"},
        {{"read", source, "--lang", "fr"},
         "qorexport-cli: read: --lang: 'fr' is none of de, en\n"
         "Try 'qorexport-cli read --help'.\n"},
        {{"convert", "laud-frd", source, Path("out"), "--smooth", "5"},
         "qorexport-cli: convert: --smooth: '5' is none of 1, 2, 3, 6, 12, 24, 48\n"
         "Try 'qorexport-cli convert --help'.\n"},
        {{"convert", "laud-frd", source, Path("out"), "--comm", "--lang", "de"},
         "qorexport-cli: convert: unbekannte Option '--comm'\n"
         "Mehr mit 'qorexport-cli convert --help'.\n"},
    };
    // Every case must exit 2 and leave stdout empty.
    for (const auto &c : cases) {
        const ProgramResult result = Run(c.args);
        EXPECT_EQ(result.exitCode, 2) << c.expected;
        EXPECT_EQ(result.err, c.expected);
        EXPECT_EQ(result.out, "");
    }
    // The success case below shows that the output name gets an extension (".frd"). A rejected
    // invocation must create neither file.
    EXPECT_FALSE(std::filesystem::exists(Path("out.frd")));
    EXPECT_FALSE(std::filesystem::exists(Path("out.plt")));
}

// The program's own options may stand before the command; the word after --lang is that
// option's value even where it names a command, the command after it takes its own options, and
// after `help` no command is taken.
TEST_F(Usage, TheCommandIsTheFirstWordNamingOneAfterTheProgramsOptions) {
    const qortest::ScopedEnvironment english({{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "C"}});
    const std::string source = dir.Write("source.txt", OneCurve);
    // The English help of read, taken directly, is the reference for `help read` given after
    // --lang en.
    const std::string readHelp = Run({"read", "--help", "--lang", "en"}).out;
    // The word after --lang is taken as its value even when it names a command ("read",
    // "convert"), so the next word becomes the command. The bad value is then reported under that
    // command, and the Try line points to that command's help.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string out, err;
    } cases[] = {
        {{"--lang", "read", "convert", "laud-frd", source, Path("out"), "--comma"},
         2,
         "",
         "qorexport-cli: convert: --lang: 'read' is none of de, en\n"
         "Try 'qorexport-cli convert --help'.\n"},
        {{"--lang", "convert", "read", source, "--numbers"},
         2,
         "",
         "qorexport-cli: read: --lang: 'convert' is none of de, en\n"
         "Try 'qorexport-cli read --help'.\n"},
        {{"--lang=en", "ts", source, "--curve", "x"},
         2,
         "",
         "qorexport-cli: ts: --curve: 'x' is no curve number (1, 2, ...)\n"
         "Try 'qorexport-cli ts --help'.\n"},
        {{"--lang", "de", "merge", "laud-frd", source, source, Path("merged")},
         2,
         "",
         "qorexport-cli: merge: --at fehlt\nMehr mit 'qorexport-cli merge --help'.\n"},
        {{"--lang", "en", "help", "read"}, 0, readHelp, ""},
        {{"--lang", "en", "convert", "laud-frd", source, Path("out"), "--comma"},
         0,
         Path("out.frd") + "\n",
         ""},
    };
    // The last case is valid: convert prints the output path with ".frd" added and exits 0.
    for (const auto &c : cases) {
        const ProgramResult result = Run(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.err;
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
    }
}

TEST_F(Usage, LanguageFollowsLangElseTheLocalesMessagesLanguage) {
    // Precedence: --lang wins over the environment; among the variables LC_ALL wins over
    // LC_MESSAGES, which wins over LANG, and an empty one is skipped. For example, LC_MESSAGES
    // de_AT beats LANG en_US and gives German, while LC_ALL en_GB beats the German values below it
    // and gives English; "C" or all-empty gives English.
    const struct {
        std::string lcAll, lcMessages, lang;
        std::vector<std::string> langOption;
        std::string tryLine;
    } cases[] = {
        {"", "", "C", {}, "Try"},
        {"", "", "", {}, "Try"},
        {"", "", "de_DE.UTF-8", {}, "Mehr"},
        {"", "de_AT", "en_US.UTF-8", {}, "Mehr"},
        {"en_GB.UTF-8", "de_DE", "de_DE", {}, "Try"},
        {"de_CH.UTF-8", "", "", {}, "Mehr"},
        {"", "", "de_DE.UTF-8", {"--lang", "en"}, "Try"},
        {"", "", "C", {"--lang=de"}, "Mehr"},
    };
    for (const auto &c : cases) {
        const qortest::ScopedEnvironment locale(
            {{"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}});
        // The unknown option "--bogus" forces a usage error, whose second line begins with "Try"
        // in English or "Mehr" in German.
        std::vector<std::string> args = {"read", "--bogus"};
        args.insert(args.end(), c.langOption.begin(), c.langOption.end());
        const ProgramResult result = Run(args);
        EXPECT_EQ(result.exitCode, 2);
        const std::string second = result.err.substr(result.err.find('\n') + 1);
        EXPECT_TRUE(second.starts_with(c.tryLine))
            << c.lcAll << "|" << c.lcMessages << "|" << c.lang << ": " << result.err;
    }
}

TEST_F(Usage, ReadWarnsInTheChosenLanguage) {
    const qortest::ScopedEnvironment english({{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "C"}});
    // The file has a line, but none begins with "//VAL", so read warns yet still exits 0; in
    // German "Warnung:" replaces "warning:".
    const std::string source = dir.Write("empty.txt", "no curve here\r\n");
    const ProgramResult inEnglish = Run({"read", source});
    EXPECT_EQ(inEnglish.exitCode, 0);
    EXPECT_EQ(inEnglish.err, "qorexport-cli: " + source +
                                 ": warning: no curve line (one beginning with \"//VAL\") was "
                                 "found; the file holds no data\n");
    const ProgramResult german = Run({"read", source, "--lang", "de"});
    EXPECT_EQ(german.exitCode, 0);
    EXPECT_EQ(german.err, "qorexport-cli: " + source +
                              ": Warnung: keine Kurvenzeile (eine, die mit \"//VAL\" beginnt) "
                              "gefunden; die Datei enth\xC3\xA4lt keine Daten\n");
}

TEST_F(Usage, VersionAddsCopyrightAndLicence) {
    const qortest::ScopedEnvironment english({{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "C"}});
    const std::string expected = "qorexport-cli " + std::string(qor::ProgramVersion) + "\n" +
                                 std::string(qor::ProgramCopyright) +
                                 "\n"
                                 "License MIT: <https://opensource.org/licenses/MIT>\n"
                                 "This is free software: you are free to change and redistribute "
                                 "it.\n"
                                 "There is NO WARRANTY, to the extent permitted by law.\n";
    // The short flag -V must print exactly what --version prints.
    for (const std::string flag : {"--version", "-V"}) {
        const ProgramResult result = Run({flag});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, expected);
        EXPECT_EQ(result.err, "");
    }
}

// `help COMMAND` must equal `COMMAND --help`. Bare `help` and `help help` both give the program's
// help, and `help` with an unknown word is a usage error.
TEST_F(Usage, HelpCommandShowsTheHelpOfACommand) {
    for (const std::string command : {"read", "convert", "plot"}) {
        const ProgramResult viaHelp = Run({"help", command});
        const ProgramResult viaFlag = Run({command, "--help"});
        EXPECT_EQ(viaHelp.exitCode, 0);
        EXPECT_EQ(viaHelp.out, viaFlag.out);
    }
    const ProgramResult top = Run({"help"});
    EXPECT_EQ(top.exitCode, 0);
    EXPECT_EQ(top.out, Run({"--help"}).out);
    const ProgramResult ofHelp = Run({"help", "help"});
    EXPECT_EQ(ofHelp.exitCode, 0);
    EXPECT_EQ(ofHelp.out, top.out);
    EXPECT_EQ(Run({"help", "bogus"}).exitCode, 2);
    // The program's --lang may stand before `help` or after it.
    const std::string germanTop = Run({"--help", "--lang", "de"}).out;
    const std::string germanConvert = Run({"convert", "--help", "--lang", "de"}).out;
    // The member is a reference, so germanTop and germanConvert, built above, must outlive this
    // array. Each argument order, with --lang before `help`, after it or between `help` and the
    // command, must give the same German text.
    const struct {
        std::vector<std::string> args;
        const std::string &expected;
    } languageFirst[] = {
        {{"--lang", "de", "help"}, germanTop},
        {{"help", "--lang", "de"}, germanTop},
        {{"--lang=de", "help"}, germanTop},
        {{"--lang", "de", "help", "convert"}, germanConvert},
        {{"help", "--lang", "de", "convert"}, germanConvert},
        {{"help", "help", "--lang", "de"}, germanTop},
    };
    for (const auto &c : languageFirst) {
        const ProgramResult result = Run(c.args);
        EXPECT_EQ(result.exitCode, 0) << c.args.front() << " " << c.args.back();
        EXPECT_EQ(result.out, c.expected) << c.args.front() << " " << c.args.back();
    }
}

// Every help text, in both languages and for the program and each command, must fit 80 columns.
TEST_F(Usage, HelpFitsEightyColumnsAndNamesTheValuesTypes) {
    for (const std::string language : {"de", "en"})
        for (const std::string command : {"", "read", "convert", "plot", "merge", "ts"}) {
            std::vector<std::string> args = {"--help", "--lang", language};
            if (!command.empty())
                args.insert(args.begin(), command);
            const ProgramResult result = Run(args);
            EXPECT_EQ(result.exitCode, 0);
            std::istringstream lines(result.out);
            for (std::string line; std::getline(lines, line);) {
                std::size_t columns = 0;
                // Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the others
                // counts characters; a two-byte character counts as one column.
                for (const char c : line) // UTF-8: count the first byte of each character
                    columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
                EXPECT_LE(columns, 80u) << command << " " << language << ": " << line;
                // The German help must not show the English "Options:" heading.
                if (language == "de") { // every option under the one German heading
                    EXPECT_NE(line, "Options:") << command;
                }
            }
        }
    // Each value option of plot names its value's type, such as HZ or DB, and none falls back to
    // the generic word "TEXT".
    const ProgramResult plot = Run({"plot", "--help"});
    for (const std::string shown : {"--xmin HZ", "--ymax VALUE", "--from HZ", "--offset DB"})
        EXPECT_NE(plot.out.find(shown), std::string::npos) << shown;
    EXPECT_EQ(plot.out.find("TEXT"), std::string::npos) << plot.out;
}

// The program's help lists `help` and every command under one heading in the help's language.
TEST_F(Usage, TheProgramsHelpListsEveryCommandUnderOneHeading) {
    for (const auto &[language, heading] : {std::pair{"de", "Befehle:"}, {"en", "Commands:"}}) {
        const ProgramResult result = Run({"--help", "--lang", language});
        const std::size_t list = result.out.find(std::string("\n") + heading + "\n");
        ASSERT_NE(list, std::string::npos) << result.out;
        std::string commands;
        // find returns the position of the newline before the heading, so adding the heading's
        // length plus 2 lands on the first line after it.
        std::istringstream lines(result.out.substr(list + std::string(heading).size() + 2));
        // The list ends at the first empty line. An entry line has a name at column 2 that runs to
        // the next space, for example "  read  ..." gives "read"; a line with a space at column 2
        // is a continuation and is skipped.
        for (std::string line; std::getline(lines, line) && !line.empty();)
            if (line.size() > 2 && line[2] != ' ')
                commands += line.substr(2, line.find(' ', 2) - 2) + " ";
        EXPECT_EQ(commands, "help read convert plot merge ts ") << language << result.out;
        // The program's help must not use the word "Subcommands".
        EXPECT_EQ(result.out.find("Subcommands"), std::string::npos) << language << result.out;
    }
}

// Each format's line holds its name, caption and contents in three columns; contents too long for
// the line go on in the contents' column.
TEST_F(Usage, TheFormatListKeepsItsColumns) {
    for (const std::string command : {"convert", "merge"}) {
        const ProgramResult result = Run({command, "--help", "--lang", "en"});
        const std::size_t list = result.out.find("FORMAT is one of:\n");
        ASSERT_NE(list, std::string::npos) << result.out;
        // Reading starts on the line after "FORMAT is one of:".
        std::istringstream lines(result.out.substr(result.out.find('\n', list) + 1));
        std::size_t entries = 0;
        for (std::string line; std::getline(lines, line) && !line.empty();) {
            ASSERT_GT(line.size(), 34u) << line;
            // A line whose first non-space is at column 34 continues the contents of the entry
            // above; every other line is a new entry.
            const bool continued = line.find_first_not_of(' ') == 34;
            if (!continued) {
                ++entries;
                EXPECT_EQ(line.substr(0, 2), "  ") << line;
                EXPECT_NE(line[2], ' ') << line;
                // In an entry the name starts at column 2, the caption at 14 after at least two
                // spaces at 12 and 13, and the contents at 34 after a space at 33.
                EXPECT_EQ(line.substr(12, 2), "  ") << line;
                EXPECT_NE(line[14], ' ') << line;
                EXPECT_EQ(line[33], ' ') << line;
                EXPECT_NE(line[34], ' ') << line;
            }
            EXPECT_LE(line.size(), 80u) << line;
        }
        // Both convert and merge must list 11 formats.
        EXPECT_EQ(entries, 11u) << result.out;
        // One row is checked verbatim, so the exact column spacing is pinned for at least one
        // entry.
        EXPECT_NE(result.out.find("  csv         CSV (*.csv)         Frequency - Level or"),
                  std::string::npos)
            << result.out;
    }
}

} // namespace
