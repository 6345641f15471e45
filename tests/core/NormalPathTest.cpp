// The normal path of a name, compared with what std::filesystem makes of it (absolute, then
// lexically_normal): a table of the tricky steps, then every path of up to four steps drawn from
// them.
#include "core/files/NormalPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Stands in as the working directory for every relative name.
constexpr std::string_view Folder = "/work/dir";

// A relative name is joined onto Folder before normalising: "../a.frd" becomes
// "/work/dir/../a.frd" and then "/work/a.frd".
std::string Expected(const std::string &name) {
    const std::filesystem::path path(name);
    return (path.is_absolute() ? path : std::filesystem::path(Folder) / path)
        .lexically_normal()
        .string();
}

TEST(NormalPath, IsWhatTheFileSystemLibraryMakes) {
    const char *const names[] = {
        "a.frd",  "./a.frd", "../a.frd",    "sub/../a.frd", "/a//b", "/a/b/",
        "/a/b/.", "/a/b/..", "/..",         "/../a",        "//a",   "a/./b/",
        "..",     ".",       "../../../..", "/a/b/../..",   "a b/c", "/"};
    for (const char *name : names)
        EXPECT_EQ(qor::NormalPath(name, Folder), Expected(name)) << name;
}

TEST(NormalPath, EveryPathOfFewStepsIsWhatTheFileSystemLibraryMakes) {
    const std::vector<std::string> steps = {"a", "bc", ".", "..", ""};
    std::vector<std::string> names = {""};
    // Each round extends every name gathered so far, the empty one included, so the list grows
    // from 1 to 6, 36, 216 and then 1296 names.
    for (int depth = 0; depth < 4; ++depth) {
        std::vector<std::string> longer;
        for (const std::string &name : names)
            for (const std::string &step : steps)
                longer.push_back(name.empty() && depth == 0 ? step : name + "/" + step);
        names.insert(names.end(), longer.begin(), longer.end());
    }
    for (const std::string &name : names) {
        // The empty start name, and the empty name made from step "" in the first round, are
        // skipped.
        if (name.empty())
            continue;
        EXPECT_EQ(qor::NormalPath(name, Folder), Expected(name)) << name;
        EXPECT_EQ(qor::NormalPath("/" + name, Folder), Expected("/" + name)) << "/" + name;
    }
}

TEST(NormalPath, WithoutAWorkingDirectoryARelativeNameStaysAsItIs) {
    // With an empty working directory a relative name is returned untouched, ".." and all, while
    // an absolute one is still normalised.
    EXPECT_EQ(qor::NormalPath("sub/../a.frd", ""), "sub/../a.frd");
    EXPECT_EQ(qor::NormalPath("/x/../a.frd", ""), "/a.frd");
    EXPECT_EQ(qor::NormalPath("", Folder), "");
}

TEST(NormalPath, WorkingDirectoryIsTheProcesssOwn) {
    EXPECT_EQ(qor::WorkingDirectory(), std::filesystem::current_path().string());
}

} // namespace
