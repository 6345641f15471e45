// Files written ahead of their turn, from a plan or streamed as their rows are built: the same
// files as the export writes, named only at the commit; and nothing staged where a file could not
// be written without a name, so that the export is then written as usual.
#include "core/formats/StagedExport.h"
#include "core/Errors.h"
#include "core/formats/ExportStream.h"
#include "core/formats/ExportWriter.h"
#include "core/formats/RowBuilders.h"

#include "common/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace qor {
namespace {

const TextList Data = {"V1", "20.0;85.1;-12.5", "1000.0;90.25;3.0", "V2", "20.0;70.2;5.0",
                       "V3", "30.0;71.2;6.0"};

// The data as the format's builder takes it: two values a line for the two-column formats.
TextList DataFor(const ExportFormat &format, TextList data) {
    if (format.builder == RowBuilder::TwoColumn)
        for (std::string &line : data)
            line = line.substr(0, line.rfind(';'));
    return data;
}

ExportPlan PlanOf(std::string_view name, bool split, const TextList &data = Data) {
    const ExportFormat &format = *FindFormatByCliName(name);
    ExportPlan plan(format, split);
    EXPECT_EQ(PlanExport(DataFor(format, data), NumberSettings{}, plan), BuildOutcome::Built);
    return plan;
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> FilesIn(const qortest::TempDir &dir) {
    std::map<std::string, std::string> files;
    for (const auto &entry : std::filesystem::directory_iterator(dir.PathOf("")))
        files[entry.path().filename().string()] = dir.Read(entry.path().filename().string());
    return files;
}

// What an export left: its files, the names it finished and the message it ended with.
struct Outcome {
    std::map<std::string, std::string> files;
    std::vector<std::string> finished;
    std::string error;
    bool operator==(const Outcome &) const = default;
};

template <class Export> Outcome OutcomeOf(const qortest::TempDir &dir, Export exportFiles) {
    Outcome outcome;
    try {
        exportFiles(outcome.finished);
    } catch (const CommandError &error) {
        outcome.error = error.message();
    }
    outcome.files = FilesIn(dir);
    for (std::string &name : outcome.finished)
        name = std::filesystem::path(name).filename().string();
    return outcome;
}

// Staged and committed, every format with and without split writes what the export writes,
// also where a curve label comes twice and the second file is refused.
TEST(StagedExport, CommitWritesWhatTheExportWrites) {
    TextList repeated = Data;
    repeated[5] = "V2";
    for (const TextList &data : {Data, repeated})
        for (const ExportFormat &format : ExportFormats)
            for (const bool split : {false, true}) {
                SCOPED_TRACE(std::string(format.cliName) + (split ? " split" : ""));
                const ExportPlan plan = PlanOf(format.cliName, split, data);
                const qortest::TempDir usual, staged;
                const Outcome expected = OutcomeOf(usual, [&](std::vector<std::string> &finished) {
                    WriteExport(plan, usual.PathOf("out.x"), finished);
                });
                const Outcome got = OutcomeOf(staged, [&](std::vector<std::string> &finished) {
                    StagedExport files(plan, staged.PathOf("out.x"));
                    ASSERT_TRUE(files.Staged());
                    files.Commit(finished);
                });
                EXPECT_EQ(got, expected);
            }
}

// Many curves of many rows, so that the stream's buffer fills many times within a file.
TextList LongData() {
    TextList data;
    for (int curve = 1; curve <= 4; ++curve) {
        data.push_back("V" + std::to_string(curve));
        for (int row = 0; row < 3000; ++row)
            data.push_back(std::to_string(20 + row) + ".5;" + std::to_string(curve) + ".25;-1.5");
        data.push_back("no values");
    }
    return data;
}

// Streamed as they are built and committed, the rows of every format with and without split make
// what the export of their plan writes, also where a curve label comes twice.
TEST(StagedExport, StreamWritesWhatTheExportWrites) {
    TextList repeated = Data;
    repeated[5] = "V2";
    for (const TextList &data : {Data, repeated, LongData()})
        for (const ExportFormat &format : ExportFormats)
            for (const bool split : {false, true}) {
                SCOPED_TRACE(std::string(format.cliName) + (split ? " split" : ""));
                const qortest::TempDir usual, streamed;
                const Outcome expected = OutcomeOf(usual, [&](std::vector<std::string> &finished) {
                    WriteExport(PlanOf(format.cliName, split, data), usual.PathOf("out.x"),
                                finished);
                });
                const Outcome got = OutcomeOf(streamed, [&](std::vector<std::string> &finished) {
                    ExportStream stream(format, split, streamed.PathOf("out.x"));
                    ASSERT_EQ(StreamExport(DataFor(format, data), NumberSettings{}, stream),
                              BuildOutcome::Built);
                    StagedExport files = stream.Finish();
                    ASSERT_TRUE(files.Staged());
                    files.Commit(finished);
                });
                EXPECT_EQ(got, expected);
            }
}

// A stream whose build fails leaves nothing; one whose files cannot be written without a name
// stages nothing.
TEST(StagedExport, StreamLeavesNothingWhereItFails) {
    const qortest::TempDir dir;
    const ExportFormat &format = *FindFormatByCliName("laud-frd");
    {
        ExportStream stream(format, true, dir.PathOf("out.frd"));
        TextList broken = LongData();
        broken[broken.size() - 2] = "20.0;1." + std::string(298, 'x') + ";1.0";
        EXPECT_THROW(StreamExport(broken, NumberSettings{}, stream), InvalidNumberError);
    }
    TextList slashLabel = LongData();
    slashLabel[3002] = "V2/x";
    for (const auto &[target, data] : {std::pair{dir.PathOf("missing/out.frd"), LongData()},
                                       std::pair{dir.PathOf("out.frd"), slashLabel}}) {
        ExportStream stream(format, true, target);
        EXPECT_EQ(StreamExport(data, NumberSettings{}, stream), BuildOutcome::Built);
        EXPECT_FALSE(stream.Finish().Staged()) << target;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.PathOf("")), {}), 0);
}

// Until the commit the staged files have no name: the folder holds what it held, and an
// existing file keeps its bytes; dropped uncommitted, they leave nothing.
TEST(StagedExport, FilesHaveNoNameUntilTheCommit) {
    const qortest::TempDir dir;
    dir.Write("out.frd", "old");
    const ExportPlan plan = PlanOf("laud-frd", true);
    {
        StagedExport files(plan, dir.PathOf("out.frd"));
        ASSERT_EQ(files.Count(), 3U);
        EXPECT_EQ(FilesIn(dir), (std::map<std::string, std::string>{{"out.frd", "old"}}));
    }
    EXPECT_EQ(FilesIn(dir), (std::map<std::string, std::string>{{"out.frd", "old"}}));
    StagedExport files(plan, dir.PathOf("out.frd"));
    std::vector<std::string> finished;
    files.Commit(finished);
    EXPECT_EQ(finished.size(), 3U);
    EXPECT_FALSE(files.Staged());
    EXPECT_NE(dir.Read("out.frd"), "old");
}

// Where a file could not be written without a name, or its name could not be used, nothing is
// staged and nothing is written: the export is then written as usual and meets it in its turn.
TEST(StagedExport, NothingIsStagedWhereAFileCannotBeWrittenAhead) {
    const qortest::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.PathOf("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.PathOf("folder"));
    TextList slashLabel = Data;
    slashLabel[3] = "V2/x";
    struct Case {
        const char *name;
        std::string target;
        TextList data;
    };
    const Case cases[] = {
        {"Fifo", dir.PathOf("pipe"), Data},
        {"Device", "/dev/null", Data},
        {"Folder", dir.PathOf("folder"), Data},
        {"MissingFolder", dir.PathOf("missing/out.frd"), Data},
        {"NulInName", dir.PathOf(std::string("out\0.frd", 8)), Data},
        {"SlashInALabel", dir.PathOf("out.frd"), slashLabel},
    };
    for (const Case &c : cases) {
        const StagedExport files(PlanOf("laud-frd", true, c.data), c.target);
        EXPECT_FALSE(files.Staged()) << c.name;
        EXPECT_EQ(files.Count(), 0U) << c.name;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.PathOf("")), {}), 2);
}

} // namespace
} // namespace qor
