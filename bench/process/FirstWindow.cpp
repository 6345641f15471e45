// The window program's start as Qorexport runs it, ending as soon as its main window is exposed.
#include "WindowExposed.h"
#include "window/QtWindowPlatform.h"
#include "window/Tqorexp.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    qorwin::QtWindowPlatform platform;
    qorwin::Tqorexp qorexp(platform);
    qorexp.show();
    bench::WaitUntilExposed(qorexp);
    std::_Exit(EXIT_SUCCESS);
}
