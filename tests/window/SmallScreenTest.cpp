// The window on a screen too small for its design as the platform reports it: 1280 x 1024 pixels
// at a scale of 2. The design is drawn at a smaller font until it fits, never below the smallest
// legible one; beyond that its client area scrolls. The curve window opens wholly on the screen.
#include "support/WindowDriver.h"
#include "view/ScreenFit.h"
#include "window/CurveWindow.h"
#include "window/DesignScale.h"
#include "window/QtWindowPlatform.h"
#include "window/Tqorexp.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

class SmallScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UseDesignFont(); }
    void WindowFitsTheScreen();
    void CurveWindowOpensOnTheScreen();
};

void SmallScreenTest::WindowFitsTheScreen() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // 1280 x 1024 pixels are 640 x 512 at the scale.
    QCOMPARE(screen->size(), QSize(640, 512));
    const QRect available = screen->availableGeometry();
    qorwin::QtWindowPlatform platform;
    qorwin::Tqorexp window(platform);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(available.contains(window.frameGeometry()));
    // Smaller than the design's font, but legible.
    const int textHeight = qorwin::DesignScale::Of(window.font()).TextHeight();
    QVERIFY(textHeight < qorwin::DesignTextHeight);
    QCOMPARE(textHeight, qorwin::DesignScale::LegibleTextHeight(window.font()));
    QCOMPARE(QApplication::font(), window.font());
    QVERIFY(QFontInfo(window.font()).pointSizeF() >= qorwin::LegiblePointSize - 0.5);
    // The lowest control is in reach, if need be by scrolling.
    auto *scroll = qobject_cast<QScrollArea *>(window.centralWidget());
    QVERIFY(scroll);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    auto *comma = Named<QCheckBox>(window, "CheckBox2");
    scroll->ensureWidgetVisible(comma);
    const QRect shown(comma->mapTo(scroll->viewport(), QPoint()), comma->size());
    QVERIFY(scroll->viewport()->rect().contains(shown));
}

void SmallScreenTest::CurveWindowOpensOnTheScreen() {
    qorwin::QtWindowPlatform platform;
    qorwin::Tqorexp window(platform);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Choose(window, "Kurven1");
    const auto *curves = window.findChild<qorwin::CurveWindow *>();
    QVERIFY(curves && curves->isVisible());
    QVERIFY(
        QGuiApplication::primaryScreen()->availableGeometry().contains(curves->frameGeometry()));
    QCOMPARE(curves->font(), window.font());
}

// The platform's screen is set before the application starts: the offscreen platform reads it from
// a configuration file, the scale from the environment.
int main(int argc, char **argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    WriteBytes(config, R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1280,
                           "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    SmallScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SmallScreenTest.moc"
