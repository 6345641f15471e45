// The window program: the application object, the main window, the event loop. A file named on
// the command line is opened once the window shows, as if chosen in the open dialog.
#include "window/ApplicationSetup.h"
#include "window/QtWindowPlatform.h"
#include "window/Tqorexp.h"

#include "core/files/TemporaryFiles.h"

#include <QApplication>

int main(int argc, char **argv) {
    qor::RemoveTemporariesOnSignals();
    QApplication application(argc, argv);
    qorwin::SetUpApplication(application);
    // Parsed before Qt speaks German, so --help reads as the rest of the command line.
    const QStringList files = qorwin::FilesToOpen(QApplication::arguments());
    qorwin::UseGermanPlatformTexts(application);
    qorwin::QtWindowPlatform platform;
    qorwin::Tqorexp qorexp(platform);
    qorexp.show();
    if (!files.isEmpty())
        QMetaObject::invokeMethod(
            &qorexp, [&qorexp, &files] { qorexp.OpenFiles(files); }, Qt::QueuedConnection);
    return application.exec();
}
