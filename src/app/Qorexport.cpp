// The window program: the application object, the main window, the event loop.
#include "export/QtWindowPlatform.h"
#include "export/Tqorexp.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    qorwin::QtWindowPlatform platform;
    qorwin::Tqorexp qorexp(platform);
    qorexp.show();
    return application.exec();
}
