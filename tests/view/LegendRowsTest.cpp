#include "view/LegendRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace qor {
namespace {

TEST(LegendRows, EntriesWrapInOrderWithinTheWidth) {
    const struct {
        const char *what;
        std::vector<double> widths;
        double width;
        std::vector<LegendRow> rows;
    } cases[] = {
        {"no entries", {}, 100, {}},
        {"all in one row", {20, 30, 10}, 100, {{0, 3, 80}}},
        {"exactly the width", {40, 50}, 100, {{0, 2, 100}}},
        {"one beyond the width", {40, 51}, 100, {{0, 1, 40}, {1, 1, 51}}},
        {"the gap decides", {45, 45, 10}, 99, {{0, 1, 45}, {1, 2, 65}}},
        {"a wider entry alone in its row",
         {30, 150, 30, 30},
         100,
         {{0, 1, 30}, {1, 1, 150}, {2, 2, 70}}},
        {"a wide first entry", {150, 10}, 100, {{0, 1, 150}, {1, 1, 10}}},
        {"no room at all", {10, 10}, 0, {{0, 1, 10}, {1, 1, 10}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WrapIntoRows(c.widths, c.width, 10), c.rows) << c.what;
}

// Forty entries of mixed widths: every entry in exactly one row, in order, and no row of more
// than one entry wider than the width or with room for the next row's first entry.
TEST(LegendRows, ManyEntriesFillEachRowAsFarAsTheyFit) {
    std::vector<double> widths;
    for (int i = 0; i < 40; ++i)
        widths.push_back(60.0 + (i * 37) % 90);
    const double width = 400;
    const double gap = 12;
    const std::vector<LegendRow> rows = WrapIntoRows(widths, width, gap);
    std::size_t next = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const LegendRow &row = rows[r];
        ASSERT_EQ(row.first, next);
        ASSERT_GE(row.count, 1u);
        double sum = 0;
        for (std::size_t i = row.first; i < row.first + row.count; ++i)
            sum += widths[i];
        EXPECT_DOUBLE_EQ(row.width, sum + gap * double(row.count - 1));
        EXPECT_LE(row.width, width);
        if (r + 1 < rows.size()) {
            EXPECT_GT(row.width + gap + widths[rows[r + 1].first], width);
        }
        next += row.count;
    }
    EXPECT_EQ(next, widths.size());
}

// The rows are centred as one block: every row begins where the widest does.
TEST(LegendRows, RowsCentredAsOneBlock) {
    const struct {
        const char *what;
        std::vector<double> widths;
        std::vector<LegendPlace> places;
    } cases[] = {
        {"no entries", {}, {}},
        {"one row", {20, 30}, {{0, 20}, {0, 50}}},
        {"the widest row first", {40, 50, 30}, {{0, 0}, {0, 50}, {1, 0}}},
        {"the widest row last", {50, 50, 30}, {{0, 5}, {1, 5}, {1, 65}}},
        {"wider than the width", {120, 20}, {{0, -10}, {1, -10}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PlaceInRows(c.widths, 100, 10), c.places) << c.what;
}

} // namespace
} // namespace qor
