/*
 * Tests that qor::LineViews, built from a range of string_view, returns each view by index and
 * through random-access iterators pointing at the caller's own bytes. Lines come from one buffer,
 * from interleaved buffers, in reverse order, or with long lines among them. LinesOf cuts a buffer
 * into views, and NumberedLines makes that buffer. ExpectSameViews checks sizes, data pointers,
 * contents and empty-line counts against the input.
 */
#include "core/reading/LineViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Views = std::vector<std::string_view>;

// Each line of the list is the very view it was given: the same bytes, not a copy of them (an
// empty line only has to be empty), by index and in order.
void ExpectSameViews(const Views &given) {
    const qor::LineViews lines(given.begin(), given.end());
    ASSERT_EQ(lines.size(), given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        ASSERT_EQ(lines[i].size(), given[i].size()) << "line " << i;
        if (!given[i].empty()) {
            // An empty view's data pointer may be anything, so identity is checked only for
            // non-empty lines.
            ASSERT_EQ(lines[i].data(), given[i].data()) << "line " << i;
        }
    }
    // The pointer checks above prove identity; these compare contents and the number of empty
    // lines over the whole range.
    EXPECT_TRUE(std::ranges::equal(lines, given));
    EXPECT_EQ(std::ranges::count_if(lines, &std::string_view::empty),
              std::ranges::count_if(given, &std::string_view::empty));
}

// The lines of `bytes` cut at every "\n", as a reader takes them from a buffer.
Views LinesOf(const std::string &bytes) {
    Views lines;
    // Using <= lets a trailing "\n" produce a final empty line: "a\n" gives "a" and "". When no
    // "\n" remains, find returns npos, min clamps it to the size, and at then passes the size and
    // ends the loop.
    for (std::size_t at = 0; at <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        lines.push_back(std::string_view(bytes).substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string NumberedLines(int count, int emptyEvery) {
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += (i % emptyEvery == 0 ? std::string() : "20.000;" + std::to_string(i)) + "\n";
    return bytes;
}

TEST(LineViews, GivesBackEveryViewWhereverItsBytesLie) {
    const std::string first = NumberedLines(1000, 7);
    const std::string second = NumberedLines(300, 5);
    const std::string text = "V1";
    // Lines of 64 KB and more, and short lines as far apart, among short lines in order.
    std::string wide = first;
    // Lengths just below, at and above 65536 bytes, each followed by 100 short lines.
    for (const std::size_t length : {65534UL, 65535UL, 65536UL, 200000UL})
        wide += std::string(length, 'x') + "\n" + NumberedLines(100, 3);
    const struct {
        const char *layout;
        std::function<Views()> lines;
    } cases[] = {
        {"none", [] { return Views{}; }},
        {"one buffer in order, over several blocks", [&] { return LinesOf(first); }},
        {"only empty lines", [] { return Views(600, std::string_view()); }},
        {"long lines, and lines as far apart", [&] { return LinesOf(wide); }},
        {"only the short lines, the long ones between them left out",
         [&] {
             Views lines = LinesOf(wide);
             // Dropping lines over 1000 bytes leaves short lines whose neighbours lie up to 200000
             // bytes apart in memory.
             std::erase_if(lines, [](std::string_view line) { return line.size() > 1000; });
             return lines;
         }},
        {"lines of a block before its first",
         [&] {
             Views lines = LinesOf(first);
             // Reversed, so each later view points to a lower address than the one before it.
             std::ranges::reverse(lines);
             return lines;
         }},
        {"two buffers taking turns, a text of its own among them",
         [&] {
             const Views a = LinesOf(first);
             const Views b = LinesOf(second);
             Views lines;
             for (std::size_t i = 0; i < a.size(); ++i) {
                 lines.push_back(a[i]);
                 // second holds 301 lines (300 plus the trailing empty one), so b is indexed
                 // modulo its size. Every 50th pair uses the separate buffer text instead.
                 lines.push_back(i % 50 == 0 ? std::string_view(text) : b[i % b.size()]);
             }
             return lines;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.layout);
        ExpectSameViews(c.lines());
    }
}

TEST(LineViews, IteratesWithRandomAccess) {
    const std::string bytes = NumberedLines(600, 9);
    const Views given = LinesOf(bytes);
    const qor::LineViews lines(given.begin(), given.end());
    // Checked at compile time, so the it[-299] and difference operations below are sure to
    // compile.
    static_assert(std::random_access_iterator<qor::LineViews::const_iterator>);
    auto it = lines.begin() + 300;
    EXPECT_EQ(*it, given[300]);
    EXPECT_EQ(it[-299], given[1]);
    EXPECT_EQ(lines.end() - it, static_cast<std::ptrdiff_t>(given.size() - 300));
    EXPECT_EQ(*--it, given[299]);
    EXPECT_LT(lines.begin(), it);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()),
              std::vector<std::string>(given.begin(), given.end()));
}

} // namespace
