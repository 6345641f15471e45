#pragma once
// Where the parts of the curve view lie in a widget of a given size: a white background, the
// plot area within the axes' tick labels and titles (the value axis on the left, the phase axis
// on the right where it shows, the frequency axis below), the legend below the plot and the
// note centred below the legend, the title (of a saved picture) centred above.
#include "view/PlotMapping.h"
#include "window/ChartAxis.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace qorwin {

// What the chart shows besides its lines and legend.
struct ChartContent {
    const ChartAxis &frequency;
    const ChartAxis &value;
    const ChartAxis &phase;
    const QString &title;
    const QString &note;
};

enum class TextKind { Label, AxisTitle, ChartTitle, Note };

// A text of the chart and the rectangle it fills on the screen; the titles of the value and the
// phase axis read upwards.
struct PlacedText {
    QString text;
    QRectF area;
    TextKind kind;
    Qt::Orientation orientation = Qt::Horizontal;
    bool operator==(const PlacedText &) const = default;
};

struct ChartLayout {
    QRectF background;
    QRectF plot;
    qor::PlotRanges ranges{};
    bool phaseAxis = false;
    // In pixels: the grid's lines at the frequency labels and at the value ticks, the phase
    // axis's ticks.
    std::vector<qreal> frequencyLines;
    std::vector<qreal> valueLines;
    std::vector<qreal> phaseTicks;
    QList<PlacedText> texts; // every text the chart draws but the legend's
    QPointF legendCorner;

    qor::PlotMapping Mapping() const;
    bool operator==(const ChartLayout &) const = default;
    // The plot area can show anything.
    bool Drawable() const { return plot.width() > 0.0 && plot.height() > 0.0; }
};

// The font of the axes' titles and the chart's title, made from the labels' font.
QFont AxisTitleFont(const QFont &labels);
QFont ChartTitleFont(const QFont &labels);

// The width the legend takes in a chart of the size.
qreal LegendWidth(QSizeF size);

// The layout of a chart of the size, in the labels' font, with a legend of that height.
ChartLayout LayOutChart(const ChartContent &content, QSizeF size, const QFont &labels,
                        qreal legendHeight);

} // namespace qorwin
