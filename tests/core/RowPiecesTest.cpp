#include "core/formats/RowPieces.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// Pieces of every length the copies of known length take and beyond, appended to rows that fill
// their room to its end, so that the row grows on the append, and to rows with room to spare.
TEST(AppendPiece, AppendsEveryLengthWhetherTheRowGrowsOrNot) {
    const std::string_view pieces[] = {"", "\t", "\r\n", "   ", "\r\n\r\n", " ;\t;\r\n"};
    for (const std::string_view piece : pieces)
        for (std::size_t filled = 0; filled <= 40; ++filled) {
            std::string row(filled, '7');
            row.shrink_to_fit();
            const std::string expected = row + std::string(piece);
            qor::AppendPiece(row, piece);
            EXPECT_EQ(row, expected) << filled << " bytes before " << piece.size();
            EXPECT_EQ(row.c_str()[row.size()], '\0');
        }
}

// Written in place, a short piece of every length is its bytes, and nothing after its word
// changes.
TEST(WritePiece, WritesEveryShortLengthAndNothingAfter) {
    const std::string_view pieces[] = {"", "\t", "\r\n", "   ", "\r\n\r\n"};
    for (const std::string_view piece : pieces) {
        std::string out(16, '7');
        const char *const end = qor::WritePiece(out.data() + 1, qor::ShortPieceOf(piece));
        EXPECT_EQ(end, out.data() + 1 + piece.size());
        EXPECT_EQ(out.substr(0, 1 + piece.size()), "7" + std::string(piece));
        EXPECT_EQ(out.substr(1 + qor::ShortPieceBytes),
                  std::string(15 - qor::ShortPieceBytes, '7'));
    }
}

} // namespace
