#pragma once
// A header bar: sections side by side from the left, each with a fixed width and a text. The bar
// is as wide as its window; beyond the last section it shows as one more, empty section. A section
// whose text does not fit shows it cut, ending in "…", and the whole text as its tooltip.
#include <QHeaderView>

#include <vector>

class QStandardItemModel;

namespace qorwin {

class HeaderBar : public QHeaderView {
    Q_OBJECT
  public:
    HeaderBar(const std::vector<int> &sectionWidths, QWidget *parent);

    void SetSectionText(int section, const QString &text);
    QString SectionText(int section) const;
    // The tooltip at a point of the bar: the section's text when the section cuts it, else empty.
    QString ToolTipAt(QPoint position) const;
    // The text the section shows: its own, or cut to the section ending in "…".
    QString ShownText(int section) const;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int section) const override;
    bool viewportEvent(QEvent *event) override;

  private:
    // The width a section's text may take: the section's without the style's margins.
    int TextWidth(int section) const;

    QStandardItemModel *sections_;
};

} // namespace qorwin
