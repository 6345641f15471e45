#include "window/ReleaseCheckBox.h"

namespace qorwin {

void ReleaseCheckBox::mouseReleaseEvent(QMouseEvent *event) {
    QCheckBox::mouseReleaseEvent(event);
    emit MouseReleased();
}

} // namespace qorwin
