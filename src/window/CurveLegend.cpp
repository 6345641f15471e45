/*
 * Lays out and paints the legend's entries, each a marker line in the entry's pen followed by its
 * name. SetEntries, SetFont and SetWidth each call LayOut. LayOut returns early while the names
 * and width match the last layout. Otherwise it measures the names, reusing cached widths, and
 * shortens any name that cannot fit a row. It then places the entries in rows and stores their
 * corners, widths and static texts for Paint and EntryArea.
 */
#include "window/CurveLegend.h"

#include "view/LegendRows.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace qorwin {
namespace {

// In pixels: the marker's line, the space between it and the name, between two entries of a
// row, and above the first row.
constexpr qreal MarkerLength = 22.0;
constexpr qreal MarkerGap = 5.0;
constexpr qreal EntryGap = 16.0;
constexpr qreal TopGap = 6.0;
// The marker's line is drawn wider than the curves' for its colour to show.
constexpr qreal MarkerLineWidth = 2.0;

// A text laid out once, when first drawn, and drawn again from that layout.
QStaticText StaticText(const QString &text) {
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    return laidOut;
}

} // namespace

// The same entries again leave the legend as it is drawn.
void CurveLegend::SetEntries(QList<LegendEntry> curves, const QList<LegendEntry> &key) {
    // The curve count is compared as well as the list, because the same combined entries can be
    // split differently between curves and key.
    const qsizetype curveCount = curves.size();
    curves += key;
    if (curveCount == curveCount_ && curves == entries_)
        return;
    curveCount_ = curveCount;
    entries_ = std::move(curves);
    LayOut();
}

void CurveLegend::SetFont(const QFont &font) {
    font_ = font;
    // Widths measured in the old font are dropped, and a width of -1 keeps LayOut from returning
    // early on an unchanged width.
    textWidths_.clear();
    laidOutWidth_ = -1.0;
    LayOut();
}

void CurveLegend::SetTextColour(const QColor &colour) {
    textColour_ = colour;
}

void CurveLegend::SetWidth(qreal width) {
    width_ = width;
    LayOut();
}

QRectF CurveLegend::EntryArea(qsizetype index) const {
    const auto at = static_cast<std::size_t>(index);
    // The area spans marker, gap and the shown text, one font height tall, offset by the legend's
    // corner in the chart.
    return {topLeft_ + corners_[at], QSizeF(entryWidths_[at], QFontMetricsF(font_).height())};
}

void CurveLegend::MeasureNames() {
    // Building a new hash keeps only the widths of the current names; names no longer shown are
    // dropped.
    QHash<QString, qreal> widths;
    const QFontMetricsF metrics(font_);
    for (const LegendEntry &entry : std::as_const(entries_)) {
        const auto known = textWidths_.constFind(entry.name);
        widths.insert(entry.name,
                      known != textWidths_.cend() ? *known : metrics.horizontalAdvance(entry.name));
    }
    textWidths_ = std::move(widths);
}

void CurveLegend::LayOut() {
    QStringList names;
    for (const LegendEntry &entry : std::as_const(entries_))
        names << entry.name;
    if (names == laidOutNames_ && width_ == laidOutWidth_)
        return;
    MeasureNames();
    // Room left for a name in a full row, e.g. a 200 pixel legend leaves 200 - 22 - 5 = 173. It is
    // never negative.
    const qreal longestText = std::max(width_ - MarkerLength - MarkerGap, 0.0);
    std::vector<double> widths;
    QList<QStaticText> texts;
    for (const QString &name : std::as_const(names)) {
        // A name wider than a whole row is capped, so it gets a row of its own and is elided to
        // fit.
        const qreal textWidth = std::min(textWidths_.value(name), longestText);
        widths.push_back(MarkerLength + MarkerGap + textWidth);
        texts << StaticText(FittingText(name, textWidth));
    }
    const qreal rowHeight = QFontMetricsF(font_).lineSpacing();
    std::vector<QPointF> corners;
    for (const qor::LegendPlace &place : qor::PlaceInRows(widths, width_, EntryGap))
        corners.emplace_back(place.x, TopGap + static_cast<qreal>(place.row) * rowHeight);
    // The height runs to the bottom of the last entry's row, e.g. with entries in row 2 it is 6 +
    // 3 line spacings. With no entries it is zero.
    height_ = corners.empty() ? 0.0 : corners.back().y() + rowHeight;
    corners_ = std::move(corners);
    entryWidths_ = std::move(widths);
    texts_ = std::move(texts);
    laidOutNames_ = std::move(names);
    laidOutWidth_ = width_;
}

QString CurveLegend::FittingText(const QString &name, qreal textWidth) const {
    // Names that fit keep their whole text; only capped ones are elided with a trailing ellipsis.
    if (textWidth >= textWidths_.value(name))
        return name;
    return QFontMetricsF(font_).elidedText(name, Qt::ElideRight, textWidth);
}

void CurveLegend::Paint(QPainter &painter) const {
    const QFontMetricsF metrics(font_);
    // The marker line sits halfway down the text's height, level with the name.
    const qreal middle = metrics.height() / 2.0;
    painter.setFont(font_);
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const QPointF corner = topLeft_ + corners_[static_cast<std::size_t>(i)];
        QPen pen = entries_[i].pen;
        // The curve's pen is copied so the wider marker leaves the entry's own pen unchanged.
        pen.setWidthF(MarkerLineWidth);
        painter.setPen(pen);
        painter.drawLine(corner + QPointF(0.0, middle), corner + QPointF(MarkerLength, middle));
        painter.setPen(textColour_);
        painter.drawStaticText(corner + QPointF(MarkerLength + MarkerGap, 0.0), texts_[i]);
    }
}

} // namespace qorwin
