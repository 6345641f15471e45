#pragma once
// The curve view's legend in rows: its entries, each as wide as its marker and its whole name,
// wrapped over as many rows as the width needs, in order.
#include <cstddef>
#include <span>
#include <vector>

namespace qor {

// A row of the legend: `count` entries from index `first` on, `width` wide from the left edge of
// the first to the right edge of the last.
struct LegendRow {
    std::size_t first;
    std::size_t count;
    double width;
    bool operator==(const LegendRow &) const = default;
};

// The entries of `widths` in rows of at most `width`, `gap` between two entries of a row: a row
// takes the next entries while they fit, and at least one, so an entry wider than `width` takes
// a row of its own. No row for no entries.
std::vector<LegendRow> WrapIntoRows(std::span<const double> widths, double width, double gap);

// Where an entry of the legend goes: its row, from 0 at the top, and its left edge.
struct LegendPlace {
    std::size_t row;
    double x;
    bool operator==(const LegendPlace &) const = default;
};

// The place of each entry of `widths` in the rows of WrapIntoRows, the rows centred in `width`
// as one block: each begins at the left edge of the widest, `gap` between two entries.
std::vector<LegendPlace> PlaceInRows(std::span<const double> widths, double width, double gap);

} // namespace qor
