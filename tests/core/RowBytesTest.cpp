#include "core/formats/RowBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace qor {
namespace {

// Rows written through the pointer and appended keep their bytes as the block grows, also past
// twice its size at once; cleared, the block keeps its room.
TEST(RowBytes, KeepsTheBytesWrittenAsItGrows) {
    RowBytes bytes;
    EXPECT_TRUE(bytes.View().empty());
    std::string expected;
    for (std::size_t row = 0; row < 200; ++row) {
        const std::string text(row % 7 + 1, static_cast<char>('a' + row % 26));
        bytes.Reserve(text.size() + 1);
        ASSERT_TRUE(bytes.HasRoom(text.size() + 1));
        text.copy(bytes.End(), text.size());
        bytes.SetEnd(bytes.End() + text.size());
        bytes.Append(";");
        expected += text + ";";
    }
    const std::string wide(5000, 'w');
    bytes.Append(wide);
    expected += wide;
    EXPECT_EQ(bytes.View(), expected);
    EXPECT_EQ(bytes.Size(), expected.size());
    bytes.Clear();
    EXPECT_EQ(bytes.Size(), 0U);
    EXPECT_TRUE(bytes.HasRoom(expected.size()));
}

} // namespace
} // namespace qor
