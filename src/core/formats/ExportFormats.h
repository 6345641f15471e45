#pragma once
// The nine export formats: everything that differs between them, in one table.
#include "core/formats/RowLayout.h"

#include "core/processing/ProcessingOptions.h"

#include <array>
#include <string_view>

namespace qor {

enum class RowBuilder { ThreeColumn, TwoColumn, Clio };

// A format's settings; the defaults are those that most formats share.
struct ExportFormat {
    std::string_view menuItem;          // design name of the menu item, e.g. "LAUDfrd1"
    std::string_view cliName;           // the command line's name, e.g. "laud-frd"
    std::string_view caption;           // menu caption, the same in both languages
    std::string_view filterDescription; // save dialog filter: description | pattern
    std::string_view filterPattern;
    std::string_view defaultExtension; // without the dot
    std::string_view contents;         // what a file holds, as the help text's format line says
    ValueKind values = ValueKind::Level; // what the second value of a row is
    RowBuilder builder = RowBuilder::ThreeColumn;
    RowLayout row = FourDecimalRow;
    std::string_view headerLine = {};  // empty when the format has none; written as it stands
    bool headerNeedsLineEnd = false;   // CR LF after the header line (the Clio headers end in LF)
    std::string_view lineEnd = "\r\n"; // after every row
    int firstRowIndex = 1;
};

extern const std::array<ExportFormat, 9> ExportFormats;

// The format of a command-line name or of a menu item name; nullptr when there is none.
const ExportFormat *FindFormatByCliName(std::string_view name);
const ExportFormat *FindFormatByMenuItem(std::string_view menuItem);

} // namespace qor
