/*
 * Wraps legend entry widths greedily into rows, then places each entry in rows centred as one
 * block; PlaceInRows runs WrapIntoRows itself, so both always agree on where rows break.
 */
#include "view/LegendRows.h"

#include <algorithm>

namespace qor {

std::vector<LegendRow> WrapIntoRows(std::span<const double> widths, double width, double gap) {
    std::vector<LegendRow> rows;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (!rows.empty()) {
            LegendRow &row = rows.back();
            // An entry joins the row when the row plus a gap plus the entry fits, exactly fitting
            // included: widths 30 and 40 with gap 5 fit a width of 75.
            const double wider = row.width + gap + widths[i];
            if (wider <= width) {
                row.width = wider;
                ++row.count;
                continue;
            }
        }
        rows.push_back({i, 1, widths[i]});
    }
    return rows;
}

std::vector<LegendPlace> PlaceInRows(std::span<const double> widths, double width, double gap) {
    const std::vector<LegendRow> rows = WrapIntoRows(widths, width, gap);
    double widest = 0.0;
    for (const LegendRow &row : rows)
        widest = std::max(widest, row.width);
    // Every row starts at this one left edge, which is negative when an entry is wider than
    // `width`.
    const double left = (width - widest) / 2.0;
    std::vector<LegendPlace> places;
    places.reserve(widths.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double x = left;
        for (std::size_t i = rows[r].first; i < rows[r].first + rows[r].count; ++i) {
            places.push_back({r, x});
            x += widths[i] + gap;
        }
    }
    return places;
}

} // namespace qor
