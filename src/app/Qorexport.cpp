// The window program: the application object, the main window, the event loop.
#include "export/ApplicationSetup.h"
#include "export/QtWindowPlatform.h"
#include "export/Tqorexp.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    qorwin::SetUpApplication(application);
    qorwin::QtWindowPlatform platform;
    qorwin::Tqorexp qorexp(platform);
    qorexp.show();
    return application.exec();
}
