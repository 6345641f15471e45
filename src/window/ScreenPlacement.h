#pragma once
// Windows opened from the main window open wholly on the screen that holds it.
class QWidget;

namespace qorwin {

// Moves a window, and cuts its size where it is larger, so that it lies wholly on the area for
// windows of the screen that holds `owner`, centred on the owner as far as that allows.
void PlaceOnScreenOf(QWidget &window, const QWidget &owner);

} // namespace qorwin
