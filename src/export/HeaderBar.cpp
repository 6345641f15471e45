/*
 * Builds a horizontal header over an empty item model that has one column per given width. The
 * model keeps each section's text as horizontal header data, which SetSectionText writes and
 * SectionText reads back.
 */
#include "export/HeaderBar.h"

#include <QStandardItemModel>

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
    // count() follows the model's column count, so each section takes the width at its own index
    // in sectionWidths, and its text starts empty.
    for (int section = 0; section < count(); ++section) {
        resizeSection(section, sectionWidths[static_cast<std::size_t>(section)]);
        SetSectionText(section, QString());
    }
}

void HeaderBar::SetSectionText(int section, const QString &text) {
    sections_->setHeaderData(section, Qt::Horizontal, text);
}

QString HeaderBar::SectionText(int section) const {
    return sections_->headerData(section, Qt::Horizontal).toString();
}

} // namespace qorwin
