// The two language routines: every language-dependent text, the marks, the two slots, the
// texts that stay, and the header labels in front of the stored header texts.
#include "support/FakePlatform.h"
#include "support/WindowDriver.h"
#include "window/Tqorexp.h"

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace Qt::StringLiterals;

using qorwin::Tqorexp;

class LanguageTest : public QObject {
    Q_OBJECT
  private slots:
    // QtTest calls initTestCase once before the first test function, so UseDesignFont applies to
    // every test below.
    void initTestCase() { UseDesignFont(); }
    void EveryTextInBothLanguages();
    void TextsThatNeverChange();
    void ChoosingTheActiveLanguageAgainChangesNothing();
    void AccessKeysAreUniqueInEveryMenu_data();
    void AccessKeysAreUniqueInEveryMenu();
};

namespace {

// One row per object name looked up in the window: the text it must show in German and in English,
// where & marks the access-key letter, as in Qt menu texts.
struct LanguageRow {
    const char *target;
    const char *german;
    const char *english;
};

// TextsOf and Expected both walk this table in order, so their lists compare entry by entry, and a
// row added here is checked in both languages at once.
constexpr LanguageRow Texts[] = {
    {"Datei1", "&Datei", "&File"},
    {"QORDateiffnen1", "QOR-Datei ö&ffnen", "&Open QOR file"},
    {"DatenExport1", "Daten-E&xport", "E&xport Data"},
    {"Kurven1", "&Kurven anzeigen", "&Show curves"},
    {"Programmbeenden1", "Programm be&enden", "&Close Program"},
    {"Bearbeiten1", "&Bearbeiten", "&Edit"},
    {"dtnk", "Daten nach Kurven &aufteilen", "&Split Data into Plots"},
    {"Aufbereitung1", "Auf&bereitung …", "&Processing …"},
    {"Hilfe1", "&Hilfe", "&Help"},
    {"Hi_Arb", "&Arbeiten mit QOR-Export", "&Working with QOR-Export"},
    {"StaticText7", "Originaldatei", "Original file"},
    {"StaticText8", "Daten", "Data"},
    {"StaticText9", "Ausgabedatei", "Output file"},
    {"StaticText6", "Datenreihen", "Data lines"},
    {"CheckBox3", "Daten nach Kurven &aufteilen", "&Split Data into Plots"},
    {"StaticText5", "Dezimaltrennung", "Decimal point"},
    {"CheckBox1", "Punkt ( . )", "Point ( . )"},
    {"HelpBox", "Hilfe", "Help"},
    {"SuBtn", "&Suchen", "&Find"},
    {"Button2", "Hilfe &beenden", "&Close Help"},
};

// Reads the current text of each table object in table order and appends the header texts, giving
// one list to compare with Expected.
QStringList TextsOf(const Tqorexp &window) {
    QStringList texts;
    for (const LanguageRow &row : Texts)
        texts << TextOf(Named<QObject>(window, row.target));
    return texts + HeaderTexts(window);
}

// The member pointer picks the column: with &LanguageRow::english the list starts "&File", "&Open
// QOR file" and ends with the given header labels; fromUtf8 keeps characters such as "ö" and "…"
// in the literals intact.
QStringList Expected(const char *LanguageRow::*language, const QStringList &headers) {
    QStringList texts;
    for (const LanguageRow &row : Texts)
        texts << QString::fromUtf8(row.*language);
    return texts + headers;
}

bool Checked(const Tqorexp &window, const char *item) {
    return Named<QAction>(window, item)->isChecked();
}

} // namespace

void LanguageTest::EveryTextInBothLanguages() {
    FakePlatform platform;
    Tqorexp window(platform);
    // With no file read, each header shows only its label, so these lists are the whole expected
    // header texts.
    const QStringList germanHeaders = {u"Parameter: "_s, u"Überschrift: "_s, u"Datum: "_s,
                                       u"Messtyp: "_s,   u"Eingang: "_s,     u"Ausgang: "_s,
                                       u"Einheiten: "_s, u"Name: "_s};
    const QStringList englishHeaders = {u"Parameters: "_s,   u"Head line: "_s, u"Date: "_s,
                                        u"Measure type: "_s, u"Input: "_s,     u"Output: "_s,
                                        u"Values: "_s,       u"Name: "_s};
    // Held as a reference across both switches, because the message texts are read back from the
    // store after each language choice.
    const qorwin::SessionStore &store = window.Store();

    // Two rounds, so English is checked both from the starting state and after a switch from
    // German, and German after English.
    for (int round = 0; round < 2; ++round) {
        Choose(window, "English1");
        QCOMPARE(TextsOf(window), Expected(&LanguageRow::english, englishHeaders));
        QVERIFY(Checked(window, "English1"));
        QVERIFY(!Checked(window, "Deutsch1"));
        QCOMPARE(store.QuitQuestion, std::string("Really Quit Program?"));
        QCOMPARE(store.TooManyColumnsMessage,
                 std::string("The source file contains more than 2 parameters !\n\rPlease "
                             "choose a different output format."));

        Choose(window, "Deutsch1");
        QCOMPARE(TextsOf(window), Expected(&LanguageRow::german, germanHeaders));
        QVERIFY(!Checked(window, "English1"));
        QVERIFY(Checked(window, "Deutsch1"));
        QCOMPARE(store.QuitQuestion, std::string("Programm wirklich beenden?"));
        QCOMPARE(store.TooManyColumnsMessage,
                 std::string("Die Quelldatei hat mehr als 2 Parameter !\n\rBitte w\xE4hlen Sie "
                             "ein anderes Ausgabeformat."));
    }
}

void LanguageTest::TextsThatNeverChange() {
    FakePlatform platform;
    Tqorexp window(platform);
    // Objects whose text the language routine leaves alone; the first five are also checked
    // against literal texts.
    const char *const fixed[] = {"English1",    "Deutsch1", "Hi_abt",      "CheckBox2",
                                 "HiBtnEngl",   "LAUDfrd1", "ClioIMPtxt1", "HPGLplt1",
                                 "StaticText1", "EditXmax", "Edit2"};
    QStringList german;
    for (const char *name : fixed)
        german << TextOf(Named<QObject>(window, name));
    // The caption is saved before the switch so the test can show that the switch leaves it
    // untouched.
    const QString caption = window.windowTitle();
    Choose(window, "English1");
    QStringList english;
    for (const char *name : fixed)
        english << TextOf(Named<QObject>(window, name));
    QCOMPARE(english, german);
    QCOMPARE(english.mid(0, 5), QStringList({u"&English"_s, u"&Deutsch"_s, u"&Info"_s,
                                             u"Komma ( , )"_s, u"&English"_s}));
    QCOMPARE(window.windowTitle(), caption);
}

void LanguageTest::ChoosingTheActiveLanguageAgainChangesNothing() {
    FakePlatform platform;
    Tqorexp window(platform);
    // German first, then English: each language is chosen twice in a row, and the second choice
    // must leave texts and marks as the first left them.
    for (const char *language : {"Deutsch1", "English1"}) {
        Choose(window, language);
        const QStringList before = TextsOf(window);
        Choose(window, language);
        QCOMPARE(TextsOf(window), before);
        QVERIFY(Checked(window, language));
        // Exactly one of the two language items is checked after every choice.
        QVERIFY(Checked(window, "English1") != Checked(window, "Deutsch1"));
    }
}

void LanguageTest::AccessKeysAreUniqueInEveryMenu_data() {
    // Each row names the menu item that switches to that language.
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "Deutsch1";
    QTest::newRow("English") << "English1";
}

// Alt and a letter, or the letter in an open menu, must choose one item only: the menu bar and
// every menu, each on its own.
void LanguageTest::AccessKeysAreUniqueInEveryMenu() {
    QFETCH(QString, language);
    FakePlatform platform;
    Tqorexp window(platform);
    // Choose takes a plain C string, so the row's QString is converted for it.
    Choose(window, language.toLatin1().constData());
    // The menu bar and each menu are checked on their own, since one letter may serve in different
    // menus.
    QList<QWidget *> menus{window.menuBar()};
    for (QMenu *menu : window.findChildren<QMenu *>())
        menus << menu;
    // Guards against a search that finds no menus and so passes without checking anything.
    QVERIFY(menus.size() >= 5);
    for (const QWidget *menu : menus) {
        QHash<QKeySequence, QString> taken;
        for (const QAction *item : menu->actions()) {
            // Gives Alt plus the letter after &, so "&Datei" gives Alt+D; a text without & gives
            // an empty sequence and is skipped.
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            if (key.isEmpty())
                continue;
            QVERIFY2(!taken.contains(key), qPrintable(menu->objectName() + u": "_s + taken[key] +
                                                      u" and "_s + item->text()));
            // Keeps the text with its key so that a later clash can name both items.
            taken.insert(key, item->text());
        }
    }
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
