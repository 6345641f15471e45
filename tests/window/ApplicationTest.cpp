// What the window program sets up before its window: version, desktop entry and icon.
#include "export/ApplicationSetup.h"
#include "export/Tqorexp.h"
#include "support/FakePlatform.h"
#include "version/ProgramVersion.h"

#include <QtTest>

class ApplicationTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { qorwin::SetUpApplication(*qApp); }
    void VersionAndDesktopEntry();
    void WindowShowsTheProgramsIcon();
};

void ApplicationTest::VersionAndDesktopEntry() {
    QCOMPARE(QApplication::applicationVersion(),
             QString::fromUtf8(qor::ProgramVersion.data(),
                               static_cast<qsizetype>(qor::ProgramVersion.size())));
    QCOMPARE(QGuiApplication::desktopFileName(), QString("de.yav.Qorexport"));
}

void ApplicationTest::WindowShowsTheProgramsIcon() {
    FakePlatform platform;
    qorwin::Tqorexp window(platform);
    for (const int size : {16, 32, 256}) {
        const QImage icon = window.windowIcon().pixmap(size).toImage();
        QCOMPARE(icon.size(), QSize(size, size));
        // Drawn, not blank: the centre is opaque.
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

QTEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
