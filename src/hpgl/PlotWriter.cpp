/*
 * Writes a data list as an HPGL plot and records each rendered row in the output list. WritePlot
 * builds a PlotWriter, whose constructor converts the window texts to plot coordinates. Write
 * opens the file, writes the header commands (init, scale, pen, frame) and then walks the entries.
 * Each entry is rendered by a RowRenderer, and its first two renderings, read back as coordinates,
 * become a point of the current polyline.
 */
#include "hpgl/PlotWriter.h"

#include "core/formats/RowRenderer.h"
#include "core/reading/ValueSplit.h"
#include "hpgl/Hpgl.h"
#include "hpgl/PlotCoordinate.h"

#include <array>
#include <optional>

namespace hpgl {
namespace {

// The pen that HpglSelectPen chooses for the frame and every curve.
constexpr std::int32_t Pen = 1;

struct Point {
    std::int32_t x, y;
};

class PlotWriter {
  public:
    // The window texts are parsed here, so invalid or overflowing window texts throw before any
    // file is opened. renderer_ is built from settings_, which is declared before it and so is
    // initialised first.
    PlotWriter(const qor::TextList &data, const PlotSettings &settings, qor::TextList &rows)
        : data_(data), settings_(settings.numbers),
          window_(PlotWindowOf(settings.window, settings.numbers.systemSeparator)), rows_(rows),
          renderer_(qor::FourDecimalRow, settings_) {}

    void Write(const std::string &fileName) {
        PlotFile file;
        // Closes the file even if a later step throws.
        qor::CloseOnExit closer(file);
        file.Assign(fileName);
        file.Rewrite();
        HpglInit(file);
        // SC takes xMin, xMax, yMin, yMax, while the frame below takes xMin, yMin, xMax, yMax; the
        // two argument orders differ.
        HpglScale(file, window_.xMin, window_.xMax, window_.yMin, window_.yMax);
        HpglSelectPen(file, Pen);
        HpglFrame(file, window_.xMin, window_.yMin, window_.xMax, window_.yMax);
        WritePoints(file);
        file.Close();
    }

  private:
    // One polyline per curve: the pen goes up before the first point and after every marker.
    void WritePoints(PlotFile &file) {
        bool penUp = true;
        for (const std::string &entry : data_) {
            // A curve marker goes to the output rows unchanged and lifts the pen, so the next
            // point starts a new polyline.
            if (qor::IsCurveMarker(entry)) {
                rows_.push_back(entry);
                penUp = true;
                continue;
            }
            const std::optional<Point> point = RenderEntry(entry);
            if (!point)
                continue;
            // The first point of each curve is reached with the pen up and then drawn to in place,
            // so a curve of one point still leaves a dot.
            if (penUp)
                HpglMoveTo(file, point->x, point->y);
            HpglDrawTo(file, point->x, point->y);
            penUp = false;
        }
    }

    // Appends the entry's rendered row, of three values when it holds two ";" or more, else of
    // two; its point, when both renderings hold a number. The renderings are read back with
    // their own mark.
    std::optional<Point> RenderEntry(const std::string &entry) {
        const qor::SplitText head = qor::SplitAtFirstSemicolon(entry);
        // For example, "1;2" leaves "2" after the first ";" and is rendered as two values, while
        // "1;2;3" is split into three.
        if (head.after.find(';') == std::string_view::npos) {
            rows_.push_back(renderer_.Row(std::array{head.before, head.after}));
        } else {
            rows_.push_back(renderer_.Row(qor::SplitThree(entry)));
        }
        const std::string_view first = renderer_.Rendering(0);
        const std::string_view second = renderer_.Rendering(1);
        // When either rendering is empty, no point is plotted, but the row has already been
        // appended to the output rows.
        if (first.empty() || second.empty())
            return std::nullopt;
        // The renderings are read back with the result's decimal mark, not the system separator
        // that the window texts use.
        const char mark = qor::ResultMark(settings_);
        return Point{PlotCoordinate(first, mark), PlotCoordinate(second, mark)};
    }

    const qor::TextList &data_;
    qor::NumberSettings settings_;
    PlotWindow window_;
    qor::TextList &rows_;
    qor::RowRenderer renderer_;
};

} // namespace

PlotWindow PlotWindowOf(const PlotWindowTexts &texts, char systemSeparator) {
    return {
        PlotCoordinate(texts.xMin, systemSeparator), PlotCoordinate(texts.xMax, systemSeparator),
        PlotCoordinate(texts.yMin, systemSeparator), PlotCoordinate(texts.yMax, systemSeparator)};
}

void WritePlot(const qor::TextList &data, const PlotSettings &settings, const std::string &fileName,
               qor::TextList &rows) {
    PlotWriter(data, settings, rows).Write(fileName);
}

} // namespace hpgl
