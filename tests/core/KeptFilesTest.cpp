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

} // namespace
