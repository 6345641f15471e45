/*
 * Formats the Thiele-Small parameters as one line per entry of Rows, in that order. Each line is
 * two spaces, the label padded to six columns, the value in fixed notation with the row's
 * decimals, and the unit.
 */
#include "core/processing/ThieleSmallTable.h"

#include <charconv>

namespace qor {
namespace {

constexpr std::size_t Indent = 2;
constexpr std::size_t LabelWidth = 6;

// The rows: a label, the value, its decimals and unit.
struct Row {
    std::string_view label;
    // A pointer to member lets one loop read every parameter, and lets it pick out the Re row by
    // comparison.
    double ThieleSmallParameters::*value;
    int decimals;
    std::string_view unit;
};
constexpr Row Rows[] = {
    {"Re", &ThieleSmallParameters::re, 3, " Ohm"},     {"fs", &ThieleSmallParameters::fs, 2, " Hz"},
    {"Zmax", &ThieleSmallParameters::zmax, 3, " Ohm"}, {"r0", &ThieleSmallParameters::r0, 3, ""},
    {"f1", &ThieleSmallParameters::f1, 2, " Hz"},      {"f2", &ThieleSmallParameters::f2, 2, " Hz"},
    {"Qms", &ThieleSmallParameters::qms, 3, ""},       {"Qes", &ThieleSmallParameters::qes, 3, ""},
    {"Qts", &ThieleSmallParameters::qts, 3, ""},
};

void AppendFixed(std::string &out, double value, int decimals) {
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    out.append(text, end);
}

} // namespace

std::string ThieleSmallLines(const ThieleSmallParameters &parameters, std::string_view estimated) {
    std::string lines;
    for (const Row &row : Rows) {
        std::string line(Indent, ' ');
        line += row.label;
        // The label is padded to column 8: "Zmax" becomes "  Zmax  ", and fs 40 with 2 decimals
        // then appends "40.00" and " Hz".
        line.resize(Indent + LabelWidth, ' ');
        AppendFixed(line, parameters.*row.value, row.decimals);
        line += row.unit;
        if (row.value == &ThieleSmallParameters::re && parameters.reEstimated)
            line.append(" (").append(estimated).append(")");
        lines += line + '\n';
    }
    return lines;
}

} // namespace qor
