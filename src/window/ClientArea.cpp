/*
 * On every resize, stretches each registered top bar to the area's full width while keeping its
 * top and height.
 */
#include "window/ClientArea.h"

namespace qorwin {

void ClientArea::AddTopBar(QWidget *bar) {
    topBars_.push_back(bar);
}

void ClientArea::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    for (QWidget *bar : topBars_)
        bar->setGeometry(0, bar->y(), width(), bar->height());
}

} // namespace qorwin
