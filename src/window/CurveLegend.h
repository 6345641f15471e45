#pragma once
// The legend below the curve view's plot: per curve its marker (a short line in the curve's pen)
// and its whole name, then the key's entries, wrapped over as many rows as the width needs. Each
// name is measured once as plain text; the rows are laid out again only when the names, the
// width or the font change.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace qorwin {

// An entry of the legend: its text and the pen its marker shows.
struct LegendEntry {
    QString name;
    QPen pen;
    bool operator==(const LegendEntry &) const = default;
};

class CurveLegend {
  public:
    // The entries of the curves, in order, then those of the key.
    void SetEntries(QList<LegendEntry> curves, const QList<LegendEntry> &key);
    const QList<LegendEntry> &Entries() const { return entries_; }
    // The entries before the key's.
    qsizetype CurveCount() const { return curveCount_; }
    void SetFont(const QFont &font);
    const QFont &Font() const { return font_; }
    void SetTextColour(const QColor &colour);
    // Lays the entries out in rows of at most `width`; the legend is then as high as its rows.
    void SetWidth(qreal width);
    qreal Height() const { return height_; }
    // Where the legend's top left corner lies in the chart.
    void SetTopLeft(QPointF corner) { topLeft_ = corner; }
    // Where the legend lies in the chart, as wide as it was laid out for.
    QRectF Area() const { return {topLeft_, QSizeF(width_, height_)}; }
    // Where the entry at `index` shows, its marker and its name, in the chart.
    QRectF EntryArea(qsizetype index) const;
    // The text the entry at `index` shows: its whole name, shortened only where the name alone
    // is wider than the legend.
    QString ShownText(qsizetype index) const { return texts_[index].text(); }

    void Paint(QPainter &painter) const;

  private:
    // The widths of the names' texts, measured where they were not for the last names.
    void MeasureNames();
    void LayOut();
    QString FittingText(const QString &name, qreal textWidth) const;

    QList<LegendEntry> entries_;
    qsizetype curveCount_ = 0;
    QFont font_;
    QColor textColour_;
    qreal width_ = 0.0;
    qreal height_ = 0.0;
    QPointF topLeft_;
    QHash<QString, qreal> textWidths_; // of the entries' names
    // The layout: what it was made for, each entry's top left corner and text.
    QStringList laidOutNames_;
    qreal laidOutWidth_ = -1.0;
    std::vector<QPointF> corners_;
    std::vector<qreal> entryWidths_;
    QList<QStaticText> texts_;
};

} // namespace qorwin
