#include "core/formats/ExportPlan.h"

#include <gtest/gtest.h>

#include <string>

namespace qor {
namespace {

// A row is left out when every byte of it is one that trimming drops (codes 0 to 32), wherever
// in the row a byte that trimming keeps stands.
TEST(StepOf, RowIsWrittenWhenAnyByteOfItIsKept) {
    const ExportFormat &format = *FindFormatByCliName("laud-frd");
    const std::string blanks[] = {"", " ", std::string("\0", 1), "\t\r\n\x1f", "      "};
    for (const std::string &row : blanks)
        EXPECT_EQ(StepOf(format, false, 1, "1;2;3", row), RowStep::Skipped) << row.size();
    for (const char kept : {'!', '7', '\x7f', '\x80', '\xff'})
        for (std::size_t length = 1; length <= 20; ++length)
            for (std::size_t at = 0; at < length; ++at) {
                std::string row(length, ' ');
                row[at] = kept;
                EXPECT_EQ(StepOf(format, false, 1, "1;2;3", row), RowStep::Written)
                    << static_cast<int>(kept) << " at " << at << " of " << length;
            }
}

// Before the format's first row index nothing is written; from it on a curve marker starts a
// file with the split option and is skipped without, whatever its row holds.
TEST(StepOf, FirstRowIndexAndCurveMarkers) {
    const ExportFormat &fromOne = *FindFormatByCliName("laud-frd");
    ASSERT_EQ(fromOne.firstRowIndex, 1);
    EXPECT_EQ(StepOf(fromOne, false, 0, "1;2;3", "row"), RowStep::Skipped);
    EXPECT_EQ(StepOf(fromOne, true, 0, "V1", "V1"), RowStep::Skipped);
    EXPECT_EQ(StepOf(fromOne, true, 1, "V1", "V1"), RowStep::StartsFile);
    EXPECT_EQ(StepOf(fromOne, false, 1, "V1", "V1"), RowStep::Skipped);
    EXPECT_EQ(StepOf(fromOne, false, 1, "1;2;3", "row"), RowStep::Written);
}

} // namespace
} // namespace qor
