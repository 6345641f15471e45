// The window as created: controls and menu under their design names, start state, outer size,
// centring on the screen and scaling by the font's text height.
#include "export/ApplicationTitle.h"
#include "export/DesignScale.h"
#include "export/Tqorexp.h"
#include "support/FakePlatform.h"
#include "support/WindowDriver.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using qorwin::Tqorexp;

class StartTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UseDesignFont(); }

    void ControlsHaveTheirDesignedPlaceAndText_data();
    void ControlsHaveTheirDesignedPlaceAndText();
    void TopBarsFollowTheWindowsWidth();
    void TabOrderIsTheOrderOfCreation();
    void StartState();
    void MenuAsDesigned();
    void OuterSizeAndCentring_data();
    void OuterSizeAndCentring();
    void ScaledByTheFontsTextHeight();
    void HalvesRoundToEven();
    void ApplicationTitleFromExecutable();
};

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
    const QWidget *control = Named<QWidget>(window, QTest::currentDataTag());
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->isVisibleTo(control->parentWidget()), shown);
    QCOMPARE(TextOf(control), text);
}

void StartTest::TopBarsFollowTheWindowsWidth() {
    FakePlatform platform;
    Tqorexp window(platform);
    window.show();
    const struct {
        const char *name;
        int top;
        int height;
        QList<int> sections;
    } bars[] = {{"HC1", 0, 33, {200, 300, 250}},
                {"HC2", 33, 32, {250, 200, 300}},
                {"HC3", 65, 32, {500, 250}}};
    for (const int width : {818, 1000}) {
        window.resize(width, window.height());
        for (const auto &bar : bars) {
            const auto *header = Named<qorwin::HeaderBar>(window, bar.name);
            QCOMPARE(header->geometry(),
                     QRect(0, bar.top, window.centralWidget()->width(), bar.height));
            QList<int> sections;
            for (int section = 0; section < header->count(); ++section)
                sections << header->sectionSize(section);
            QCOMPARE(sections, bar.sections);
        }
    }
    // The other controls keep their place.
    QCOMPARE(Named<QListView>(window, "ListBox3")->geometry(), QRect(553, 140, 224, 432));
}

void StartTest::TabOrderIsTheOrderOfCreation() {
    FakePlatform platform;
    Tqorexp window(platform);
    QStringList order;
    QWidget *widget = Named<QWidget>(window, "ListBox1");
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget->objectName() != QLatin1String("ListBox1"));
    const QStringList visible = {"ListBox1",  "ListBox2", "ListBox3", "CheckBox1",
                                 "CheckBox2", "Edit2",    "CheckBox3"};
    const QStringList panel = {"RichEdit1", "SuBtn", "Button2", "HiBtnEngl"};
    QStringList shown;
    for (const QString &name : order)
        if (visible.contains(name) || panel.contains(name))
            shown << name;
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
    QCOMPARE(HeaderTexts(window),
             QStringList({"Parameter: ", "Überschrift: ", "Datum: ", "Messtyp: ", "Eingang: ",
                          "Ausgang: ", "Einheiten: ", "Name: "}));
    QCOMPARE(window.windowTitle(), QString("YAV-QOR-Export Manager"));
    const auto cursor = Named<QPlainTextEdit>(window, "RichEdit1")->textCursor();
    QCOMPARE(cursor.position(), 0);
    QVERIFY(!cursor.hasSelection());
    const qor::SessionStore &store = window.Store();
    QVERIFY(!store.DecimalComma);
    QVERIFY(!store.Split);
    QCOMPARE(store.LastDataIndex, 0);
    QCOMPARE(store[qor::QuitQuestion], std::string("Programm wirklich beenden?"));
}

void StartTest::MenuAsDesigned() {
    FakePlatform platform;
    Tqorexp window(platform);
    const auto entries = [&](const char *menu) {
        QStringList names;
        for (const QAction *action : Named<QMenu>(window, menu)->actions())
            names << action->objectName() + u'=' + action->text();
        return names;
    };
    QCOMPARE(entries("Datei1"),
             QStringList({"QORDateiffnen1=QOR-Datei ö&ffnen", "DatenExport1=Daten-E&xport",
                          "HPGLplt1=&HPGL-Plot (*.plt)", "Kurven1=&Kurven anzeigen",
                          "Programmbeenden1=Programm be&enden"}));
    QCOMPARE(
        entries("DatenExport1"),
        QStringList({"LAUDfrd1=LAUD(*.&frd)", "LAUDzma1=LAUD(*.&zma)", "MLSSAfmp1=&MLSSA(*.fmp)",
                     "MLSSAfm1=ML&SSA(*.fm)", "IMPfrd1=&IMP(*.frd)", "IMPzma1=IM&P(*.zma)",
                     "IMPzfr1=IMP(*.zf&r)", "ClioSPLtxt1=&Clio-SPL (*.txt)",
                     "ClioIMPtxt1=C&lio-IMP (*.txt)", "N1="}));
    QCOMPARE(entries("Bearbeiten1"),
             QStringList({"dtnk=Daten nach Kurven &aufteilen", "Aufbereitung1=Auf&bereitung …",
                          "N2=", "English1=&English", "Deutsch1=&Deutsch"}));
    QCOMPARE(entries("Hilfe1"), QStringList({"Hi_Arb=&Arbeiten mit QOR-Export", "Hi_abt=&Info"}));
    QVERIFY(Named<QAction>(window, "N1")->isSeparator());
    QVERIFY(Named<QAction>(window, "N2")->isSeparator());
}

void StartTest::OuterSizeAndCentring_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("1280x1024: 123.5 rounds to 124") << QSize(1280, 1024) << QPoint(231, 124);
    QTest::newRow("1024x768: taller than the screen") << QSize(1024, 768) << QPoint(103, -4);
    QTest::newRow("halves to the even neighbour") << QSize(821, 780) << QPoint(2, 2);
    QTest::newRow("half of one rounds to 0") << QSize(819, 778) << QPoint(0, 0);
    QTest::newRow("smaller in both") << QSize(640, 480) << QPoint(-89, -148);
}

void StartTest::OuterSizeAndCentring() {
    QFETCH(QSize, screen);
    QFETCH(QPoint, topLeft);
    FakePlatform platform;
    platform.screen = screen;
    Tqorexp window(platform);
    QCOMPARE(window.frameGeometry(), QRect(topLeft, QSize(818, 777)));
    // Shown, the window keeps its place unless the window system pushes it onto the screen.
    if (topLeft.x() < 0 || topLeft.y() < 0)
        return;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry(), QRect(topLeft, QSize(818, 777)));
}

void StartTest::ScaledByTheFontsTextHeight() {
    const QFont designFont = QApplication::font();
    QFont smaller = designFont;
    smaller.setPixelSize(designFont.pixelSize() - 2);
    QCOMPARE(QFontMetrics(smaller).height(), 14);
    QApplication::setFont(smaller);
    FakePlatform platform;
    Tqorexp window(platform);
    QApplication::setFont(designFont);
    // 14 / 16 of every design value, rounded half away from zero: 41 -> 36, 140 -> 123 (122.5).
    QCOMPARE(Named<QListView>(window, "ListBox1")->geometry(), QRect(36, 123, 196, 378));
    // 553 + 224 + 41 -> 484 + 196 + 36; 689 + 24 + 2 x 32 -> 603 + 21 + 2 x 28.
    QCOMPARE(window.frameGeometry().size(), QSize(716, 680));
    QCOMPARE(Named<qorwin::HeaderBar>(window, "HC3")->sectionSize(0), 438);
}

void StartTest::HalvesRoundToEven() {
    const struct {
        int value;
        int half;
    } rows[] = {{462, 231}, {247, 124}, {-9, -4}, {729, 364}, {1, 0},
                {3, 2},     {-1, 0},    {-3, -2}, {0, 0}};
    for (const auto &row : rows)
        QCOMPARE(qorwin::HalfRoundedToEven(row.value), row.half);
}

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
