// The help panel: the help text's fixed lines, showing and hiding, the search with its
// positions, the jump to the English part (by button and on entering), the find dialog's place
// and the Info box.
#include "support/FakePlatform.h"
#include "support/WindowDriver.h"
#include "version/ProgramVersion.h"
#include "window/DesignScale.h"
#include "window/HelpText.h"
#include "window/QtWindowPlatform.h"
#include "window/Tqorexp.h"
#include "window/WindowDesign.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

using qorwin::HelpText;
using qorwin::Tqorexp;

class HelpTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UseDesignFont(); }
    void FixedLinesWordForWord();
    void EmptyAndIndentedLines();
    void EveryLineFitsThePanel_data();
    void EveryLineFitsThePanel();
    void ShownPanelHasItsLook_data();
    void ShownPanelHasItsLook();
    void LoadOccursFirstAtTheEnglishHeading();
    void DocumentPositionsMatchTextPositions();
    void ShowingAndHidingKeepTheCaret();
    void EscapeClosesThePanel();
    void FindStepsThroughMatchesThenStartsAgain();
    void FindIgnoresCaseAndWordBounds_data();
    void FindIgnoresCaseAndWordBounds();
    void FindStartsAtTheTopWhenNothingIsSelected();
    void FindOptionsWholeWordAndCase_data();
    void FindOptionsWholeWordAndCase();
    void FindUpStepsBackFromTheBottom();
    void FindWhileThePanelIsHidden();
    void EnglishButtonJumpsInBothLanguages();
    void EnteringTheHelpTextJumpsOnlyInEnglish();
    void FindDialogBesideTheHelpText();
    void RealFindDialogStaysWhereTheUserPutIt();
    void InfoBox();
};

namespace {

// Where a line (counted from 1) begins in the text whose lines are joined by CR LF.
int LineStart(const HelpText &help, int line) {
    int start = 0;
    for (int index = 0; index + 1 < line; ++index)
        start += static_cast<int>(help.Lines()[index].size()) + 2;
    return start;
}

// Every help test reaches the help panel's text control by this object name.
QPlainTextEdit *HelpEdit(const Tqorexp &window) {
    return Named<QPlainTextEdit>(window, "RichEdit1");
}

// The help text's selection as start and length in text positions.
QPair<int, int> Selection(const Tqorexp &window) {
    // Both ends of the selection are turned from document positions into text positions, since the
    // text has CR LF where the document has one separator.
    const QTextCursor cursor = HelpEdit(window)->textCursor();
    const int start = window.Help().FromDocument(cursor.selectionStart());
    return {start, window.Help().FromDocument(cursor.selectionEnd()) - start};
}

// Moves the caret without selecting anything, after turning the text position into a document
// position.
void PlaceCaret(const Tqorexp &window, int position) {
    QTextCursor cursor = HelpEdit(window)->textCursor();
    cursor.setPosition(window.Help().ToDocument(position));
    HelpEdit(window)->setTextCursor(cursor);
}

int Occurrences(const QString &text, const QString &what) {
    // The count ignores case, as the help search does by default.
    return static_cast<int>(text.count(what, Qt::CaseInsensitive));
}

} // namespace

void HelpTest::FixedLinesWordForWord() {
    const HelpText help;
    const QStringList &lines = help.Lines();
    QCOMPARE(lines.size(), 146);
    const QMap<int, QString> fixed = {
        {1, u"Arbeiten mit dem YAV-QOR-Export Manager"_s},
        {8, u"DATEN-EXPORT mit QOR-Precision"_s},
        {15, u"DATEI LADEN in dem Tool QOR-Export"_s},
        {22, u"DATEN-EXPORT mit dem YAV-QOR-Export Manager"_s},
        {28, u"  Die einzelnen Export-Formate:"_s},
        {29, u"- LAUD(*.frd)     : Frequenz - Schalldruck - Phase"_s},
        {30, u"- LAUD(*.zma)  : Frequenz - Impedanz - Phase"_s},
        {31, u"- MLSSA(*.fmp): Frequenz - Schalldruck - Phase "_s},
        {32, u"- MLSSA(*.fm)   : Frequenz - Schalldruck"_s},
        {33, u"- IMP(*.frd)          : Frequenz - Amplitude - Phase"_s},
        {34, u"- IMP(*.zma)       : Impedanz - Phase"_s},
        {35, u"- IMP(*.zfr)           : Frequenz - Impedanz - Phase"_s},
        {36, u"- Clio-SPL(*.txt)  : Frequenz - Schalldruck"_s},
        {37, u"- Clio-IMP(*.txt)   : Frequenz - Impedanz"_s},
        {47, u"DEZIMALTRENNZEICHEN"_s},
        {61, u"SPRACHAUSWAHL"_s},
        {65, u"AUFBEREITUNG UND THIELE-SMALL-PARAMETER"_s},
        {80, u"Working with the YAV-QOR-Export Manager"_s},
        {86, u"DATA EXPORT with QOR Precision"_s},
        {92, u"LOAD DATA into the tool QOR Export"_s},
        {98, u"DATA EXPORT with the YAV-QOR-Export Manager"_s},
        {104, u"The data export formats:"_s},
        {105, u"- LAUD(*.frd)     : Frequency - SPL - Phase"_s},
        {106, u"- LAUD(*.zma)  : Frequency - Impedance - Phase"_s},
        {107, u"- MLSSA(*.fmp): Frequency - SPL - Phase "_s},
        {108, u"- MLSSA(*.fm)   : Frequency - SPL"_s},
        {109, u"- IMP(*.frd)          : Frequency - SPL - Phase"_s},
        {110, u"- IMP(*.zma)       : Impedance - Phase"_s},
        {111, u"- IMP(*.zfr)           : Frequency - Impedance - Phase"_s},
        {112, u"- Clio-SPL(*.txt)  : Frequency - SPL"_s},
        {113, u"- Clio-IMP(*.txt)   : Frequency - Impedance"_s},
        {123, u"Decimal separator"_s},
        {137, u"Languages"_s},
        {141, u"Processing and Thiele-Small parameters"_s},
    };
    for (auto line = fixed.begin(); line != fixed.end(); ++line)
        QCOMPARE(lines[line.key() - 1], line.value());
}

void HelpTest::EmptyAndIndentedLines() {
    const HelpText help;
    const QStringList &lines = help.Lines();
    // Every line in this list or in 71 to 79 must be empty, and every other line must not be.
    QList<int> empty = {2,  7,  14, 21, 27,  38,  46,  52,  57,  60,  64,
                        81, 85, 91, 97, 103, 114, 122, 128, 133, 136, 140};
    for (int line = 71; line <= 79; ++line)
        empty << line;
    // A line in an indented range starts with exactly two blanks followed by text; a line in a
    // flush range starts with no blank.
    const QList<QPair<int, int>> indented = {{9, 13},  {16, 20}, {23, 26}, {39, 45}, {48, 51},
                                             {62, 63}, {66, 70}, {87, 90}, {93, 96}, {99, 102}};
    const QList<QPair<int, int>> flush = {{3, 6},     {53, 56},   {58, 59},   {82, 84},
                                          {115, 121}, {124, 127}, {129, 132}, {134, 135},
                                          {138, 139}, {141, 146}};
    // All 146 lines are checked, so an empty line added or removed anywhere shifts the numbers and
    // fails the test.
    for (int line = 1; line <= 146; ++line)
        QCOMPARE(lines[line - 1].isEmpty(), empty.contains(line));
    for (const auto &[first, last] : indented)
        for (int line = first; line <= last; ++line)
            QVERIFY2(lines[line - 1].startsWith(u"  ") && lines[line - 1][2] != u' ',
                     qPrintable(QString::number(line)));
    for (const auto &[first, last] : flush)
        for (int line = first; line <= last; ++line)
            QVERIFY2(!lines[line - 1].startsWith(u' '), qPrintable(QString::number(line)));
}

void HelpTest::EveryLineFitsThePanel_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("German part") << 1 << 70;
    QTest::newRow("English part") << 80 << 146;
}

// At the design size no line of the help text breaks inside the panel: each is narrower than
// the help text's page, measured with the help text's font.
void HelpTest::EveryLineFitsThePanel() {
    QFETCH(int, first);
    QFETCH(int, last);
    FakePlatform platform;
    Tqorexp window(platform);
    Choose(window, "Hi_Arb");
    // The window has to be shown and exposed, so the viewport has its real width.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto *edit = Named<QPlainTextEdit>(window, "RichEdit1");
    // The usable width is the viewport less the document margin on both sides and the caret's
    // width.
    const qreal page =
        edit->viewport()->width() - 2 * edit->document()->documentMargin() - edit->cursorWidth();
    const QFontMetricsF metrics(edit->font());
    QStringList tooWide;
    for (int line = first; line <= last; ++line) {
        const QString text = window.Help().Lines()[line - 1];
        // Every line that is too wide is collected with its width and the page width, so one
        // failure reports all of them.
        if (metrics.horizontalAdvance(text) > page)
            tooWide << QStringLiteral("%1 (%2 of %3): %4")
                           .arg(line)
                           .arg(metrics.horizontalAdvance(text))
                           .arg(page)
                           .arg(text);
    }
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(u'\n')));
}

void HelpTest::ShownPanelHasItsLook_data() {
    QTest::addColumn<bool>("beforeTheWindow");
    QTest::newRow("shown with the window") << true;
    QTest::newRow("shown in the shown window") << false;
}

// The panel in the workspace colour with a white caption at the caption's height, which its
// buttons share, and the help text teal in a serif face at the text's height.
void HelpTest::ShownPanelHasItsLook() {
    QFETCH(bool, beforeTheWindow);
    FakePlatform platform;
    Tqorexp window(platform);
    // Choosing the help item before show checks that the look set on a hidden panel survives
    // showing; the other row shows the window first.
    if (beforeTheWindow)
        Choose(window, "Hi_Arb");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (!beforeTheWindow)
        Choose(window, "Hi_Arb");
    const auto *panel = Named<QGroupBox>(window, "HelpBox");
    const auto *edit = Named<QPlainTextEdit>(window, "RichEdit1");
    QVERIFY(panel->isVisible());
    // The expected fonts are built from the window's font in the same way as the design heights,
    // so the test follows those heights rather than fixed pixel sizes.
    const QFont caption =
        qorwin::DesignScale::FontOfHeight(window.font(), qorwin::design::HelpCaptionFontHeight);
    const QFont text =
        qorwin::DesignScale::FontOfHeight(window.font(), qorwin::design::HelpTextFontHeight);
    QCOMPARE(panel->font().pixelSize(), caption.pixelSize());
    QCOMPARE(Named<QPushButton>(window, "SuBtn")->font().pixelSize(), caption.pixelSize());
    QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(Qt::white));
    // The workspace colour is the Dark role of the window's palette.
    QCOMPARE(panel->palette().color(QPalette::Window), window.palette().color(QPalette::Dark));
    QCOMPARE(edit->font().pixelSize(), text.pixelSize());
    QCOMPARE(edit->font().styleHint(), QFont::Serif);
    QCOMPARE(edit->palette().color(QPalette::Text), QColor(0, 128, 128));
}

void HelpTest::LoadOccursFirstAtTheEnglishHeading() {
    const HelpText help;
    QCOMPARE(help.Length(), LineStart(help, 147) - 2);
    QCOMPARE(help.Text().indexOf(u"load", 0, Qt::CaseInsensitive), LineStart(help, 92));
    // Find over the whole text gives the same position as a plain search that ignores case.
    QCOMPARE(help.Find(QStringLiteral("LOAD"), 0, help.Length()), LineStart(help, 92));
}

void HelpTest::DocumentPositionsMatchTextPositions() {
    FakePlatform platform;
    Tqorexp window(platform);
    const HelpText &help = window.Help();
    const QTextDocument *document = HelpEdit(window)->document();
    // Every text position is mapped to the document and back, the end position Length included.
    for (int position = 0; position <= help.Length(); ++position) {
        const QChar character = position < help.Length() ? help.Text()[position] : QChar();
        if (character == u'\n')
            continue; // between CR and LF: no place in the document
        const int inDocument = help.ToDocument(position);
        QCOMPARE(help.FromDocument(inDocument), position);
        // A CR stands for the whole line break, which the document holds as one paragraph
        // separator.
        if (character == u'\r')
            QCOMPARE(document->characterAt(inDocument), QChar(QChar::ParagraphSeparator));
        else if (position < help.Length())
            QCOMPARE(document->characterAt(inDocument), character);
    }
}

void HelpTest::ShowingAndHidingKeepTheCaret() {
    FakePlatform platform;
    Tqorexp window(platform);
    const auto *panel = Named<QGroupBox>(window, "HelpBox");
    // Position 500 is set while the panel is hidden; showing the panel and then closing it with
    // Button2 must leave the caret there.
    PlaceCaret(window, 500);
    Choose(window, "Hi_Arb");
    QVERIFY(panel->isVisibleTo(&window));
    QCOMPARE(Selection(window), qMakePair(500, 0));
    Named<QPushButton>(window, "Button2")->click();
    QVERIFY(!panel->isVisibleTo(&window));
    QCOMPARE(Selection(window), qMakePair(500, 0));
}

void HelpTest::EscapeClosesThePanel() {
    FakePlatform platform;
    Tqorexp window(platform);
    window.show();
    // Key events need an active window, so this waits for activation and not just for exposure.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto *panel = Named<QGroupBox>(window, "HelpBox");
    Choose(window, "Hi_Arb");
    QVERIFY(panel->isVisibleTo(&window));
    QTest::keyClick(HelpEdit(window), Qt::Key_Escape);
    QVERIFY(!panel->isVisibleTo(&window));
}

void HelpTest::FindStepsThroughMatchesThenStartsAgain() {
    FakePlatform platform;
    Tqorexp window(platform);
    const QString text = window.Help().Text();
    platform.findText = QStringLiteral("dezimaltrennzeichen");
    // The word occurs twice: once in capitals and once spelled in mixed case further on.
    QCOMPARE(Occurrences(text, platform.findText), 2);
    const int first = static_cast<int>(text.indexOf(platform.findText, 0, Qt::CaseInsensitive));
    const int second =
        static_cast<int>(text.indexOf(platform.findText, first + 1, Qt::CaseInsensitive));
    const int length = static_cast<int>(platform.findText.size());
    Choose(window, "Hi_Arb");
    // SuBtn opens the find dialog; PressFindNext then acts as the dialog's find button with
    // findText.
    Named<QPushButton>(window, "SuBtn")->click();

    platform.PressFindNext();
    QCOMPARE(Selection(window), qMakePair(first, length));
    QCOMPARE(HelpEdit(window)->textCursor().selectedText(), u"DEZIMALTRENNZEICHEN"_s);
    platform.PressFindNext();
    QCOMPARE(Selection(window), qMakePair(second, length));
    QVERIFY(platform.messages.isEmpty());
    // After the last match the message comes once and the selection goes to the start of the text,
    // so the next press finds the first match again without a second message.
    platform.PressFindNext();
    QCOMPARE(platform.messages, QStringList{u"Kein weiteres Wort gefunden"_s});
    QCOMPARE(Selection(window), qMakePair(0, 0));
    platform.PressFindNext();
    QCOMPARE(Selection(window), qMakePair(first, length));
    QCOMPARE(platform.messages.size(), 1);
    QVERIFY(platform.errors.isEmpty());
}

void HelpTest::FindIgnoresCaseAndWordBounds_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("found");
    // Each row gives the search text, the line the match must fall on and the text found there:
    // case is ignored, and a match can be part of a word or run across blanks.
    QTest::newRow("load") << "load" << 92 << "LOAD";
    QTest::newRow("impedanz") << "impedanz" << 30 << "Impedanz";
    QTest::newRow("part of a word") << "Schall" << 29 << "Schall";
    QTest::newRow("across word bounds") << "z - i" << 30 << "z - I";
}

void HelpTest::FindIgnoresCaseAndWordBounds() {
    QFETCH(QString, what);
    QFETCH(int, line);
    QFETCH(QString, found);
    FakePlatform platform;
    Tqorexp window(platform);
    Choose(window, "Hi_Arb");
    Named<QPushButton>(window, "SuBtn")->click();
    platform.findText = what;
    platform.PressFindNext();
    const auto [start, length] = Selection(window);
    // The match is as long as the search text, so the found text is read from the text at the
    // selection.
    QCOMPARE(length, what.size());
    QCOMPARE(window.Help().Text().mid(start, length), found);
    // The match must lie on the given line: at or after its start and before the next line's
    // start.
    QVERIFY(start >= LineStart(window.Help(), line) && start < LineStart(window.Help(), line + 1));
}

void HelpTest::FindOptionsWholeWordAndCase_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<QString>("found"); // empty: none
    QTest::newRow("part of words") << "Frequen" << false << false << "Frequen";
    // Frequen occurs only inside longer words, so it has no match when whole words are asked for.
    QTest::newRow("no whole word") << "Frequen" << true << false << "";
    QTest::newRow("whole word") << "frequenz" << true << false << "Frequenz";
    QTest::newRow("case kept") << "Phase" << false << true << "Phase";
    // PHASE never occurs in capitals, so keeping case gives no match.
    QTest::newRow("case differs") << "PHASE" << false << true << "";
    QTest::newRow("the later spelling")
        << "Dezimaltrennzeichen" << false << true << "Dezimaltrennzeichen";
}

void HelpTest::FindOptionsWholeWordAndCase() {
    QFETCH(QString, what);
    QFETCH(bool, wholeWord);
    QFETCH(bool, matchCase);
    QFETCH(QString, found);
    const qorwin::HelpText help;
    // Searches the help text directly, without window or dialog, forward from position 0.
    const int position = help.Find(what, 0, qorwin::FindOptions{false, wholeWord, matchCase});
    if (found.isEmpty()) {
        QCOMPARE(position, -1);
        return;
    }
    QVERIFY(position >= 0);
    QCOMPARE(help.Text().mid(position, what.size()), found);
    if (wholeWord) {
        // For a whole-word match the characters on both sides of it must not be letters or digits.
        QVERIFY(!help.Text()[position - 1].isLetterOrNumber());
        QVERIFY(!help.Text()[position + what.size()].isLetterOrNumber());
    }
    if (matchCase && what == u"Dezimaltrennzeichen"_s) // the upper-case one comes first
        QVERIFY(position > help.Text().indexOf(u"DEZIMALTRENNZEICHEN"_s));
}

void HelpTest::FindUpStepsBackFromTheBottom() {
    FakePlatform platform;
    Tqorexp window(platform);
    const QString text = window.Help().Text();
    platform.findText = QStringLiteral("dezimaltrennzeichen");
    platform.findOptions.up = true;
    const int length = static_cast<int>(platform.findText.size());
    // lastIndexOf with -1 searches from the end of the text.
    const int last = static_cast<int>(text.lastIndexOf(platform.findText, -1, Qt::CaseInsensitive));
    const int first = static_cast<int>(text.indexOf(platform.findText, 0, Qt::CaseInsensitive));
    QVERIFY(first < last);
    Choose(window, "Hi_Arb");
    Named<QPushButton>(window, "SuBtn")->click();

    // With up set and nothing selected, the first press finds the last match, the second steps
    // back to the first, and the third reports that there is none.
    platform.PressFindNext();
    QCOMPARE(Selection(window), qMakePair(last, length));
    platform.PressFindNext();
    QCOMPARE(Selection(window), qMakePair(first, length));
    QVERIFY(platform.messages.isEmpty());
    platform.PressFindNext();
    QCOMPARE(platform.messages, QStringList{u"Kein weiteres Wort gefunden"_s});
}

void HelpTest::FindStartsAtTheTopWhenNothingIsSelected() {
    FakePlatform platform;
    Tqorexp window(platform);
    Choose(window, "Hi_Arb");
    Named<QPushButton>(window, "SuBtn")->click();
    PlaceCaret(window, LineStart(window.Help(), 105) + 3);
    platform.findText = QStringLiteral("Frequen");
    platform.PressFindNext();
    QCOMPARE(Selection(window).first, LineStart(window.Help(), 29) + 20);
}

void HelpTest::FindWhileThePanelIsHidden() {
    FakePlatform platform;
    Tqorexp window(platform);
    Choose(window, "Hi_Arb");
    Named<QPushButton>(window, "SuBtn")->click();
    PlaceCaret(window, 50);
    // Button2 hides the panel, with the caret at 50.
    Named<QPushButton>(window, "Button2")->click();

    platform.findText = QStringLiteral("Phase");
    platform.PressFindNext();
    // A match found while the panel is hidden cannot be shown: focusing the hidden control gives
    // this error, and the caret stays at 50.
    QCOMPARE(platform.errors,
             QStringList{
                 u"Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten."_s});
    QCOMPARE(Selection(window), qMakePair(50, 0));

    // The word is not in the help text: the message comes and the selection goes to the start even
    // while the panel is hidden.
    platform.findText = QStringLiteral("nirgendwo");
    platform.PressFindNext();
    QCOMPARE(platform.messages, QStringList{u"Kein weiteres Wort gefunden"_s});
    QCOMPARE(Selection(window), qMakePair(0, 0));
}

void HelpTest::EnglishButtonJumpsInBothLanguages() {
    // A new window for each language, so neither run takes over the other's state.
    for (const char *language : {"Deutsch1", "English1"}) {
        FakePlatform platform;
        Tqorexp window(platform);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Choose(window, language);
        Choose(window, "Hi_Arb");
        Named<QPushButton>(window, "HiBtnEngl")->click();
        QCOMPARE(Selection(window), qMakePair(LineStart(window.Help(), 92), 0));
        QCOMPARE(QApplication::focusWidget(), HelpEdit(window));
    }
}

void HelpTest::EnteringTheHelpTextJumpsOnlyInEnglish() {
    for (const bool english : {false, true}) {
        FakePlatform platform;
        Tqorexp window(platform);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (english)
            Choose(window, "English1");
        Choose(window, "Hi_Arb");
        // Focus goes first to ListBox1, so focusing the help text below enters it from outside the
        // panel.
        Named<QListView>(window, "ListBox1")->setFocus();
        PlaceCaret(window, 50);
        HelpEdit(window)->setFocus();
        QCOMPARE(QApplication::focusWidget(), HelpEdit(window));
        QCOMPARE(Selection(window), qMakePair(english ? LineStart(window.Help(), 92) : 50, 0));
        // Moving within the panel runs no jump.
        PlaceCaret(window, 50);
        Named<QPushButton>(window, "SuBtn")->setFocus();
        QCOMPARE(Selection(window), qMakePair(50, 0));
    }
}

void HelpTest::FindDialogBesideTheHelpText() {
    FakePlatform platform;
    Tqorexp window(platform);
    Choose(window, "Hi_Arb");
    Named<QPushButton>(window, "SuBtn")->click();
    // Two clicks show the dialog twice, at the same point both times.
    Named<QPushButton>(window, "SuBtn")->click();
    // round(729 / 2) + 24 with the half to the even 364; the help text's top.
    QCOMPARE(platform.findDialogPositions, (std::vector<QPoint>{{388, 88}, {388, 88}}));
}

void HelpTest::RealFindDialogStaysWhereTheUserPutIt() {
    QWidget owner;
    // The real platform, not the fake, attached to a plain owner widget, so its dialog can be
    // found among the owner's children.
    qorwin::QtWindowPlatform platform;
    platform.Attach(&owner);
    int finds = 0;
    int closes = 0;
    const qorwin::FindEvents events{[&] { ++finds; }, [&] { ++closes; }};
    platform.ShowFindDialog({388, 88}, events);
    auto *dialog = owner.findChild<QDialog *>(QStringLiteral("FindDialog1"));
    QVERIFY(dialog && dialog->isVisible());
    // The first show puts the dialog at the given point.
    QCOMPARE(dialog->pos(), QPoint(388, 88));

    dialog->move(500, 300);
    platform.ShowFindDialog({388, 88}, events);
    // Once the user has moved the dialog, showing it again keeps the user's place.
    QCOMPARE(dialog->pos(), QPoint(500, 300));

    auto *next = dialog->findChild<QPushButton *>();
    // The find button stays disabled until there is text to find.
    QVERIFY(!next->isEnabled());
    QTest::keyClicks(dialog->findChild<QLineEdit *>(), QStringLiteral("Phase"));
    // FindText returns what was typed into the dialog's line edit.
    QCOMPARE(platform.FindText(), u"Phase"_s);
    next->click();
    QCOMPARE(finds, 1);

    dialog->close();
    // Closing the dialog runs the close handler once, and the next show puts the dialog at the
    // given point again.
    QCOMPARE(closes, 1);
    platform.ShowFindDialog({388, 88}, events);
    QCOMPARE(dialog->pos(), QPoint(388, 88));
}

void HelpTest::InfoBox() {
    FakePlatform platform;
    Tqorexp window(platform);
    Choose(window, "English1");
    Choose(window, "Hi_abt");
    // The info box is one message whose lines are joined by LF CR, not CR LF; value(0) gives an
    // empty text if no message came.
    const QStringList lines = platform.messages.value(0).split(QStringLiteral("\n\r"));
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines[0], QString(13, u' ') + u"YAV-QOR-Export Manager"_s);
    QVERIFY(lines[1].isEmpty() && lines[3].isEmpty() && lines[5].isEmpty());
    QVERIFY(lines[2].startsWith(QStringLiteral("Copyright")));
    // The fifth line is indented by exactly 12 blanks.
    QVERIFY(lines[4].startsWith(QString(12, u' ')) && lines[4][12] != u' ');
    // The version line is built from the program's version constant.
    QCOMPARE(lines[6], u"Version "_s + QString::fromLatin1(qor::ProgramVersion));
    QCOMPARE(lines[7], u"MIT License"_s);
}

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
