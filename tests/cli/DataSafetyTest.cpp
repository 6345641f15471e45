// Runs that once lost a measurement or a finished file without a word. Each case sets up a folder,
// runs the command line in it and then compares the whole folder, byte for byte: the sources
// and every earlier file as they were, no temporary file left, only the files the run reports.
#include "common/ResourceLimit.h"
#include "common/RunProgram.h"
#include "common/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <iterator>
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

// Curves of many rows, for files larger than the file size limit of a case.
const std::string DataLine = "20.0;70.2;5.0\r\n";
const std::string Row = "    20.0000       70.2000        5.0000\r\n";
std::string Repeated(const std::string &text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}
// One curve of 101 rows.
const std::string LongSource = "//VAL01 A\r\n" + DataLine + Repeated("x\r\n" + DataLine, 100);
// Curve 1 of one row, curve 2 of 101 rows, curve 3 of one row.
const std::string SplitSource = "//VAL01 A\r\n20.0;85.1;-12.5\r\n//VAL02 B\r\n" + DataLine +
                                Repeated("x\r\n" + DataLine, 100) + "//VAL03 C\r\n" + DataLine;
constexpr rlim_t FullDisk = 1000; // bytes a file of such a case may have
const std::string FullDiskMessage = "E/A-Fehler " + std::to_string(EFBIG) + ".\n";

// A value text of 300 bytes that is no number.
const std::string LongValue = "1." + std::string(298, 'x');
const std::string LongValueSource = "//VAL01 A\r\n" + LongValue + ";1.0\r\n";

// A value beyond the plot's coordinates after a good one.
const std::string OverflowSource = "//VAL01 A\r\n20.0;85.0\r\nx\r\n2147483.65;1.0\r\n";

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
    rlim_t fileSizeLimit = 0; // when set, no file may grow past it: the disk is full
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
    const qortest::ScopedEnvironment german = qortest::GermanMessages();
    const ProgramResult result = [&] {
        if (c.fileSizeLimit == 0)
            return qortest::RunProgram(QOR_CLI_PATH, args, capture);
        const qortest::FileSizeLimit limit(c.fileSizeLimit);
        return qortest::RunProgram(QOR_CLI_PATH, args, capture);
    }();
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.err, Placed(c.err, folder));
    EXPECT_EQ(result.out, Placed(c.out, folder));
    EXPECT_EQ(Contents(dir), c.after);
}

// A line of the program on stderr about a file.
std::string Line(const std::string &file, const std::string &message) {
    return "qorexport-cli: " + file + ": " + message;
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
                   Line("@s.txt", Refused("@s.txt", "@s.txt")) +
                       Line("@t.txt", Refused("@t.txt", "@t.txt")),
                   "",
                   Folder{{"s.txt", Source}, {"t.txt", Source}}},
        SafetyCase{"OutputNamedAsTheSource",
                   Folder{{"s.txt", Source}},
                   {"convert", "laud-frd", "@s.txt", "@s.txt"},
                   1,
                   Line("@s.txt", Refused("@s.txt", "@s.txt")),
                   "",
                   Folder{{"s.txt", Source}}},
        SafetyCase{"PlotNamedAsTheSource",
                   Folder{{"s.txt", Source}},
                   {"plot", "@s.txt", "@s.txt"},
                   1,
                   Line("@s.txt", Refused("@s.txt", "@s.txt")),
                   "",
                   Folder{{"s.txt", Source}}},
        SafetyCase{"OutputIsAHardLinkToTheSource",
                   Folder{{"s.txt", Source}, {"h.frd", HardLink("s.txt")}},
                   {"convert", "laud-frd", "@s.txt", "@h.frd"},
                   1,
                   Line("@s.txt", Refused("@h.frd", "@s.txt")),
                   "",
                   Folder{{"s.txt", Source}, {"h.frd", Source}}},
        SafetyCase{"OutputIsALinkToTheSource",
                   Folder{{"s.txt", Source}, {"l.frd", Link("s.txt")}},
                   {"convert", "laud-frd", "@s.txt", "@l.frd"},
                   1,
                   Line("@s.txt", Refused("@l.frd", "@s.txt")),
                   "",
                   Folder{{"s.txt", Source}, {"l.frd", Link("s.txt")}}},
        // The source has the name of the second curve file: nothing at all is written.
        SafetyCase{"CurveFileNamedAsTheSource",
                   Folder{{"KurveV2.frd", Source}},
                   {"convert", "laud-frd", "@KurveV2.frd", "@Kurve.frd", "--split"},
                   1,
                   Line("@KurveV2.frd", Refused("@KurveV2.frd", "@KurveV2.frd")),
                   "",
                   Folder{{"KurveV2.frd", Source}}},
        // Two sources of one name in different folders: the second would replace the first
        // one's output, which it names.
        SafetyCase{
            "BatchWritesOneNameOnce",
            Folder{{"d1/a.txt", Source}, {"d2/a.txt", Source}, {"out/a.frd", Old}},
            {"convert", "laud-frd", "@d1/a.txt", "@d2/a.txt", "--out-dir", "@out"},
            1,
            "qorexport-cli: @d2/a.txt: Ausgabedatei '@out/a.frd' wurde in diesem Lauf schon aus "
            "'@d1/a.txt' geschrieben und wird nicht ersetzt.\n",
            "@out/a.frd\n",
            Folder{{"d1/a.txt", Source}, {"d2/a.txt", Source}, {"out/a.frd", Curve1 + Curve2}}},
        // With the split option a source aV2.txt and the curve V2 of a.txt name one file.
        SafetyCase{
            "BatchCurveFileOfAnEarlierSource",
            Folder{{"a.txt", Source}, {"aV2.txt", Source}},
            {"convert", "laud-frd", "@a.txt", "@aV2.txt", "--split", "--out-dir", "@"},
            1,
            "qorexport-cli: @aV2.txt: Ausgabedatei '@aV2.frd' wurde in diesem Lauf schon aus "
            "'@a.txt' "
            "geschrieben und wird nicht ersetzt.\n",
            "@a.frd\n@aV2.frd\n",
            Folder{{"a.txt", Source}, {"aV2.txt", Source}, {"a.frd", Curve1}, {"aV2.frd", Curve2}}},
        // A read that would never end: /dev/zero has no line end.
        SafetyCase{"SourceIsADevice",
                   Folder{{"out.frd", Old}},
                   {"convert", "laud-frd", "/dev/zero", "@out.frd"},
                   1,
                   Line("/dev/zero", "Ist ein Ger\xC3\xA4t, keine Datei.\n"),
                   "",
                   Folder{{"out.frd", Old}}},
        SafetyCase{"SourceIsAFolder",
                   Folder{{"out.frd", Old}},
                   {"read", "@"},
                   1,
                   Line("@", "Ist ein Verzeichnis, keine Datei.\n"),
                   "",
                   Folder{{"out.frd", Old}}},
        // The file used to be cut short at a whole row, looking complete, the old one gone.
        SafetyCase{"FullDiskKeepsTheEarlierFile",
                   Folder{{"s.txt", LongSource}, {"out.frd", Old}},
                   {"convert", "laud-frd", "@s.txt", "@out.frd"},
                   1,
                   Line("@out.frd", FullDiskMessage),
                   "",
                   Folder{{"s.txt", LongSource}, {"out.frd", Old}},
                   FullDisk},
        // The curve file finished before the failure stays; the one being written keeps its old
        // content, and so does the one after it.
        SafetyCase{"FullDiskInTheMiddleOfASplit",
                   Folder{{"s.txt", SplitSource},
                          {"Kurve.frd", Old},
                          {"KurveV2.frd", Old},
                          {"KurveV3.frd", Old}},
                   {"convert", "laud-frd", "@s.txt", "@Kurve.frd", "--split"},
                   1,
                   Line("@KurveV2.frd", FullDiskMessage),
                   "",
                   Folder{{"s.txt", SplitSource},
                          {"Kurve.frd", "    20.0000       85.1000      -12.5000\r\n"},
                          {"KurveV2.frd", Old},
                          {"KurveV3.frd", Old}},
                   FullDisk},
        // Bytes of a file or a name that a terminal would take as commands are shown escaped,
        // and a long value text is cut.
        SafetyCase{"ControlBytesOfAValueAndANameAreEscaped",
                   Folder{{"e\x1B.txt", "//VAL01 A\r\n8\x1B[2J.1;1.0\r\n"}},
                   {"convert", "laud-frd", "@e\x1B.txt", "@out.frd"},
                   1,
                   Line("@e\\x1B.txt", "'8\\x1B[2J.1' ist kein g\xC3\xBCltiger Gleitkommawert.\n"),
                   "",
                   Folder{{"e\x1B.txt", "//VAL01 A\r\n8\x1B[2J.1;1.0\r\n"}}},
        SafetyCase{"ControlBytesOfAWrittenNameAreEscaped",
                   Folder{{"s.txt", Source}},
                   {"convert", "laud-frd", "@s.txt", "@o\x07.frd"},
                   0,
                   "",
                   "@o\\x07.frd\n",
                   Folder{{"s.txt", Source}, {"o\x07.frd", Curve1 + Curve2}}},
        SafetyCase{"LongValueTextIsCut",
                   Folder{{"s.txt", LongValueSource}},
                   {"convert", "laud-frd", "@s.txt", "@out.frd"},
                   1,
                   Line("@s.txt", "'" + LongValue.substr(0, 200) +
                                      "...' ist kein g\xC3\xBCltiger Gleitkommawert.\n"),
                   "",
                   Folder{{"s.txt", LongValueSource}}},
        // The output folder is made with every folder above it, as mkdir -p does; one that
        // cannot be made is named.
        SafetyCase{"OutDirWithMissingParents",
                   Folder{{"s.txt", Source}},
                   {"convert", "laud-frd", "@s.txt", "--out-dir", "@x/a/b"},
                   0,
                   "",
                   "@x/a/b/s.frd\n",
                   Folder{{"s.txt", Source}, {"x/a/b/s.frd", Curve1 + Curve2}}},
        SafetyCase{"OutDirBelowAFile",
                   Folder{{"s.txt", Source}, {"f", Old}},
                   {"convert", "laud-frd", "@s.txt", "--out-dir", "@f/a"},
                   1,
                   Line("@f", "Ung\xC3\xBCltiger Dateiname.\n"),
                   "",
                   Folder{{"s.txt", Source}, {"f", Old}}},
        // A bad value after good rows replaced the earlier plot by a partial one.
        SafetyCase{"PlotThatFailsKeepsTheEarlierPlot",
                   Folder{{"s.txt", OverflowSource}, {"p.plt", Old}},
                   {"plot", "@s.txt", "@p.plt"},
                   1,
                   "qorexport-cli: @s.txt: Gleitkomma\xC3\xBC"
                   "berlauf.\n",
                   "",
                   Folder{{"s.txt", OverflowSource}, {"p.plt", Old}}}),
    [](const testing::TestParamInfo<SafetyCase> &row) { return row.param.name; });

// Standard output on a full disk: `read` printed its JSON cut short and reported success.
TEST(DataSafetyOutput, StandardOutputThatFailsIsAnError) {
    const qortest::TempDir dir;
    const ProgramResult result =
        qortest::RunProgram(QOR_CLI_PATH, {"read", dir.Write("s.txt", LongSource), "--lang", "de"},
                            dir, std::nullopt, "/dev/full");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "qorexport-cli: Standardausgabe: Zu wenig Speicherplatz.\n");
}

// Memory ran out on a line without end, and the program aborted (exit 134). It now ends with a
// message in its language and writes nothing, in read and convert alike. The run's address space
// is limited, so that memory runs out soon; a sanitizer needs more than that for itself, so the
// case runs only without one.
TEST(DataSafetyOutput, OutOfMemoryEndsWithAMessage) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#else
    constexpr std::uintmax_t EndlessLine = std::uintmax_t{1} << 31; // a hole: reads as zeros
    constexpr rlim_t AddressSpace = rlim_t{128} << 20;
    const qortest::TempDir dir;
    const std::string source = dir.Write("endless.txt", "");
    fs::resize_file(source, EndlessLine);
    const std::string out = dir.Write("out.frd", Old);
    for (const auto &[code, message] :
         {std::pair{"de", "Zu wenig Arbeitsspeicher.\n"}, std::pair{"en", "Out of memory.\n"}})
        for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
                 {"read", source, "--lang", code},
                 {"convert", "laud-frd", source, out, "--lang", code}}) {
            const ProgramResult result = [&] {
                const qortest::ResourceLimit limit(RLIMIT_AS, AddressSpace);
                return qortest::RunProgram(QOR_CLI_PATH, args, dir, std::nullopt, "/dev/null");
            }();
            EXPECT_EQ(result.exitCode, 1) << args.front() << " " << code;
            EXPECT_EQ(result.err, Line(source, message)) << args.front() << " " << code;
        }
    EXPECT_EQ(dir.Read("out.frd"), Old);
#endif
}

// A pipe is read as a stream, as `<(command)` and /dev/stdin give one.
TEST(DataSafetyOutput, PipeIsReadAsAStream) {
    const qortest::TempDir dir;
    const ProgramResult result = qortest::RunProgram(
        "/bin/sh",
        {"-c", "printf '//VAL01 A\\r\\n1;2\\r\\n' | \"$0\" read /dev/stdin", QOR_CLI_PATH}, dir);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("\"data\": [\n    \"V1\",\n    \"1;2\"\n  ]"), std::string::npos)
        << result.out;
}

// A batch where the system starts fewer worker threads than there are cores, down to none (a
// limit of processes for the user), converts every source all the same.
TEST(DataSafetyOutput, BatchGoesOnWhenThreadsCannotStart) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "runs the program as another user, which only root may";
    for (const char *processes : {"--nproc=1", "--nproc=2"}) {
        const qortest::TempDir dir;
        fs::permissions(dir.PathOf(""), fs::perms::all);
        std::vector<std::string> args{processes, "setpriv", "--reuid=65534", "--regid=65534",
                                      "--clear-groups"};
#if defined(__SANITIZE_ADDRESS__)
        // The leak checker needs a thread of its own at the end, which the limit does not leave.
        args.insert(args.end(), {"/usr/bin/env", "ASAN_OPTIONS=detect_leaks=0"});
#endif
        args.insert(args.end(), {QOR_CLI_PATH, "convert", "laud-frd"});
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            args.push_back(dir.Write(name, Source));
        args.insert(args.end(), {"--out-dir", dir.PathOf("out")});
        const ProgramResult result = qortest::RunProgram("/usr/bin/prlimit", args, dir);
        EXPECT_EQ(result.exitCode, 0) << processes;
        EXPECT_EQ(result.err, "") << processes;
        for (const char *name : {"out/a.frd", "out/b.frd", "out/c.frd"})
            EXPECT_EQ(dir.Read(name), Curve1 + Curve2) << processes << " " << name;
    }
}

// A batch writes its files ahead on the workers where it can, and in turn where it cannot: with
// few descriptors to spare, and with an output that is a link to a device, every file is written
// and named in the order of the sources, and the device is written through.
TEST(DataSafetyOutput, BatchWritesAheadOnlyWhatItCan) {
    for (const char *descriptors : {"--nofile=32", "--nofile=64", "--nofile=1024"}) {
        const qortest::TempDir dir;
        fs::create_directory(dir.PathOf("out"));
        fs::create_symlink("/dev/null", dir.PathOf("out/s3.frd"));
        std::vector<std::string> args{descriptors, QOR_CLI_PATH, "convert", "laud-frd"};
        std::string names;
        for (int i = 0; i < 8; ++i) {
            const std::string name = "s" + std::to_string(i);
            args.push_back(dir.Write(name + ".txt", Source));
            names += dir.PathOf("out/" + name + ".frd") + "\n";
        }
        args.insert(args.end(), {"--out-dir", dir.PathOf("out")});
        const ProgramResult result = qortest::RunProgram("/usr/bin/prlimit", args, dir);
        EXPECT_EQ(result.exitCode, 0) << descriptors;
        EXPECT_EQ(result.err, "") << descriptors;
        EXPECT_EQ(result.out, names) << descriptors;
        EXPECT_TRUE(fs::is_symlink(dir.PathOf("out/s3.frd"))) << descriptors;
        for (int i = 0; i < 8; ++i) {
            if (i != 3) {
                EXPECT_EQ(dir.Read("out/s" + std::to_string(i) + ".frd"), Curve1 + Curve2)
                    << descriptors << " " << i;
            }
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.PathOf("out")), {}), 8) << descriptors;
    }
}

// Help and version on a full disk said nothing and exited 0.
TEST(DataSafetyOutput, HelpAndVersionToAFullDiskAreAnError) {
    const qortest::ScopedEnvironment german = qortest::GermanMessages();
    for (const std::vector<std::string> &args :
         std::vector<std::vector<std::string>>{{"--help"}, {"--version"}, {"convert", "--help"}}) {
        const qortest::TempDir dir;
        const ProgramResult result =
            qortest::RunProgram(QOR_CLI_PATH, args, dir, std::nullopt, "/dev/full");
        EXPECT_EQ(result.exitCode, 1) << args.front();
        EXPECT_EQ(result.err, "qorexport-cli: Standardausgabe: Zu wenig Speicherplatz.\n")
            << args.front();
    }
}

// An output that is a device, a FIFO or a descriptor of the process is written as named: no
// extension is appended and no regular file made beside it.
TEST(DataSafetyOutput, DevicesAndPipesAreWrittenAsNamed) {
    const qortest::TempDir dir;
    const std::string source = dir.Write("s.txt", Source);
    const std::string fifo = dir.PathOf("outpipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string program;
        std::vector<std::string> args;
        std::string out;
    };
    const std::vector<Case> cases{
        {QOR_CLI_PATH, {"convert", "laud-frd", source, "/dev/null"}, "/dev/null\n"},
        {QOR_CLI_PATH, {"plot", source, "/dev/null"}, "/dev/null\n"},
        {"/bin/sh",
         {"-c", "\"$0\" convert laud-frd \"$1\" /dev/fd/3 3>\"$2\"", QOR_CLI_PATH, source,
          dir.PathOf("through-3")},
         "/dev/fd/3\n"},
        {"/bin/sh",
         {"-c", "cat \"$2\" > \"$3\" & \"$0\" convert laud-frd \"$1\" \"$2\"; wait", QOR_CLI_PATH,
          source, fifo, dir.PathOf("from-fifo")},
         fifo + "\n"},
    };
    for (const Case &c : cases) {
        const qortest::TempDir capture;
        const ProgramResult result = qortest::RunProgram(c.program, c.args, capture);
        EXPECT_EQ(result.exitCode, 0) << c.out << result.err;
        EXPECT_EQ(result.out, c.out);
    }
    EXPECT_FALSE(fs::exists("/dev/null.frd"));
    EXPECT_FALSE(fs::exists("/dev/null.plt"));
    EXPECT_EQ(dir.Read("through-3"), Curve1 + Curve2);
    EXPECT_EQ(dir.Read("from-fifo"), Curve1 + Curve2);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_FALSE(fs::exists(fifo + ".frd"));
}

// Read and convert take at most 1.5 times the source's size plus 20 MB: within that address
// space they finish as without a limit. The line of NUL bytes is longer than the most that one
// read asks for, where the reader once held it twice while it grew. (Speed and the peak of larger
// files: bench/process.)
TEST(DataSafetyOutput, ReadAndConvertFitInTheirMemoryGoal) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#else
    constexpr std::uintmax_t Mb = std::uintmax_t{1} << 20;
    // The NUL bytes are a hole in the file, which reads as zeros.
    const struct {
        const char *kind;
        std::string repeated;
        std::uintmax_t size;
    } kinds[] = {
        {"NUL bytes", "", 96 * Mb},
        {"one long line", "1000.0;", 20 * Mb},
        {"data lines", DataLine, 20 * Mb},
    };
    for (const auto &[kind, repeated, size] : kinds) {
        const rlim_t goal = size + size / 2 + 20 * Mb;
        const qortest::TempDir dir;
        std::string bytes = "//VAL01 A\r\n";
        while (!repeated.empty() && bytes.size() < size)
            bytes += repeated;
        const std::string source = dir.Write("s.txt", bytes);
        fs::resize_file(source, std::max<std::uintmax_t>(bytes.size(), size));
        bytes.clear();
        bytes.shrink_to_fit();
        for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
                 {"read", source}, {"convert", "laud-frd", source, dir.PathOf("out.frd")}}) {
            const qortest::TempDir capture;
            const ProgramResult unlimited =
                qortest::RunProgram(QOR_CLI_PATH, args, capture, std::nullopt, "/dev/null");
            std::vector<std::string> limitedArgs{"--as=" + std::to_string(goal), QOR_CLI_PATH};
            limitedArgs.insert(limitedArgs.end(), args.begin(), args.end());
            const ProgramResult limited = qortest::RunProgram("/usr/bin/prlimit", limitedArgs,
                                                              capture, std::nullopt, "/dev/null");
            EXPECT_EQ(limited.exitCode, unlimited.exitCode) << kind << " " << args.front();
            EXPECT_EQ(limited.err, unlimited.err) << kind << " " << args.front();
        }
    }
#endif
}

// Standard input read for "-" is named "-" in a message, as it was given.
TEST(DataSafetyOutput, StandardInputIsNamedAsGiven) {
    const qortest::TempDir dir;
    const ProgramResult result = qortest::RunProgram(
        "/bin/sh", {"-c", "\"$0\" read - --lang de < /dev/zero", QOR_CLI_PATH}, dir);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "qorexport-cli: -: Ist ein Ger\xC3\xA4t, keine Datei.\n");
}

} // namespace
