// An output is refused when it names a source: the same file now (any name of it), or the path
// the source was read from, also after another file took that path (as editors save).
#include "core/files/KeptFiles.h"
#include "core/Errors.h"

#include "common/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct KeptCase {
    const char *name;
    const char *output; // relative to the folder
    bool replaceSource; // a new file was renamed over the source after it was read
    bool refused;
};

TEST(KeptFiles, OutputNamingTheSourceIsRefused) {
    const KeptCase cases[] = {
        {"SameName", "s.txt", false, true},
        {"SameNameAfterTheSourceWasReplaced", "s.txt", true, true},
        {"OtherSpelling", "sub/../s.txt", true, true},
        {"HardLinkOfTheSource", "h.txt", false, true},
        {"HardLinkOfTheSourceAsRead", "h.txt", true, true},
        {"OtherFile", "o.txt", true, false},
    };
    for (const KeptCase &c : cases) {
        const qortest::TempDir dir;
        std::filesystem::create_directory(dir.PathOf("sub"));
        const std::string source = dir.Write("s.txt", "source");
        std::filesystem::create_hard_link(source, dir.PathOf("h.txt"));
        qor::KeptFiles kept;
        kept.AddSource(source);
        if (c.replaceSource) {
            ASSERT_EQ(std::rename(dir.Write("new.txt", "edited").c_str(), source.c_str()), 0);
        }
        bool refused = false;
        try {
            kept.RequireNoneKept({dir.PathOf(c.output)});
        } catch (const qor::CommandError &error) {
            refused = true;
            EXPECT_NE(error.message().find("s.txt"), std::string::npos) << c.name;
        }
        EXPECT_EQ(refused, c.refused) << c.name;
    }
}

// A name that leads to several kept files is refused for the one kept first: here the source's
// path, kept before the file written from another source that has since taken that path.
TEST(KeptFiles, TheFileKeptFirstIsNamed) {
    const qortest::TempDir dir;
    const std::string source = dir.Write("s.txt", "source");
    const std::string written = dir.Write("w.frd", "written");
    qor::KeptFiles kept;
    kept.AddSource(source);
    kept.AddWritten({written}, dir.PathOf("other.txt"));
    ASSERT_EQ(std::rename(written.c_str(), source.c_str()), 0);
    const qor::KeptFileError expected(source, source, {});
    try {
        kept.RequireNoneKept({dir.PathOf("o.frd"), source});
        ADD_FAILURE() << "not refused";
    } catch (const qor::CommandError &error) {
        EXPECT_EQ(error.message(), expected.message());
    }
}

// Every one of many kept files is found, the first of its name.
TEST(KeptFiles, ManyKeptFilesAreEachFound) {
    const qortest::TempDir dir;
    constexpr int Count = 300;
    qor::KeptFiles kept;
    for (int i = 0; i < Count; ++i) {
        const std::string source = dir.Write("s" + std::to_string(i) + ".txt", "source");
        kept.AddSource(source);
        kept.AddWritten({dir.Write("w" + std::to_string(i) + ".frd", "written")}, source);
    }
    EXPECT_NO_THROW(kept.RequireNoneKept({dir.PathOf("new.frd")}));
    for (int i = 0; i < Count; i += 37) {
        const std::string written = dir.PathOf("w" + std::to_string(i) + ".frd");
        const std::string from = dir.PathOf("s" + std::to_string(i) + ".txt");
        const qor::KeptFileError expected(written, written, from);
        try {
            kept.RequireNoneKept({written});
            ADD_FAILURE() << written << " not refused";
        } catch (const qor::CommandError &error) {
            EXPECT_EQ(error.message(), expected.message()) << written;
        }
    }
}

} // namespace
