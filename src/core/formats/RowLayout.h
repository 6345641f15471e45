#pragma once
// How the rows of the exports and of the plot writer render their values: one table of the
// column renderings and separators.
#include <array>
#include <string_view>

namespace qor {

struct ColumnRendering {
    int width;  // characters before the decimal mark
    int digits; // decimals
};

// Each value of a row with its column's rendering, the renderings joined by the separator.
struct RowLayout {
    std::array<ColumnRendering, 3> columns; // a row of two values uses the first two
    std::string_view separator;
};

// The rows of the LAUD, IMP and MLSSA formats, and of the plot writer.
inline constexpr RowLayout FourDecimalRow{{{{6, 4}, {6, 4}, {6, 4}}}, "   "};
inline constexpr RowLayout ClioSplRow{{{{6, 1}, {6, 1}, {5, 2}}}, "\t"};
inline constexpr RowLayout ClioImpRow{{{{5, 2}, {5, 2}, {5, 2}}}, "\t"};

} // namespace qor
