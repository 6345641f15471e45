/*
 * Computes where everything of the chart lies in a widget of a given size. LayOutChart runs a
 * Builder that first takes the room of the titles, tick labels, legend and note away from the
 * content rectangle to get the plot area. It then places the tick labels at the pixels their
 * values map to, and finally the titles, the note and the legend's corner. Everything is in the
 * widget's pixels. The layout keeps the axes' ranges, so its Mapping turns values into pixels for
 * the painting code. The caller supplies the legend's height, and LegendWidth gives the width the
 * legend can have.
 */
#include "window/ChartLayout.h"

#include <QFontMetricsF>

#include <algorithm>

namespace qorwin {
namespace {

// In pixels: the widget's edge around the white background, the background's edge around
// what the chart draws (less below the legend), a tick beyond its axis, the space between a
// tick and its label, between the labels and the title of an axis, and between the frequency
// axis's title and the legend.
constexpr qreal Inset = 10.0;
constexpr qreal Padding = 20.0;
constexpr qreal BottomPadding = 8.0;
constexpr qreal TickLength = 5.0;
constexpr qreal LabelGap = 3.0;
constexpr qreal TitleGap = 6.0;
constexpr qreal LegendGap = 12.0;
// The chart's title is 1.25 times the labels' size, so 10 points become 12.5.
constexpr qreal ChartTitleScale = 1.25;

// Returns zero for an axis without labels, so that side keeps room only for its ticks, gaps and
// title.
qreal WidestLabel(const ChartAxis &axis, const QFontMetricsF &metrics) {
    qreal widest = 0.0;
    for (const AxisLabel &label : axis.labels)
        widest = std::max(widest, metrics.horizontalAdvance(label.text));
    return widest;
}

QRectF BackgroundOf(QSizeF size) {
    // A widget of 400 by 300 gives a background from (10,10) to (390,290) and content from (30,30)
    // to (370,282).
    return QRectF(QPointF(), size).adjusted(Inset, Inset, -Inset, -Inset);
}

QRectF ContentOf(QSizeF size) {
    return BackgroundOf(size).adjusted(Padding, Padding, -Padding, -BottomPadding);
}

// Builds the layout in the order its parts depend on each other: the room of the texts around
// the plot, then the plot area, then where each text stands.
class Builder {
  public:
    // The content is held by reference and must outlive the Builder; the metrics of both fonts are
    // measured once here.
    Builder(const ChartContent &content, QSizeF size, const QFont &labels, qreal legendHeight)
        : content_(content), labelFont_(labels), labels_(labels), titles_(AxisTitleFont(labels)),
          inside_(ContentOf(size)), legendHeight_(legendHeight) {
        layout_.background = BackgroundOf(size);
        layout_.phaseAxis = content.phase.visible;
    }

    ChartLayout Build() {
        PlacePlot();
        // The ranges must be set before the labels are placed, because Mapping computes their
        // positions from both the plot and the ranges.
        layout_.ranges = {content_.frequency.Range(), content_.value.Range(),
                          content_.phase.Range()};
        // Labels and grid positions are placed only for a plot of positive size, while the titles
        // are placed in any case.
        if (layout_.Drawable()) {
            PlaceFrequencyLabels();
            PlaceValueLabels(content_.value, layout_.valueLines, false);
            if (layout_.phaseAxis)
                PlaceValueLabels(content_.phase, layout_.phaseTicks, true);
        }
        PlaceTitles();
        // The layout is moved out, so a Builder serves a single call of Build.
        return std::move(layout_);
    }

  private:
    void PlacePlot() {
        const qreal labelHeight = labels_.height();
        const qreal titleHeight = titles_.height();
        // Half a label's height above the plot leaves room for the top value label, which is
        // centred on its tick.
        qreal top = inside_.top() + labelHeight / 2.0;
        if (!content_.title.isEmpty())
            top += QFontMetricsF(ChartTitleFont(labelFont_)).height() + TitleGap;
        // Only the note's height is needed here; it is measured from an area placed at the origin
        // and is zero when there is no note.
        noteHeight_ = NoteArea(QPointF()).height();
        legendTop_ = inside_.bottom() - noteHeight_ - legendHeight_;
        // Working upwards from the content's bottom: with the bottom at 282, a note of 16 and a
        // legend of 40 put the legend's top at 226. With titles 16 high and labels 15 high, the
        // plot then ends at 226-12-16-6-15-3-5 = 169.
        const qreal bottom =
            legendTop_ - LegendGap - titleHeight - TitleGap - labelHeight - LabelGap - TickLength;
        // The upright title of the value axis takes the title font's height as its width, followed
        // by the widest value label.
        const qreal left = inside_.left() + titleHeight + TitleGap +
                           WidestLabel(content_.value, labels_) + LabelGap + TickLength;
        // Without a phase axis, only half the widest frequency label is kept free, because
        // frequency labels are centred on their lines and the last line may lie at the plot's
        // right edge.
        const qreal right = layout_.phaseAxis
                                ? inside_.right() - titleHeight - TitleGap -
                                      WidestLabel(content_.phase, labels_) - LabelGap - TickLength
                                : inside_.right() - WidestLabel(content_.frequency, labels_) / 2.0;
        // In a small widget the max calls keep the rectangle from turning inside out: it then has
        // zero width or height, and Drawable is false.
        layout_.plot =
            QRectF(QPointF(left, top), QPointF(std::max(left, right), std::max(top, bottom)));
    }

    QRectF NoteArea(QPointF topCentre) const {
        if (content_.note.isEmpty())
            return {};
        // Measuring with centred lines gives a note of several lines the width of its longest line
        // and the sum of the lines' heights.
        const QSizeF size = labels_.boundingRect(QRectF(), Qt::AlignHCenter, content_.note).size();
        return {topCentre - QPointF(size.width() / 2.0, 0.0), size};
    }

    void Add(const QString &text, QRectF area, TextKind kind,
             Qt::Orientation orientation = Qt::Horizontal) {
        layout_.texts.append({text, area, kind, orientation});
    }

    void PlaceFrequencyLabels() {
        const qor::PlotMapping mapping = layout_.Mapping();
        const qreal top = layout_.plot.bottom() + TickLength + LabelGap;
        for (const AxisLabel &label : content_.frequency.labels) {
            // The x of each grid line is where the mapping puts log10 of the frequency; each label
            // is centred on it below the tick and its gap.
            const qreal x = mapping.X(label.at);
            const qreal width = labels_.horizontalAdvance(label.text);
            layout_.frequencyLines.push_back(x);
            Add(label.text, QRectF(x - width / 2.0, top, width, labels_.height()), TextKind::Label);
        }
    }

    // The labels of the value axis right-aligned left of the plot, those of the phase axis
    // left-aligned right of it, each centred on its tick.
    void PlaceValueLabels(const ChartAxis &axis, std::vector<qreal> &ticks, bool right) {
        const qor::PlotMapping mapping = layout_.Mapping();
        for (const AxisLabel &label : axis.labels) {
            // Each label is mapped over its own axis's range, so value ticks and phase ticks can
            // fall on different rows.
            const qreal y = mapping.Y(label.at, axis.Range());
            const qreal width = labels_.horizontalAdvance(label.text);
            const qreal x = right ? layout_.plot.right() + TickLength + LabelGap
                                  : layout_.plot.left() - TickLength - LabelGap - width;
            ticks.push_back(y);
            Add(label.text, QRectF(x, y - labels_.height() / 2.0, width, labels_.height()),
                TextKind::Label);
        }
    }

    void PlaceTitles() {
        const QRectF plot = layout_.plot;
        const qreal height = titles_.height();
        const auto across = [&](const QString &text, qreal top, TextKind kind,
                                const QFontMetricsF &metrics) {
            const qreal width = metrics.horizontalAdvance(text);
            Add(text, QRectF(plot.center().x() - width / 2.0, top, width, metrics.height()), kind);
        };
        const auto upright = [&](const QString &text, qreal left) {
            const qreal length = titles_.horizontalAdvance(text);
            Add(text, QRectF(left, plot.center().y() - length / 2.0, height, length),
                TextKind::AxisTitle, Qt::Vertical);
        };
        // The frequency axis's title sits just above the gap to the legend, in the room PlacePlot
        // left for it.
        across(content_.frequency.title, legendTop_ - LegendGap - height, TextKind::AxisTitle,
               titles_);
        upright(content_.value.title, inside_.left());
        if (layout_.phaseAxis)
            upright(content_.phase.title, inside_.right() - height);
        if (!content_.title.isEmpty())
            across(content_.title, inside_.top(), TextKind::ChartTitle,
                   QFontMetricsF(ChartTitleFont(labelFont_)));
        if (!content_.note.isEmpty())
            Add(content_.note,
                NoteArea(QPointF(inside_.center().x(), inside_.bottom() - noteHeight_)),
                TextKind::Note);
        // This is the legend's top left corner; the caller gives its height, and LegendWidth gives
        // its width.
        layout_.legendCorner = QPointF(inside_.left(), legendTop_);
    }

    const ChartContent &content_;
    QFont labelFont_;
    QFontMetricsF labels_;
    QFontMetricsF titles_;
    QRectF inside_;
    qreal legendHeight_;
    qreal noteHeight_ = 0.0;
    qreal legendTop_ = 0.0;
    ChartLayout layout_;
};

} // namespace

qor::PlotMapping ChartLayout::Mapping() const {
    return {{plot.left(), plot.top(), plot.width(), plot.height()}, ranges};
}

QFont AxisTitleFont(const QFont &labels) {
    QFont font = labels;
    font.setBold(true);
    return font;
}

QFont ChartTitleFont(const QFont &labels) {
    QFont font = AxisTitleFont(labels);
    // A font set in pixels reports a point size of -1, so its pixel size is scaled instead: 16
    // pixels become 20.
    if (labels.pointSizeF() > 0.0)
        font.setPointSizeF(labels.pointSizeF() * ChartTitleScale);
    else
        font.setPixelSize(qRound(labels.pixelSize() * ChartTitleScale));
    return font;
}

qreal LegendWidth(QSizeF size) {
    // The width is never negative: a widget narrower than 60 pixels gives 0.
    return std::max(ContentOf(size).width(), 0.0);
}

ChartLayout LayOutChart(const ChartContent &content, QSizeF size, const QFont &labels,
                        qreal legendHeight) {
    return Builder(content, size, labels, legendHeight).Build();
}

} // namespace qorwin
