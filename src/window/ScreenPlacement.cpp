/*
 * Fits a window on the owner's screen. The window's frame size is measured, the framed rectangle
 * is centred on the owner's frame, and OnArea fits it into that screen's available area. The frame
 * is then taken off again before the window is resized and moved.
 */
#include "window/ScreenPlacement.h"

#include "view/ScreenFit.h"

#include <QScreen>
#include <QWidget>

namespace qorwin {

void PlaceOnScreenOf(QWidget &window, const QWidget &owner) {
    const QRect area = owner.screen()->availableGeometry();
    window.winId(); // the frame is known once the window exists on the window system
    // For example, a 1000x720 framed window with a 984x680 client area has a frame of 16x40.
    const QSize frame = window.frameGeometry().size() - window.size();
    QRect wanted(QPoint(), window.size() + frame);
    wanted.moveCenter(owner.frameGeometry().center());
    const qor::PixelRect placed =
        qor::OnArea({wanted.left(), wanted.top(), wanted.width(), wanted.height()},
                    {area.left(), area.top(), area.width(), area.height()});
    window.resize(QSize(placed.width, placed.height) - frame);
    window.move(placed.left, placed.top);
}

} // namespace qorwin
