/*
 * Holds the fixed table of the nine formats an export can write. Each entry pairs its names for
 * the menu, the command line and the file dialog with how its rows are built and laid out: value
 * kind, row builder, column renderings, separator, header line, line end and first row index.
 * Entries name shared constants instead of holding their own copies, so the seven LAUD, MLSSA and
 * IMP entries all take the same four-decimal columns, three blanks and CR LF. Callers reach an
 * entry through one of the two lookups, which search the table in order and return a pointer into
 * it.
 */
#include "core/ExportFormats.h"

#include <algorithm>

namespace qor {
namespace {

// Three columns of two numbers each. The two-column MLSSA fm entry names this triple as well, so a
// change here alters all seven entries that use it.
constexpr std::array<ColumnRendering, 3> FourDecimals{{{6, 4}, {6, 4}, {6, 4}}};
// The Clio entries have their own renderings. The impedance triple differs from the level one in
// the first two columns only.
constexpr std::array<ColumnRendering, 3> ClioSplColumns{{{6, 1}, {6, 1}, {5, 2}}};
constexpr std::array<ColumnRendering, 3> ClioImpColumns{{{5, 2}, {5, 2}, {5, 2}}};

constexpr std::string_view Blanks3 = "   ";
constexpr std::string_view Tab = "\t";
// ExportPlan::Add appends the entry's lineEnd after each row it keeps, and the writer appends it
// after a header that asks for one. So the seven CrLf entries end every line with CR LF, while the
// Clio entries end theirs with LF alone.
constexpr std::string_view CrLf = "\r\n";
constexpr std::string_view Lf = "\n";
// The writer writes no header for an entry whose headerLine is empty. A header's own trailing
// newline counts: the Clio headers end in \n and so set headerNeedsLineEnd to false, while the
// MLSSA headers have no line end and get CrLf appended.
constexpr std::string_view NoHeader = "";

} // namespace

// firstRowIndex is the first output row a plan keeps. With 1, ExportPlan::Add and ExportFileNames
// pass over row 0, so a curve marker there neither starts a file nor has its text written; with 0
// every row counts. Entries with the same filterPattern, such as the LAUD and IMP *.frd, differ in
// menuItem and cliName.
const std::array<ExportFormat, 9> ExportFormats{{
    {
        .menuItem = "LAUDfrd1",
        .cliName = "laud-frd",
        .caption = "LAUD(*.&frd)",
        .filterDescription = "LAUD-File *.frd",
        .filterPattern = "*.frd",
        .defaultExtension = "frd",
        .contents = "Frequency - SPL - Phase",
        .values = ValueKind::Level,
        .builder = RowBuilder::ThreeColumn,
        .columns = FourDecimals,
        .separator = Blanks3,
        .headerLine = NoHeader,
        .headerNeedsLineEnd = false,
        .lineEnd = CrLf,
        .firstRowIndex = 1,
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
        .builder = RowBuilder::ThreeColumn,
        .columns = FourDecimals,
        .separator = Blanks3,
        .headerLine = NoHeader,
        .headerNeedsLineEnd = false,
        .lineEnd = CrLf,
        .firstRowIndex = 1,
    },
    {
        .menuItem = "MLSSAfmp1",
        .cliName = "mlssa-fmp",
        .caption = "&MLSSA(*.fmp)",
        .filterDescription = "MLSSA-File *.fmp",
        .filterPattern = "*.fmp",
        .defaultExtension = "fmp",
        .contents = "Frequency - SPL - Phase",
        .values = ValueKind::Level,
        .builder = RowBuilder::ThreeColumn,
        .columns = FourDecimals,
        .separator = Blanks3,
        .headerLine = "     Hz         dB          deg",
        .headerNeedsLineEnd = true,
        .lineEnd = CrLf,
        .firstRowIndex = 1,
    },
    {
        .menuItem = "MLSSAfm1",
        .cliName = "mlssa-fm",
        .caption = "ML&SSA(*.fm)",
        .filterDescription = "MLSSA-File *.fm",
        .filterPattern = "*.fm",
        .defaultExtension = "fm",
        .contents = "Frequency - SPL",
        .values = ValueKind::Level,
        .builder = RowBuilder::TwoColumn,
        .columns = FourDecimals,
        .separator = Blanks3,
        .headerLine = "     Hz         dB",
        .headerNeedsLineEnd = true,
        .lineEnd = CrLf,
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
        .values = ValueKind::Level,
        .builder = RowBuilder::ThreeColumn,
        .columns = FourDecimals,
        .separator = Blanks3,
        .headerLine = NoHeader,
        .headerNeedsLineEnd = false,
        .lineEnd = CrLf,
        .firstRowIndex = 1,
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
        .builder = RowBuilder::ThreeColumn,
        .columns = FourDecimals,
        .separator = Blanks3,
        .headerLine = NoHeader,
        .headerNeedsLineEnd = false,
        .lineEnd = CrLf,
        .firstRowIndex = 1,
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
        .builder = RowBuilder::ThreeColumn,
        .columns = FourDecimals,
        .separator = Blanks3,
        .headerLine = NoHeader,
        .headerNeedsLineEnd = false,
        .lineEnd = CrLf,
        .firstRowIndex = 1,
    },
    {
        .menuItem = "ClioSPLtxt1",
        .cliName = "clio-spl",
        .caption = "&Clio-SPL (*.txt)",
        .filterDescription = "Clio-SPL-File *.txt",
        .filterPattern = "*.txt",
        .defaultExtension = "txt",
        .contents = "Frequency - SPL",
        .values = ValueKind::Level,
        .builder = RowBuilder::Clio,
        .columns = ClioSplColumns,
        .separator = Tab,
        .headerLine = "    Freq\t      dB\t   Phase\n",
        .headerNeedsLineEnd = false,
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
        .columns = ClioImpColumns,
        .separator = Tab,
        .headerLine = "    Freq\t     Ohm\t   Phase\n",
        .headerNeedsLineEnd = false,
        .lineEnd = Lf,
        .firstRowIndex = 0,
    },
}};

// Looks for an exact, case-sensitive match on cliName. The pointer refers into the static table
// and stays valid for the whole run. No entry's cliName is empty, so an empty or unknown name
// gives nullptr; if two entries shared a name, the first one would be returned.
const ExportFormat *FindFormatByCliName(std::string_view name) {
    const auto found = std::ranges::find(ExportFormats, name, &ExportFormat::cliName);
    return found == ExportFormats.end() ? nullptr : &*found;
}

// Runs the same in-order search keyed on menuItem, and likewise returns nullptr when no entry
// matches.
const ExportFormat *FindFormatByMenuItem(std::string_view menuItem) {
    const auto found = std::ranges::find(ExportFormats, menuItem, &ExportFormat::menuItem);
    return found == ExportFormats.end() ? nullptr : &*found;
}

} // namespace qor
