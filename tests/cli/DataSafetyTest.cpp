// Runs that once lost a measurement or a finished file without a word. Each case sets up a folder,
// runs the command line in it and then compares the whole folder, byte for byte: the sources
// and every earlier file as they were, no temporary file left, only the files the run reports.
#include "common/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qortest::ProgramResult;

// Two curves, V1 and V2.
const std::string Source = "//VAL01 Bass\r\n"
                           "20.0;85.1;-12.5\r\n"
                           "skipped\r\n"
                           "1000.0;90.25;3.0\r\n"
                           "//VAL02 Tweeter\r\n"
                           "20.0;70.2;5.0\r\n";
const std::string Curve1 = "    20.0000       85.1000      -12.5000\r\n"
                           "  1000.0000       90.2500        3.0000\r\n";
const std::string Curve2 = "    20.0000       70.2000        5.0000\r\n";
const std::string Old = "an earlier file\r\n";

// What stands at a name of the folder: a file's bytes, a link's target after "->", or (before a
// run) after "=>" the file that a hard link of that name is made to.
using Folder = std::map<std::string, std::string>;

std::string Link(const std::string &target) {
    return "->" + target;
}
std::string HardLink(const std::string &file) {
    return "=>" + file;
}

struct SafetyCase {
    const char *name;
    Folder before;
    std::vector<std::string> args; // "@" stands for the folder's path with its final "/"
    int exitCode;
    std::string err; // "@" as in args
    std::string out;
    Folder after;
};

std::string Placed(std::string text, const std::string &folder) {
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at))
        text.replace(at, 1, folder), at += folder.size();
    return text;
}

// Files first, then the links to them.
void Make(const qortest::TempDir &dir, const Folder &folder) {
    for (const auto &[name, what] : folder) {
        fs::create_directories(fs::path(dir.PathOf(name)).parent_path());
        if (!what.starts_with("->") && !what.starts_with("=>"))
            dir.Write(name, what);
    }
    for (const auto &[name, what] : folder) {
        if (what.starts_with("->"))
            fs::create_symlink(what.substr(2), dir.PathOf(name));
        else if (what.starts_with("=>"))
            fs::create_hard_link(dir.PathOf(what.substr(2)), dir.PathOf(name));
    }
}

// Every file below the folder by its relative name, links by their targets; hidden files too.
Folder Contents(const qortest::TempDir &dir) {
    Folder folder;
    const fs::path root = dir.PathOf("");
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().lexically_relative(root).string();
        if (entry.is_symlink())
            folder[name] = "->" + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            folder[name] = dir.Read(name);
    }
    return folder;
}

class DataSafety : public testing::TestWithParam<SafetyCase> {};

TEST_P(DataSafety, KeepsEveryFileThatIsNotWritten) {
    const SafetyCase &c = GetParam();
    const qortest::TempDir dir;
    const qortest::TempDir capture;
    Make(dir, c.before);
    const std::string folder = dir.PathOf("");
    std::vector<std::string> args;
    for (const std::string &arg : c.args)
        args.push_back(Placed(arg, folder));
    const ProgramResult result = qortest::RunProgram(QOR_CLI_PATH, args, capture);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.err, Placed(c.err, folder));
    EXPECT_EQ(result.out, Placed(c.out, folder));
    EXPECT_EQ(Contents(dir), c.after);
}

// The refusal of an output that leads to a source.
std::string Refused(const std::string &output, const std::string &source) {
    return "Ausgabedatei '" + output + "' ist die Quelldatei '" + source +
           "' und wird nicht \xC3\xBC"
           "berschrieben.\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cli, DataSafety,
    testing::Values(
        // Batch output into the folder of the sources: the Clio files end in .txt, like them.
        SafetyCase{"BatchIntoTheSourcesFolder",
                   Folder{{"s.txt", Source}, {"t.txt", Source}},
                   {"convert", "clio-spl", "@s.txt", "@t.txt", "--out-dir", "@"},
                   1,
                   "@s.txt: " + Refused("@s.txt", "@s.txt") +
                       "@t.txt: " + Refused("@t.txt", "@t.txt"),
                   "",
                   Folder{{"s.txt", Source}, {"t.txt", Source}}},
        SafetyCase{"OutputNamedAsTheSource",
                   Folder{{"s.txt", Source}},
                   {"convert", "laud-frd", "@s.txt", "@s.txt"},
                   1,
                   Refused("@s.txt", "@s.txt"),
                   "",
                   Folder{{"s.txt", Source}}},
        SafetyCase{"PlotNamedAsTheSource",
                   Folder{{"s.txt", Source}},
                   {"plot", "@s.txt", "@s.txt"},
                   1,
                   Refused("@s.txt", "@s.txt"),
                   "",
                   Folder{{"s.txt", Source}}},
        SafetyCase{"OutputIsAHardLinkToTheSource",
                   Folder{{"s.txt", Source}, {"h.frd", HardLink("s.txt")}},
                   {"convert", "laud-frd", "@s.txt", "@h.frd"},
                   1,
                   Refused("@h.frd", "@s.txt"),
                   "",
                   Folder{{"s.txt", Source}, {"h.frd", Source}}},
        SafetyCase{"OutputIsALinkToTheSource",
                   Folder{{"s.txt", Source}, {"l.frd", Link("s.txt")}},
                   {"convert", "laud-frd", "@s.txt", "@l.frd"},
                   1,
                   Refused("@l.frd", "@s.txt"),
                   "",
                   Folder{{"s.txt", Source}, {"l.frd", Link("s.txt")}}},
        // The source has the name of the second curve file: nothing at all is written.
        SafetyCase{"CurveFileNamedAsTheSource",
                   Folder{{"KurveV2.frd", Source}},
                   {"convert", "laud-frd", "@KurveV2.frd", "@Kurve.frd", "--split"},
                   1,
                   Refused("@KurveV2.frd", "@KurveV2.frd"),
                   "",
                   Folder{{"KurveV2.frd", Source}}},
        // Two sources of one name in different folders: the second would replace the first
        // one's output, which it names.
        SafetyCase{
            "BatchWritesOneNameOnce",
            Folder{{"d1/a.txt", Source}, {"d2/a.txt", Source}, {"out/a.frd", Old}},
            {"convert", "laud-frd", "@d1/a.txt", "@d2/a.txt", "--out-dir", "@out"},
            1,
            "@d2/a.txt: Ausgabedatei '@out/a.frd' wurde in diesem Lauf schon aus "
            "'@d1/a.txt' geschrieben und wird nicht ersetzt.\n",
            "@out/a.frd\n",
            Folder{{"d1/a.txt", Source}, {"d2/a.txt", Source}, {"out/a.frd", Curve1 + Curve2}}},
        // With the split option a source aV2.txt and the curve V2 of a.txt name one file.
        SafetyCase{
            "BatchCurveFileOfAnEarlierSource",
            Folder{{"a.txt", Source}, {"aV2.txt", Source}},
            {"convert", "laud-frd", "@a.txt", "@aV2.txt", "--split", "--out-dir", "@"},
            1,
            "@aV2.txt: Ausgabedatei '@aV2.frd' wurde in diesem Lauf schon aus '@a.txt' "
            "geschrieben und wird nicht ersetzt.\n",
            "@a.frd\n@aV2.frd\n",
            Folder{
                {"a.txt", Source}, {"aV2.txt", Source}, {"a.frd", Curve1}, {"aV2.frd", Curve2}}}),
    [](const testing::TestParamInfo<SafetyCase> &row) { return row.param.name; });

} // namespace
