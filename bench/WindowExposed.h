#pragma once
// Waits until a shown window has been exposed: the first moment its contents can be seen.
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace bench {

inline void WaitUntilExposed(QWidget &window) {
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace bench
