/*
 * Checks the export format table: the order of its entries, which is the menu order, each entry's
 * menu, command-line and file-dialog settings, and the header line each format writes. Both
 * lookups must return the address of the table entry itself, and names not in the table give null.
 */
#include "core/formats/ExportFormats.h"

#include <gtest/gtest.h>

#include <string>

namespace qor {
namespace {

// Builds a string of n blanks, so the header widths below can be read as counts.
std::string Blanks(std::size_t n) {
    return std::string(n, ' ');
}

TEST(ExportFormatsTest, MenuOrderNamesAndDialogSettings) {
    struct Expected {
        std::string_view menuItem, cliName, filter, extension;
        int firstRowIndex;
    };
    // Rows follow the order of ExportFormats. Only mlssa-fm and the two Clio formats start at row
    // index 0.
    const Expected expected[] = {
        {"LAUDfrd1", "laud-frd", "LAUD-File *.frd|*.frd", "frd", 1},
        {"LAUDzma1", "laud-zma", "LAUD-File *.zma|*.zma", "zma", 1},
        {"MLSSAfmp1", "mlssa-fmp", "MLSSA-File *.fmp|*.fmp", "fmp", 1},
        {"MLSSAfm1", "mlssa-fm", "MLSSA-File *.fm|*.fm", "fm", 0},
        {"IMPfrd1", "imp-frd", "IMP-File *.frd|*.frd", "frd", 1},
        {"IMPzma1", "imp-zma", "IMP-File *.zma|*.zma", "zma", 1},
        {"IMPzfr1", "imp-zfr", "IMP-File *.zfr|*.zfr", "zfr", 1},
        {"ClioSPLtxt1", "clio-spl", "Clio-SPL-File *.txt|*.txt", "txt", 0},
        {"ClioIMPtxt1", "clio-imp", "Clio-IMP-File *.txt|*.txt", "txt", 0},
    };
    // ASSERT rather than EXPECT, so the loop cannot index past the end of the expected table.
    ASSERT_EQ(std::size(expected), ExportFormats.size());
    for (std::size_t i = 0; i < ExportFormats.size(); ++i) {
        const ExportFormat &format = ExportFormats[i];
        EXPECT_EQ(format.menuItem, expected[i].menuItem);
        EXPECT_EQ(format.cliName, expected[i].cliName);
        // The dialog filter is the description and the pattern joined by "|".
        EXPECT_EQ(std::string(format.filterDescription) + "|" + std::string(format.filterPattern),
                  expected[i].filter);
        EXPECT_EQ(format.defaultExtension, expected[i].extension);
        EXPECT_EQ(format.firstRowIndex, expected[i].firstRowIndex);
        EXPECT_EQ(FindFormatByCliName(format.cliName), &format);
        EXPECT_EQ(FindFormatByMenuItem(format.menuItem), &format);
    }
    // Command-line names are matched by case: "LAUD-frd" differs from "laud-frd" only in case and
    // still finds nothing.
    EXPECT_EQ(FindFormatByCliName("LAUD-frd"), nullptr);
    EXPECT_EQ(FindFormatByMenuItem("N1"), nullptr);
}

TEST(ExportFormatsTest, HeaderLinesCharacterByCharacter) {
    // The fmp header has 5 + 2 + 9 + 2 + 10 + 3 = 31 characters. The spl header is 4 + 5 + 6 + 3 +
    // 3 + 6 = 27, with its tabs and the ending newline counted.
    const std::string fmp = Blanks(5) + "Hz" + Blanks(9) + "dB" + Blanks(10) + "deg";
    const std::string fm = Blanks(5) + "Hz" + Blanks(9) + "dB";
    const std::string spl = Blanks(4) + "Freq\t" + Blanks(6) + "dB\t" + Blanks(3) + "Phase\n";
    const std::string imp = Blanks(4) + "Freq\t" + Blanks(5) + "Ohm\t" + Blanks(3) + "Phase\n";
    EXPECT_EQ(fmp.size(), 31u);
    EXPECT_EQ(spl.size(), 27u);
    EXPECT_EQ(FindFormatByCliName("mlssa-fmp")->headerLine, fmp);
    EXPECT_EQ(FindFormatByCliName("mlssa-fm")->headerLine, fm);
    EXPECT_EQ(FindFormatByCliName("clio-spl")->headerLine, spl);
    EXPECT_EQ(FindFormatByCliName("clio-imp")->headerLine, imp);
    // The LAUD and IMP formats write no header line.
    for (const std::string_view name : {"laud-frd", "laud-zma", "imp-frd", "imp-zma", "imp-zfr"})
        EXPECT_TRUE(FindFormatByCliName(name)->headerLine.empty()) << name;
}

} // namespace
} // namespace qor
