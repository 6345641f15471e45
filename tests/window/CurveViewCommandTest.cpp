// The curve window as the main window shows it: the menu item opens it beside the main window
// with the data list's curves, it follows every read, also one that fails, and speaks the
// window's language.
#include "support/FakePlatform.h"
#include "support/SampleFiles.h"
#include "support/WindowDriver.h"
#include "window/CurveChart.h"
#include "window/CurveLegend.h"
#include "window/CurveWindow.h"
#include "window/Tqorexp.h"

#include <QtTest>

using namespace Qt::StringLiterals;

using qorwin::CurveWindow;
using qorwin::Tqorexp;

class CurveViewCommandTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UseDesignFont(); }
    void OpensBesideTheMainWindowWithTheCurves();
    void FollowsEveryReadWhileOpen();
    void ClosedWindowShowsTheDataListWhenOpenedAgain();
    void SpeaksTheWindowsLanguage();

  private:
    SourceFolder directory_;
};

namespace {

CurveWindow *Curves(const Tqorexp &window) {
    return window.findChild<CurveWindow *>();
}

// The names the curve window's legend shows for the curves, in order.
QStringList CurveNames(const Tqorexp &window) {
    const qorwin::CurveLegend &legend = Curves(window)->Chart().Legend();
    QStringList names;
    // The legend lists the curves first and then its key entries, so only the first CurveCount()
    // entries are curve names.
    for (const qorwin::LegendEntry &entry : legend.Entries().first(legend.CurveCount()))
        names << entry.name;
    return names;
}

// The line "x" gives no point. The test expects the legend to name this curve "V1 Bass".
const QByteArray OneCurve = "//VAL01 Bass\r\n100;90.5;10\r\nx\r\n200;91.5;12\r\n";

} // namespace

void CurveViewCommandTest::OpensBesideTheMainWindowWithTheCurves() {
    FakePlatform platform;
    platform.fileNames = {directory_.Write(u"two.txt"_s, TwoCurves)};
    Tqorexp window(platform);
    Choose(window, "QORDateiffnen1");
    // Reading a file alone creates no curve window; only the Kurven1 item does.
    QVERIFY(!Curves(window));

    Choose(window, "Kurven1");
    CurveWindow *curves = Curves(window);
    QVERIFY(curves && curves->isVisible());
    QVERIFY(curves->isWindow());
    QCOMPARE(curves->windowModality(), Qt::NonModal);
    QCOMPARE(curves->windowTitle(), u"Kurven"_s);
    QCOMPARE(CurveNames(window), QStringList({u"V1 Woofer"_s, u"V2 Tweeter"_s}));
    QCOMPARE(qorwin::InHertz(curves->Chart().ValueSeries()[1].drawn),
             (QList<QPointF>{{20, 70.2}, {22, 70.5}}));

    // Choosing the item again brings the same window.
    Choose(window, "Kurven1");
    // Exactly one CurveWindow child after the second choice means the item reuses the open window
    // instead of creating another.
    QCOMPARE(window.findChildren<CurveWindow *>().size(), 1);
}

void CurveViewCommandTest::FollowsEveryReadWhileOpen() {
    QVERIFY(QDir(directory_.path()).mkpath(QStringLiteral("folder")));
    FakePlatform platform;
    // Each QORDateiffnen1 choice below takes the next name in order. The empty name stands for a
    // cancelled dialog, and two.txt is written again with the same bytes so that it reads as two
    // curves a second time.
    platform.fileNames = {directory_.Write(u"two.txt"_s, TwoCurves),
                          directory_.Write(u"one.txt"_s, OneCurve),
                          QString(),
                          directory_.filePath(u"folder"_s),
                          directory_.Write(u"two.txt"_s, TwoCurves),
                          directory_.filePath(u"missing.txt"_s)};
    Tqorexp window(platform);
    Choose(window, "Kurven1");
    // A window opened before any read starts with an empty legend.
    QVERIFY(CurveNames(window).isEmpty());

    Choose(window, "QORDateiffnen1");
    QCOMPARE(CurveNames(window), QStringList({u"V1 Woofer"_s, u"V2 Tweeter"_s}));
    Choose(window, "QORDateiffnen1");
    QCOMPARE(CurveNames(window), QStringList({u"V1 Bass"_s}));
    Choose(window, "QORDateiffnen1"); // cancelled: the data list stays
    QCOMPARE(CurveNames(window), QStringList({u"V1 Bass"_s}));

    // A folder and a missing file, both refused at the opening, leave an empty data list.
    Choose(window, "QORDateiffnen1");
    // Only the folder has been tried so far, so exactly one error is expected. The missing file
    // adds the second one after two.txt has filled the list again.
    QCOMPARE(platform.errors, QStringList({u"Ist ein Verzeichnis, keine Datei."_s}));
    QVERIFY(CurveNames(window).isEmpty());
    Choose(window, "QORDateiffnen1");
    QCOMPARE(CurveNames(window).size(), 2);
    Choose(window, "QORDateiffnen1");
    // Both failures leave the list empty, whatever the read before them held.
    QCOMPARE(platform.errors.size(), 2);
    QVERIFY(CurveNames(window).isEmpty());
}

void CurveViewCommandTest::ClosedWindowShowsTheDataListWhenOpenedAgain() {
    FakePlatform platform;
    platform.fileNames = {directory_.Write(u"two.txt"_s, TwoCurves),
                          directory_.Write(u"one.txt"_s, OneCurve)};
    Tqorexp window(platform);
    Choose(window, "QORDateiffnen1");
    Choose(window, "Kurven1");
    // close() only hides the window. Curves() still finds the same child afterwards, which the
    // next line relies on.
    Curves(window)->close();
    QVERIFY(!Curves(window)->isVisible());
    Choose(window, "QORDateiffnen1");
    // one.txt was read while the window was hidden, so reopening must show the curves of that read
    // rather than those held when it was closed.
    Choose(window, "Kurven1");
    QVERIFY(Curves(window)->isVisible());
    QCOMPARE(CurveNames(window), QStringList({u"V1 Bass"_s}));
}

void CurveViewCommandTest::SpeaksTheWindowsLanguage() {
    FakePlatform platform;
    Tqorexp window(platform);
    // The language is chosen before the curve window exists, so the window must take it up when it
    // is created. Switching back afterwards retitles the open window.
    Choose(window, "English1");
    Choose(window, "Kurven1");
    QCOMPARE(Curves(window)->windowTitle(), u"Curves"_s);
    Choose(window, "Deutsch1");
    QCOMPARE(Curves(window)->windowTitle(), u"Kurven"_s);
}

QTEST_MAIN(CurveViewCommandTest)
#include "CurveViewCommandTest.moc"
