/*
 * A fixed, unclickable horizontal header over an item model with no rows and one column per width.
 * The model's horizontal header data holds the section texts. Painting and tooltips both go
 * through TextWidth: ShownText elides the text to it, and ToolTipAt offers the full text only when
 * it is wider. paintEvent fills the viewport beyond the last section with one more empty section.
 */
#include "window/HeaderBar.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionHeader>
#include <QToolTip>

namespace qorwin {

HeaderBar::HeaderBar(const std::vector<int> &sectionWidths, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent),
      sections_(new QStandardItemModel(0, static_cast<int>(sectionWidths.size()), this)) {
    setModel(sections_);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setStretchLastSection(false);
    setSectionsClickable(false);
    setFocusPolicy(Qt::NoFocus);
    setSectionResizeMode(QHeaderView::Fixed);
    for (int section = 0; section < count(); ++section) {
        resizeSection(section, sectionWidths[static_cast<std::size_t>(section)]);
        // Sets an empty text explicitly, so a section never shows the model's default header,
        // which is the section number.
        SetSectionText(section, QString());
    }
}

void HeaderBar::SetSectionText(int section, const QString &text) {
    sections_->setHeaderData(section, Qt::Horizontal, text);
}

QString HeaderBar::SectionText(int section) const {
    return sections_->headerData(section, Qt::Horizontal).toString();
}

QString HeaderBar::ToolTipAt(QPoint position) const {
    // Past the last section, over the filler, logicalIndexAt gives -1 and no tooltip is shown.
    const int section = logicalIndexAt(position);
    if (section < 0)
        return {};
    const QString text = SectionText(section);
    // Example: a 100-pixel section with a 4-pixel margin leaves 92, so a text 95 pixels wide is
    // cut and becomes the tooltip.
    return fontMetrics().horizontalAdvance(text) > TextWidth(section) ? text : QString();
}

QString HeaderBar::ShownText(int section) const {
    return fontMetrics().elidedText(SectionText(section), Qt::ElideRight, TextWidth(section));
}

int HeaderBar::TextWidth(int section) const {
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // The margin is taken off both the left and the right side.
    return sectionSize(section) - 2 * margin;
}

// A section as the header view paints it, with the text it shows.
void HeaderBar::paintSection(QPainter *painter, const QRect &rect, int section) const {
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, section);
    option.rect = rect;
    option.text = ShownText(section);
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
}

// The sections are painted by the header view; the rest of the bar as an empty section, so that
// the bar reaches the window's right edge.
void HeaderBar::paintEvent(QPaintEvent *event) {
    QHeaderView::paintEvent(event);
    // length() is the sum of the section widths, and subtracting the scroll offset gives the
    // viewport x where the sections end. With 300 pixels of sections, offset 0 and a 500-pixel
    // viewport, the filler runs from 300 and is 200 wide.
    const int end = length() - offset();
    if (end >= viewport()->width())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = QRect(end, 0, viewport()->width() - end, viewport()->height());
    // One past the last section index, drawn as the end piece.
    option.section = count();
    option.position = QStyleOptionHeader::End;
    QPainter painter(viewport());
    style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, this);
}

bool HeaderBar::viewportEvent(QEvent *event) {
    if (event->type() != QEvent::ToolTip)
        return QHeaderView::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QString tip = ToolTipAt(help->pos());
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, this);
    // Returning true marks the tooltip event as handled, so the base class shows no tooltip of its
    // own.
    return true;
}

} // namespace qorwin
