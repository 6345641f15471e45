/*
 * Emits Used once per click: a mouse release emits it after the base handler runs, while
 * releasing_ stops the clicked lambda from emitting it a second time.
 */
#include "window/ReleaseCheckBox.h"

namespace qorwin {

ReleaseCheckBox::ReleaseCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent) {
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!releasing_)
            emit Used();
    });
}

void ReleaseCheckBox::mouseReleaseEvent(QMouseEvent *event) {
    releasing_ = true;
    QCheckBox::mouseReleaseEvent(event);
    releasing_ = false;
    emit Used();
}

} // namespace qorwin
