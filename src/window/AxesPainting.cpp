/*
 * Paints the chart's frame from a ChartLayout computed beforehand. PaintAxes first fills the
 * rounded white background. Only when the plot area has a positive width and height does it then
 * draw the grid and the axes' lines and ticks. Last it draws every placed text, upright where the
 * layout asks for it. Grid lines and ticks are moved to pixel centres so that lines one pixel wide
 * stay sharp.
 */
#include "window/AxesPainting.h"

#include <QPainter>

#include <cmath>

namespace qorwin {
namespace {

const QColor Background = Qt::white;
const QColor TextColour(0x40, 0x40, 0x44);
const QColor GridColour(0xe0, 0xe0, 0xe0);
const QColor AxisColour(0xd6, 0xd6, 0xd6);
constexpr qreal GridWidth = 1.0;
constexpr qreal AxisWidth = 2.0;
constexpr qreal TickLength = 5.0;
constexpr qreal CornerRadius = 5.0;

// The middle of the pixel row or column that holds the coordinate: a line of one pixel there
// covers whole pixels.
qreal OnPixel(qreal coordinate) {
    // For example, 12.7 and 12.2 both give 12.5, so a line one pixel wide covers column 12 alone
    // instead of blending half into two columns.
    return std::floor(coordinate) + 0.5;
}

void PaintGrid(QPainter &painter, const ChartLayout &layout) {
    const QRectF plot = layout.plot;
    painter.setPen(QPen(GridColour, GridWidth));
    // Vertical lines stand at each frequency label's x and horizontal lines at each value tick's
    // y, both spanning the whole plot; the phase ticks get no grid line.
    for (const qreal x : layout.frequencyLines)
        painter.drawLine(QPointF(OnPixel(x), plot.top()), QPointF(OnPixel(x), plot.bottom()));
    for (const qreal y : layout.valueLines)
        painter.drawLine(QPointF(plot.left(), OnPixel(y)), QPointF(plot.right(), OnPixel(y)));
}

// The lines of the value axis on the left, the frequency axis below and, where it shows, the
// phase axis on the right, each with its ticks outwards.
void PaintAxisLines(QPainter &painter, const ChartLayout &layout) {
    const QRectF plot = layout.plot;
    painter.setPen(QPen(AxisColour, AxisWidth));
    // The axes are two pixels wide and lie on the plot's edges as they are, without being moved to
    // pixel centres.
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    if (layout.phaseAxis)
        painter.drawLine(plot.bottomRight(), plot.topRight());
    // The ticks are thin and placed on pixels like the grid, each reaching TickLength outside the
    // plot.
    painter.setPen(QPen(AxisColour, GridWidth));
    for (const qreal x : layout.frequencyLines)
        painter.drawLine(QPointF(OnPixel(x), plot.bottom()),
                         QPointF(OnPixel(x), plot.bottom() + TickLength));
    for (const qreal y : layout.valueLines)
        painter.drawLine(QPointF(plot.left() - TickLength, OnPixel(y)),
                         QPointF(plot.left(), OnPixel(y)));
    for (const qreal y : layout.phaseTicks)
        painter.drawLine(QPointF(plot.right(), OnPixel(y)),
                         QPointF(plot.right() + TickLength, OnPixel(y)));
}

// A title along a vertical axis reads upwards.
void PaintUpright(QPainter &painter, const PlacedText &text) {
    const QRectF area = text.area;
    // Saving and restoring keeps the translation and rotation away from the texts painted after
    // this one.
    painter.save();
    painter.translate(area.center());
    painter.rotate(-90.0);
    // After the turn of -90 degrees around the centre, width and height swap: an area 20 wide and
    // 80 high becomes a box 80 wide and 20 high centred on the origin, and the text fills it
    // reading upwards.
    const QRectF turned(-area.height() / 2.0, -area.width() / 2.0, area.height(), area.width());
    painter.drawText(turned, Qt::AlignCenter, text.text);
    painter.restore();
}

// Labels and notes use the labels' font itself, and both kinds of title are derived from it.
QFont FontOf(TextKind kind, const QFont &labels) {
    switch (kind) {
    case TextKind::AxisTitle:
        return AxisTitleFont(labels);
    case TextKind::ChartTitle:
        return ChartTitleFont(labels);
    case TextKind::Label:
    case TextKind::Note:
        break;
    }
    return labels;
}

void PaintTexts(QPainter &painter, const ChartLayout &layout, const QFont &labels) {
    for (const PlacedText &text : layout.texts) {
        painter.setFont(FontOf(text.kind, labels));
        // Notes are black, while every other text takes the chart's grey text colour.
        painter.setPen(text.kind == TextKind::Note ? QColor(Qt::black) : TextColour);
        if (text.orientation == Qt::Vertical)
            PaintUpright(painter, text);
        else
            painter.drawText(text.area, Qt::AlignCenter, text.text);
    }
}

} // namespace

QColor ChartTextColour() {
    return TextColour;
}

void PaintAxes(QPainter &painter, const ChartLayout &layout, const QFont &labels) {
    // The background is filled without an outline, and the brush is cleared again before anything
    // else is drawn.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Background);
    painter.drawRoundedRect(layout.background, CornerRadius, CornerRadius);
    painter.setBrush(Qt::NoBrush);
    // The texts are painted even for a collapsed plot: the titles are laid out in any case, while
    // the lists of labels and lines are then empty.
    if (layout.Drawable()) {
        PaintGrid(painter, layout);
        PaintAxisLines(painter, layout);
    }
    PaintTexts(painter, layout, labels);
}

} // namespace qorwin
