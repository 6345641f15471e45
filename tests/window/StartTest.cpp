// The window as created: controls and menu under their design names, start state, outer size,
// centring on the screen and scaling by the font's text height.
#include "support/FakePlatform.h"
#include "support/WindowDriver.h"
#include "window/ApplicationTitle.h"
#include "window/DesignScale.h"
#include "window/Tqorexp.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolTip>
#include <QtTest>

using namespace Qt::StringLiterals;

using qorwin::Tqorexp;

namespace {

// How far from a section's right edge, where the section's border is drawn, a pixel column is
// taken.
constexpr int EmptyColumnInset = 10;

// Collects one pixel per row at column x, top to bottom, so two columns can be compared as a
// whole.
QList<QRgb> PixelColumn(const QImage &image, int x) {
    QList<QRgb> column;
    for (int y = 0; y < image.height(); ++y)
        column << image.pixel(x, y);
    return column;
}

} // namespace

class StartTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UseDesignFont(); }

    void ControlsHaveTheirDesignedPlaceAndText_data();
    void ControlsHaveTheirDesignedPlaceAndText();
    void TopBarsFollowTheWindowsWidth();
    void CutSectionTextShowsAsTooltip();
    void UsualShortcuts();
    void TabOrderIsTheOrderOfCreation();
    void StartState();
    void MenuAsDesigned();
    void OuterSizeAndCentring_data();
    void OuterSizeAndCentring();
    void ScaledByTheFontsTextHeight();
    void HalvesRoundToEven();
    void ApplicationTitleFromExecutable();
};

// Each row is named after a control's object name, which the test reads back through
// currentDataTag. A null text means the control is expected to have none, unlike Edit2's " ".
void StartTest::ControlsHaveTheirDesignedPlaceAndText_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    const struct {
        const char *name;
        QRect geometry;
        bool shown;
        const char *text;
    } rows[] = {
        {"ListBox1", {41, 140, 224, 432}, true, nullptr},
        {"ListBox2", {297, 140, 224, 432}, true, nullptr},
        {"ListBox3", {553, 140, 224, 432}, true, nullptr},
        {"Edit1", {49, 689, 90, 24}, false, "3,6"},
        {"EditXMin", {286, 620, 119, 41}, false, "0"},
        {"EditXmax", {286, 660, 119, 40}, false, "50000"},
        {"EditYMin", {423, 620, 120, 41}, false, "0"},
        {"EditYMax", {423, 660, 120, 40}, false, "120"},
        {"StaticText1", {286, 591, 119, 31}, false, "X-Achse"},
        {"StaticText2", {423, 591, 120, 31}, false, "Y-Achse"},
        {"StaticText3", {177, 620, 110, 41}, false, "Minimum"},
        {"StaticText4", {177, 660, 110, 40}, false, "Maximum"},
        {"StaticText5", {551, 581, 228, 31}, true, "Dezimaltrennung"},
        {"CheckBox1", {551, 620, 228, 31}, true, "Punkt ( . )"},
        {"CheckBox2", {551, 660, 228, 40}, true, "Komma ( , )"},
        {"Edit2", {39, 581, 74, 31}, true, " "},
        {"StaticText6", {118, 581, 149, 31}, true, "Datenreihen"},
        {"StaticText7", {79, 108, 149, 31}, true, "Originaldatei"},
        {"StaticText8", {325, 108, 169, 31}, true, "Daten"},
        {"StaticText9", {571, 108, 188, 31}, true, "Ausgabedatei"},
        {"CheckBox3", {296, 584, 225, 25}, true, "Daten nach Kurven &aufteilen"},
        {"HelpBox", {32, 24, 769, 545}, false, "Hilfe"},
        {"RichEdit1", {24, 88, 729, 353}, true, nullptr},
        {"SuBtn", {168, 40, 105, 33}, true, "&Suchen"},
        {"HiBtnEngl", {320, 40, 89, 33}, true, "&English"},
        {"Button2", {464, 40, 137, 33}, true, "Hilfe &beenden"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.geometry << row.shown
                                << (row.text ? QString::fromUtf8(row.text) : QString());
}

void StartTest::ControlsHaveTheirDesignedPlaceAndText() {
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    FakePlatform platform;
    Tqorexp window(platform);
    // The data tag doubles as the object name, so each row checks the control with that name.
    const QWidget *control = Named<QWidget>(window, QTest::currentDataTag());
    QCOMPARE(control->geometry(), geometry);
    // isVisibleTo(parent) tells whether the control is hidden inside its parent, even though the
    // window itself is never shown.
    QCOMPARE(control->isVisibleTo(control->parentWidget()), shown);
    QCOMPARE(TextOf(control), text);
}

void StartTest::TopBarsFollowTheWindowsWidth() {
    FakePlatform platform;
    Tqorexp window(platform);
    window.show();
    // The three bars stack from the top: 0 + 33 = 33 and 33 + 32 = 65. Their sections always sum
    // to 750 pixels.
    const struct {
        const char *name;
        int top;
        int height;
        QList<int> sections;
    } bars[] = {{"HC1", 0, 33, {200, 300, 250}},
                {"HC2", 33, 32, {250, 200, 300}},
                {"HC3", 65, 32, {500, 250}}};
    // At both widths each bar spans the central widget, while its sections keep their design
    // widths.
    for (const int width : {818, 1000}) {
        window.resize(width, window.height());
        for (const auto &bar : bars) {
            auto *header = Named<qorwin::HeaderBar>(window, bar.name);
            QCOMPARE(header->geometry(),
                     QRect(0, bar.top, window.centralWidget()->width(), bar.height));
            QList<int> sections;
            for (int section = 0; section < header->count(); ++section)
                sections << header->sectionSize(section);
            QCOMPARE(sections, bar.sections);
            // Beyond its last section the bar shows as one more, empty section: a column of
            // pixels there is one of a section where no text is drawn.
            const QImage image = header->grab().toImage();
            // The end of the last section is 750 for every bar, and the check below needs it more
            // than 10 pixels short of the bar's right edge.
            const int lastEnd = header->sectionPosition(header->count() - 1) +
                                header->sectionSize(header->count() - 1);
            QVERIFY(lastEnd < header->width() - EmptyColumnInset);
            // Sampling 10 pixels inside each right edge keeps away from the borders. The column
            // past the sections must look like the last section near its end.
            QCOMPARE(PixelColumn(image, header->width() - EmptyColumnInset),
                     PixelColumn(image, lastEnd - EmptyColumnInset));
        }
    }
    // The other controls keep their place.
    QCOMPARE(Named<QListView>(window, "ListBox3")->geometry(), QRect(553, 140, 224, 432));
}

void StartTest::CutSectionTextShowsAsTooltip() {
    // Sections of 100 and 200 pixels in a 400-pixel bar: x 50 falls in the first, 150 in the
    // second, and 350 beyond both.
    qorwin::HeaderBar bar({100, 200}, nullptr);
    bar.resize(400, 32);
    const QString longText = QStringLiteral("Überschrift: Tieftöner im geschlossenen Gehäuse");
    bar.SetSectionText(0, longText);
    bar.SetSectionText(1, QStringLiteral("Datum: 12.03.2001"));
    const struct {
        int x;
        QString tooltip;
    } rows[] = {{50, longText}, {150, QString()}, {350, QString()}};
    for (const auto &row : rows)
        QCOMPARE(bar.ToolTipAt(QPoint(row.x, 16)), row.tooltip);
    // The cut text ends in an ellipsis and fits its section; the other shows whole.
    const QString cut = bar.ShownText(0);
    // The shown text must end in U+2026 with at least one character before it. Without the
    // ellipsis it must be the start of the full text.
    QVERIFY2(cut.endsWith(QChar(0x2026)) && cut.size() > 1, qPrintable(cut));
    QVERIFY(longText.startsWith(cut.chopped(1)));
    // The cut text's width must fit the 100-pixel section.
    QVERIFY(bar.fontMetrics().horizontalAdvance(cut) <= bar.sectionSize(0));
    QCOMPARE(bar.ShownText(1), QStringLiteral("Datum: 12.03.2001"));

    // The bar answers the platform's tooltip request with it.
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QHelpEvent request(QEvent::ToolTip, QPoint(50, 16), bar.mapToGlobal(QPoint(50, 16)));
    // The tooltip request goes to the viewport, where the bar receives its events.
    QCoreApplication::sendEvent(bar.viewport(), &request);
    // The tooltip appears through event processing, so QTRY_COMPARE waits for it.
    QTRY_COMPARE(QToolTip::text(), longText);
}

void StartTest::UsualShortcuts() {
    FakePlatform platform;
    // One No answers the Ctrl+Q question below, so the window stays.
    platform.quitAnswers = {qorwin::QuitAnswer::No};
    Tqorexp window(platform);
    const struct {
        const char *item;
        QKeySequence keys;
    } rows[] = {{"QORDateiffnen1", QKeySequence(Qt::CTRL | Qt::Key_O)},
                {"Programmbeenden1", QKeySequence(Qt::CTRL | Qt::Key_Q)},
                {"Hi_Arb", QKeySequence(Qt::Key_F1)}};
    for (const auto &row : rows)
        QCOMPARE(Named<QAction>(window, row.item)->shortcut(), row.keys);

    window.show();
    // Key shortcuts reach the window only once it is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    // Ctrl+O opens exactly one open dialog on the platform.
    QCOMPARE(platform.openDialogs.size(), 1u);
    QTest::keyClick(&window, Qt::Key_F1);
    QVERIFY(Named<QGroupBox>(window, "HelpBox")->isVisible());
    // Ctrl+Q asks first; No keeps the window open.
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(platform.quitQuestions, QStringList{u"Programm wirklich beenden?"_s});
    QVERIFY(window.isVisible());
}

void StartTest::TabOrderIsTheOrderOfCreation() {
    FakePlatform platform;
    Tqorexp window(platform);
    QStringList order;
    QWidget *widget = Named<QWidget>(window, "ListBox1");
    // Walks the focus chain from ListBox1 until it comes back to ListBox1. The do-while counts
    // ListBox1 itself, and only widgets that take Tab focus are kept.
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != QLatin1String("ListBox1"));
    const QStringList visible = {u"ListBox1"_s,  u"ListBox2"_s, u"ListBox3"_s, u"CheckBox1"_s,
                                 u"CheckBox2"_s, u"Edit2"_s,    u"CheckBox3"_s};
    const QStringList panel = {u"RichEdit1"_s, u"SuBtn"_s, u"Button2"_s, u"HiBtnEngl"_s};
    QStringList shown;
    // Other focusable widgets are filtered out, so only the relative order of the named controls
    // is checked.
    for (const QString &name : order)
        if (visible.contains(name) || panel.contains(name))
            shown << name;
    // The main controls come first, then the help panel's. Button2 comes before HiBtnEngl although
    // it sits to its right.
    QCOMPARE(shown, visible + panel);
}

void StartTest::StartState() {
    FakePlatform platform;
    Tqorexp window(platform);
    QVERIFY(Named<QCheckBox>(window, "CheckBox1")->isChecked());
    QVERIFY(!Named<QCheckBox>(window, "CheckBox2")->isChecked());
    QVERIFY(!Named<QCheckBox>(window, "CheckBox3")->isChecked());
    QVERIFY(!Named<QAction>(window, "dtnk")->isChecked());
    QVERIFY(Named<QAction>(window, "Deutsch1")->isChecked());
    QVERIFY(!Named<QAction>(window, "English1")->isChecked());
    QVERIFY(!Named<QGroupBox>(window, "HelpBox")->isVisibleTo(&window));
    for (const char *list : {"ListBox1", "ListBox2", "ListBox3"})
        QVERIFY(ListTexts(window, list).isEmpty());
    // The header bars start with their eight labels, each followed by a space and no value.
    QCOMPARE(HeaderTexts(window),
             QStringList({u"Parameter: "_s, u"Überschrift: "_s, u"Datum: "_s, u"Messtyp: "_s,
                          u"Eingang: "_s, u"Ausgang: "_s, u"Einheiten: "_s, u"Name: "_s}));
    QCOMPARE(window.windowTitle(), u"YAV-QOR-Export Manager"_s);
    // The help text starts with its cursor at the start and nothing selected.
    const auto cursor = Named<QPlainTextEdit>(window, "RichEdit1")->textCursor();
    QCOMPARE(cursor.position(), 0);
    QVERIFY(!cursor.hasSelection());
    const qorwin::SessionStore &store = window.Store();
    QVERIFY(!store.DecimalComma);
    QVERIFY(!store.Split);
    QCOMPARE(store.LastDataIndex, 0);
    QCOMPARE(store.QuitQuestion, std::string("Programm wirklich beenden?"));
}

void StartTest::MenuAsDesigned() {
    FakePlatform platform;
    Tqorexp window(platform);
    // Lists each action as "objectName=text". Separators show an empty text, as with N1 and N2.
    const auto entries = [&](const char *menu) {
        QStringList names;
        for (const QAction *action : Named<QMenu>(window, menu)->actions())
            names << action->objectName() + u'=' + action->text();
        return names;
    };
    QCOMPARE(entries("Datei1"),
             QStringList({u"QORDateiffnen1=QOR-Datei ö&ffnen"_s, u"DatenExport1=Daten-E&xport"_s,
                          u"HPGLplt1=&HPGL-Plot (*.plt)"_s, u"Kurven1=&Kurven anzeigen"_s,
                          u"Programmbeenden1=Programm be&enden"_s}));
    QCOMPARE(entries("DatenExport1"),
             QStringList({u"LAUDfrd1=LAUD(*.&frd)"_s, u"LAUDzma1=LAUD(*.&zma)"_s,
                          u"MLSSAfmp1=&MLSSA(*.fmp)"_s, u"MLSSAfm1=ML&SSA(*.fm)"_s,
                          u"IMPfrd1=&IMP(*.frd)"_s, u"IMPzma1=IM&P(*.zma)"_s,
                          u"IMPzfr1=IMP(*.zf&r)"_s, u"ClioSPLtxt1=&Clio-SPL (*.txt)"_s,
                          u"ClioIMPtxt1=C&lio-IMP (*.txt)"_s, u"N1="_s}));
    QCOMPARE(entries("Bearbeiten1"), QStringList({u"dtnk=Daten nach Kurven &aufteilen"_s,
                                                  u"Aufbereitung1=Auf&bereitung …"_s, u"N2="_s,
                                                  u"English1=&English"_s, u"Deutsch1=&Deutsch"_s}));
    QCOMPARE(entries("Hilfe1"),
             QStringList({u"Hi_Arb=&Arbeiten mit QOR-Export"_s, u"Hi_abt=&Info"_s}));
    QVERIFY(Named<QAction>(window, "N1")->isSeparator());
    QVERIFY(Named<QAction>(window, "N2")->isSeparator());
}

void StartTest::OuterSizeAndCentring_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");
    // Builds an available area that is the whole screen, with no panel.
    const auto whole = [](QSize screen) { return QRect(QPoint(), screen); };
    // The outer size is 818 x 799. (1280 - 818) / 2 = 231, and (1024 - 799) / 2 = 112.5, which
    // rounds to the even 112.
    QTest::newRow("1280x1024: 112.5 rounds to 112")
        << QSize(1280, 1024) << whole({1280, 1024}) << QPoint(231, 112);
    // 821 - 818 = 3 and 802 - 799 = 3, and each half, 1.5, rounds to the even 2.
    QTest::newRow("halves to the even neighbour")
        << QSize(821, 802) << whole({821, 802}) << QPoint(2, 2);
    // 1 / 2 = 0.5 rounds to the even 0.
    QTest::newRow("half of one rounds to 0")
        << QSize(819, 800) << whole({819, 800}) << QPoint(0, 0);
    // 112 is the centre on the whole 1024-pixel height, and it already lies below the panel ending
    // at 40, so it is kept.
    QTest::newRow("panel on top, centred below it")
        << QSize(1280, 1024) << QRect(0, 40, 1280, 984) << QPoint(231, 112);
    // Centring alone would put the menu bar above the screen or a panel.
    QTest::newRow("1024x768: taller than the screen, top kept on it")
        << QSize(1024, 768) << whole({1024, 768}) << QPoint(103, 0);
    // The window is larger in both directions, so both coordinates are kept at 0.
    QTest::newRow("smaller in both: top-left kept on it")
        << QSize(640, 480) << whole({640, 480}) << QPoint(0, 0);
    // x is (1366 - 818) / 2 = 274. The window is too tall for the 736 available pixels, so its top
    // is kept at the panel's bottom, 32.
    QTest::newRow("1366x768 with a top panel: top kept below the panel")
        << QSize(1366, 768) << QRect(0, 32, 1366, 736) << QPoint(274, 32);
    // 752 available pixels are fewer than 818, so x is kept at the panel's edge, 48. y stays
    // centred at 112.
    QTest::newRow("narrower than the window, panel on the left")
        << QSize(800, 1024) << QRect(48, 0, 752, 1024) << QPoint(48, 112);
}

void StartTest::OuterSizeAndCentring() {
    QFETCH(QSize, screen);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    FakePlatform platform;
    platform.screen = screen;
    platform.available = available;
    Tqorexp window(platform);
    // The design's 818 x 777 and the status line's 22 pixels below.
    const QSize outer(818, 777 + 22);
    QCOMPARE(window.statusBar()->sizeHint().height(), 22);
    // The frame is checked before show, so the place is set when the window is built.
    QCOMPARE(window.frameGeometry(), QRect(topLeft, outer));
    // Shown, the window keeps its place.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry(), QRect(topLeft, outer));
}

void StartTest::ScaledByTheFontsTextHeight() {
    const QFont designFont = QApplication::font();
    QFont smaller = designFont;
    // Two pixels smaller gives a text height of 14, against the design's 16.
    smaller.setPixelSize(designFont.pixelSize() - 2);
    QCOMPARE(QFontMetrics(smaller).height(), 14);
    QApplication::setFont(smaller);
    FakePlatform platform;
    Tqorexp window(platform);
    // The application font is restored at once. The window keeps the scale it was built with, and
    // later tests use the design font.
    QApplication::setFont(designFont);
    // 14 / 16 of every design value, rounded half away from zero: 41 -> 36, 140 -> 123 (122.5).
    QCOMPARE(Named<QListView>(window, "ListBox1")->geometry(), QRect(36, 123, 196, 378));
    // 553 + 224 + 41 -> 484 + 196 + 36; 689 + 24 + 2 x 32 -> 603 + 21 + 2 x 28.
    QCOMPARE(window.frameGeometry().size(),
             QSize(716, 680 + window.statusBar()->sizeHint().height()));
    // 500 x 14 / 16 = 437.5 rounds half away from zero to 438, unlike the half-to-even rounding
    // used for centring.
    QCOMPARE(Named<qorwin::HeaderBar>(window, "HC3")->sectionSize(0), 438);
}

// Each row's half rounds .5 to the even neighbour: 247 gives 124 (123.5), 729 gives 364, -9 gives
// -4, 3 gives 2, -3 gives -2, and 1 and -1 give 0.
void StartTest::HalvesRoundToEven() {
    const struct {
        int value;
        int half;
    } rows[] = {{462, 231}, {247, 124}, {-9, -4}, {729, 364}, {1, 0},
                {3, 2},     {-1, 0},    {-3, -2}, {0, 0}};
    for (const auto &row : rows)
        QCOMPARE(qorwin::HalfRoundedToEven(row.value), row.half);
}

// The title comes from the executable's file name, cut at its first dot; a dot in a directory name
// is ignored. An all-capital name gets only its first letter capital, umlauts included, while a
// name in lower or mixed case keeps its case.
void StartTest::ApplicationTitleFromExecutable() {
    const struct {
        const char *path;
        const char *title;
    } rows[] = {{"/usr/bin/Qorexport", "Qorexport"},
                {"/opt/QOREXPORT.EXE", "Qorexport"},
                {"C:/Tools/qorexport.v2.exe", "qorexport"},
                {"/home/a.b/ÖLMESS", "Ölmess"}};
    for (const auto &row : rows)
        QCOMPARE(qorwin::ApplicationTitle(QString::fromUtf8(row.path)),
                 QString::fromUtf8(row.title));
}

QTEST_MAIN(StartTest)
#include "StartTest.moc"
