#pragma once
// The separators and line ends between the values of rows, appended to the rows' bytes.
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

// Writes a separator or a line end at `out`, which has room for it, and returns its end: a
// piece of one to four bytes in moves of a length known where they are compiled, as AppendPiece
// appends it.
[[gnu::always_inline]] inline char *WritePiece(char *out, std::string_view piece) {
    switch (piece.size()) {
    case 0:
        break;
    case 1:
        *out = piece[0];
        break;
    case 2:
        std::memcpy(out, piece.data(), 2);
        break;
    case 3:
        std::memcpy(out, piece.data(), 3);
        break;
    case 4:
        std::memcpy(out, piece.data(), 4);
        break;
    default:
        std::memcpy(out, piece.data(), piece.size());
        break;
    }
    return out + piece.size();
}

} // namespace qor
