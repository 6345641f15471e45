/*
 * Holds the nine formats as one constant table, where each entry names only what differs from
 * ExportFormat's defaults. An entry is found by its command-line name or its menu item name with a
 * linear search. A compile-time check requires every line end and separator to fit the short
 * pieces that rows are written with.
 */
#include "core/formats/ExportFormats.h"

#include "core/formats/RowPieces.h"

#include <algorithm>

namespace qor {
namespace {

// The Clio formats end their rows with LF alone, not the CR LF default.
constexpr std::string_view Lf = "\n";

} // namespace

// Only the MLSSA and Clio formats have a header line. The MLSSA headers need a CR LF after them,
// while the Clio headers carry their own LF. The two-column and Clio formats start their rows at
// index 0, the others at 1.
constexpr std::array<ExportFormat, 9> ExportFormats{{
    {
        .menuItem = "LAUDfrd1",
        .cliName = "laud-frd",
        .caption = "LAUD(*.&frd)",
        .filterDescription = "LAUD-File *.frd",
        .filterPattern = "*.frd",
        .defaultExtension = "frd",
        .contents = "Frequency - SPL - Phase",
    },
    {
        .menuItem = "LAUDzma1",
        .cliName = "laud-zma",
        .caption = "LAUD(*.&zma)",
        .filterDescription = "LAUD-File *.zma",
        .filterPattern = "*.zma",
        .defaultExtension = "zma",
        .contents = "Frequency - Impedance - Phase",
        .values = ValueKind::Impedance,
    },
    {
        .menuItem = "MLSSAfmp1",
        .cliName = "mlssa-fmp",
        .caption = "&MLSSA(*.fmp)",
        .filterDescription = "MLSSA-File *.fmp",
        .filterPattern = "*.fmp",
        .defaultExtension = "fmp",
        .contents = "Frequency - SPL - Phase",
        .headerLine = "     Hz         dB          deg",
        .headerNeedsLineEnd = true,
    },
    {
        .menuItem = "MLSSAfm1",
        .cliName = "mlssa-fm",
        .caption = "ML&SSA(*.fm)",
        .filterDescription = "MLSSA-File *.fm",
        .filterPattern = "*.fm",
        .defaultExtension = "fm",
        .contents = "Frequency - SPL",
        .builder = RowBuilder::TwoColumn,
        .headerLine = "     Hz         dB",
        .headerNeedsLineEnd = true,
        .firstRowIndex = 0,
    },
    {
        .menuItem = "IMPfrd1",
        .cliName = "imp-frd",
        .caption = "&IMP(*.frd)",
        .filterDescription = "IMP-File *.frd",
        .filterPattern = "*.frd",
        .defaultExtension = "frd",
        .contents = "Frequency - SPL - Phase",
    },
    {
        .menuItem = "IMPzma1",
        .cliName = "imp-zma",
        .caption = "IM&P(*.zma)",
        .filterDescription = "IMP-File *.zma",
        .filterPattern = "*.zma",
        .defaultExtension = "zma",
        .contents = "Impedance - Phase",
        .values = ValueKind::Impedance,
    },
    {
        .menuItem = "IMPzfr1",
        .cliName = "imp-zfr",
        .caption = "IMP(*.zf&r)",
        .filterDescription = "IMP-File *.zfr",
        .filterPattern = "*.zfr",
        .defaultExtension = "zfr",
        .contents = "Frequency - Impedance - Phase",
        .values = ValueKind::Impedance,
    },
    {
        .menuItem = "ClioSPLtxt1",
        .cliName = "clio-spl",
        .caption = "&Clio-SPL (*.txt)",
        .filterDescription = "Clio-SPL-File *.txt",
        .filterPattern = "*.txt",
        .defaultExtension = "txt",
        .contents = "Frequency - SPL",
        .builder = RowBuilder::Clio,
        .row = ClioSplRow,
        .headerLine = "    Freq\t      dB\t   Phase\n",
        .lineEnd = Lf,
        .firstRowIndex = 0,
    },
    {
        .menuItem = "ClioIMPtxt1",
        .cliName = "clio-imp",
        .caption = "C&lio-IMP (*.txt)",
        .filterDescription = "Clio-IMP-File *.txt",
        .filterPattern = "*.txt",
        .defaultExtension = "txt",
        .contents = "Frequency - Impedance",
        .values = ValueKind::Impedance,
        .builder = RowBuilder::Clio,
        .row = ClioImpRow,
        .headerLine = "    Freq\t     Ohm\t   Phase\n",
        .lineEnd = Lf,
        .firstRowIndex = 0,
    },
}};

// Rows are written with their separators and line ends as words of their bytes.
static_assert(std::ranges::all_of(ExportFormats, [](const ExportFormat &format) {
    // Evaluated at compile time, so a format whose line end or separator is too long fails to
    // build.
    return IsShortPiece(format.lineEnd) && IsShortPiece(format.row.separator);
}));

const ExportFormat *FindFormatByCliName(std::string_view name) {
    // Each entry is projected on cliName and compared exactly, so case and spacing must match;
    // with duplicate names the first entry wins.
    const auto found = std::ranges::find(ExportFormats, name, &ExportFormat::cliName);
    // The pointer stays valid for the whole program, because the table has static storage.
    return found == ExportFormats.end() ? nullptr : &*found;
}

// Searched the same way as by command-line name, but on the menu item's design name.
const ExportFormat *FindFormatByMenuItem(std::string_view menuItem) {
    const auto found = std::ranges::find(ExportFormats, menuItem, &ExportFormat::menuItem);
    return found == ExportFormats.end() ? nullptr : &*found;
}

} // namespace qor
