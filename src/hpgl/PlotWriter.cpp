#include "hpgl/PlotWriter.h"

#include "core/formats/RowRenderer.h"
#include "core/reading/ValueSplit.h"
#include "hpgl/Hpgl.h"
#include "hpgl/PlotCoordinate.h"

#include <optional>

namespace hpgl {
namespace {

constexpr std::int32_t Pen = 1;

struct Point {
    std::int32_t x, y;
};

class PlotWriter {
  public:
    PlotWriter(qor::SessionStore &store, const qor::TextList &data)
        : store_(store), data_(data), settings_{store.SystemDecimalSeparator, store.DecimalComma},
          renderer_(qor::FourDecimalRow, settings_) {}

    void ReadPlotWindow(const PlotWindowTexts &texts) {
        const char separator = store_.SystemDecimalSeparator;
        store_.PlotXMin = PlotCoordinate(texts.xMin, separator);
        store_.PlotXMax = PlotCoordinate(texts.xMax, separator);
        store_.PlotYMin = PlotCoordinate(texts.yMin, separator);
        store_.PlotYMax = PlotCoordinate(texts.yMax, separator);
    }

    void Write(const std::string &fileName) {
        PlotFile file;
        qor::CloseOnExit closer(file);
        file.Assign(fileName);
        file.Rewrite();
        HpglInit(file);
        HpglScale(file, store_.PlotXMin, store_.PlotXMax, store_.PlotYMin, store_.PlotYMax);
        HpglSelectPen(file, Pen);
        HpglFrame(file, store_.PlotXMin, store_.PlotYMin, store_.PlotXMax, store_.PlotYMax);
        WritePoints(file);
        file.Close();
    }

  private:
    // One polyline per curve: the pen goes up before the first point and after every marker.
    void WritePoints(PlotFile &file) {
        bool penUp = true;
        const auto count = static_cast<std::size_t>(store_.LastDataIndex + 1);
        for (std::size_t i = 0; i < count && i < data_.size(); ++i) {
            const std::string &entry = data_[i];
            if (qor::IsCurveMarker(entry)) {
                store_.OutputList.push_back(entry);
                penUp = true;
                continue;
            }
            const std::optional<Point> point = RenderEntry(entry);
            if (!point)
                continue;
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
        if (head.after.find(';') == std::string_view::npos) {
            store_.OutputList.push_back(renderer_.Row({head.before, head.after}));
        } else {
            const qor::ThreeValues values = qor::SplitThree(entry);
            store_.OutputList.push_back(renderer_.Row({values.first, values.second, values.third}));
        }
        const std::string_view first = renderer_.Rendering(0);
        const std::string_view second = renderer_.Rendering(1);
        if (first.empty() || second.empty())
            return std::nullopt;
        const char mark = qor::ResultMark(settings_);
        return Point{PlotCoordinate(first, mark), PlotCoordinate(second, mark)};
    }

    qor::SessionStore &store_;
    const qor::TextList &data_;
    qor::NumberSettings settings_;
    qor::RowRenderer renderer_;
};

} // namespace

void BeginPlot(qor::SessionStore &store, const qor::TextList &data) {
    store.LastDataIndex = static_cast<std::int32_t>(data.size()) - 1;
}

void WritePlot(qor::SessionStore &store, const std::string &fileName, const PlotWindowTexts &texts,
               const qor::TextList &data) {
    PlotWriter writer(store, data);
    writer.ReadPlotWindow(texts);
    writer.Write(fileName);
}

} // namespace hpgl
