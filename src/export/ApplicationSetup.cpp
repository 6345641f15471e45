#include "export/ApplicationSetup.h"

#include "version/ProgramVersion.h"

#include <QApplication>
#include <QIcon>

// The resource lives in a static library: its initialiser is called by name, outside any
// namespace, so the linker keeps it.
static void LoadIconResource() {
    Q_INIT_RESOURCE(ProgramIcon);
}

namespace qorwin {

void SetUpApplication(QApplication &application) {
    LoadIconResource();
    const QString id = QString::fromLatin1(ApplicationId);
    QApplication::setApplicationVersion(QString::fromUtf8(
        qor::ProgramVersion.data(), static_cast<qsizetype>(qor::ProgramVersion.size())));
    QGuiApplication::setDesktopFileName(id);
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(id)));
}

} // namespace qorwin
