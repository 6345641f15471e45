#pragma once
// The separators and line ends between the values of rows, appended to the rows' bytes.
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace qor {

// Appends a separator or a line end, a piece of one to four bytes, as a copy of a length known
// where it is compiled: that copy is a move of the bytes, where a copy of the piece's own length
// is a call. A longer piece is appended as it is. Inlined where it is called, once or twice per
// row: as a call it cost more than the copy it saves.
[[gnu::always_inline]] inline void AppendPiece(std::string &out, std::string_view piece) {
    switch (piece.size()) {
    case 1:
        out.push_back(piece[0]);
        break;
    case 2:
        out.append(piece.data(), 2);
        break;
    case 3:
        out.append(piece.data(), 3);
        break;
    case 4:
        out.append(piece.data(), 4);
        break;
    default:
        out.append(piece);
        break;
    }
}

// A separator or a line end of at most this many bytes, as every one of the formats' tables is,
// is held as a word of its bytes.
inline constexpr std::size_t ShortPieceBytes = 4;

struct ShortPiece {
    std::array<char, ShortPieceBytes> bytes; // the piece, then zeros
    std::size_t size;
};

constexpr bool IsShortPiece(std::string_view piece) {
    return piece.size() <= ShortPieceBytes;
}

// The piece held as a word, for a short piece (IsShortPiece).
constexpr ShortPiece ShortPieceOf(std::string_view piece) {
    ShortPiece held{{}, piece.size()};
    for (std::size_t i = 0; i < piece.size() && i < ShortPieceBytes; ++i)
        held.bytes[i] = piece[i];
    return held;
}

// Writes the piece at `out`, which has room for ShortPieceBytes bytes, with one move of its word,
// and returns its end.
[[gnu::always_inline]] inline char *WritePiece(char *out, const ShortPiece &piece) {
    std::memcpy(out, piece.bytes.data(), ShortPieceBytes);
    return out + piece.size;
}

} // namespace qor
