/*
 * Writes HPGL commands to a plot file, one line per call. Each routine builds its text in a
 * CommandLine, with numbers as plain decimal digits, and writes it followed by a line end. The
 * routines keep no state, so their order in the file is simply the order of the calls.
 */
#include "hpgl/Hpgl.h"

#include <charconv>
#include <string>
#include <string_view>

namespace hpgl {
namespace {

// Builds one command line from its pieces: texts as they stand, integers in decimal digits.
class CommandLine {
  public:
    // Appends the text unchanged, with no separators added, so each caller puts in its own commas
    // and semicolons.
    CommandLine &operator<<(std::string_view text) {
        line_ += text;
        return *this;
    }
    CommandLine &operator<<(std::int32_t number) {
        char digits[12];
        // Twelve characters hold the longest int32 value, "-2147483648" with its 11 characters.
        // to_chars adds no terminator, so only the range up to end is appended.
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        line_.append(digits, end);
        return *this;
    }
    // The line and its line end are two separate writes to the file.
    void WriteTo(PlotFile &file) const {
        file.Write(line_);
        file.WriteLineEnd();
    }

  private:
    std::string line_;
};

} // namespace

void HpglInit(PlotFile &file) {
    (CommandLine() << "IN;").WriteTo(file);
}

void HpglScale(PlotFile &file, std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2) {
    (CommandLine() << "SC" << x1 << "," << x2 << "," << y1 << "," << y2 << ";").WriteTo(file);
}

void HpglSelectPen(PlotFile &file, std::int32_t pen) {
    (CommandLine() << "SP" << pen << ";").WriteTo(file);
}

void HpglFrame(PlotFile &file, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    (CommandLine() << "PUPA" << x1 << "," << y1 << ";ER" << x2 << "," << y2 << ";").WriteTo(file);
}

void HpglMoveTo(PlotFile &file, std::int32_t x, std::int32_t y) {
    (CommandLine() << "PU;PA" << x << "," << y << ";").WriteTo(file);
}

void HpglDrawTo(PlotFile &file, std::int32_t x, std::int32_t y) {
    (CommandLine() << "PD;PA" << x << "," << y << ";").WriteTo(file);
}

} // namespace hpgl
