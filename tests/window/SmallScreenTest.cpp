// The window on a small screen as the platform reports it: 1366 x 768 pixels at a scale of 1.25,
// where the window is taller than the screen. Its top-left corner, and so its menu bar, stays on
// the screen; it stays centred across.
#include "support/WindowDriver.h"
#include "window/DesignScale.h"
#include "window/QtWindowPlatform.h"
#include "window/Tqorexp.h"

#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

class SmallScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UseDesignFont(); }
    void TopLeftStaysOnTheScreen();
};

void SmallScreenTest::TopLeftStaysOnTheScreen() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // 1366 x 768 pixels are 1093 x 614 at the scale.
    QCOMPARE(screen->size(), QSize(1093, 614));
    const QRect available = screen->availableGeometry();
    qorwin::QtWindowPlatform platform;
    qorwin::Tqorexp window(platform);
    QVERIFY(window.frameGeometry().height() > available.height());
    const int centred =
        qorwin::HalfRoundedToEven(screen->size().width() - window.frameGeometry().width());
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(centred, available.top()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(available.contains(window.menuBar()->mapToGlobal(QPoint(0, 0))));
}

// The platform's screen is set before the application starts: the offscreen platform reads it from
// a configuration file, the scale from the environment.
int main(int argc, char **argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    WriteBytes(config, R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1366,
                           "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "1.25");
    QApplication application(argc, argv);
    SmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SmallScreenTest.moc"
