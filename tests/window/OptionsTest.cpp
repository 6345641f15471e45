// The decimal mark boxes and split toggles by mouse, keyboard and menu, and closing the window
// through the quit confirmation, with the window's answers and the real confirmation box.
#include "support/FakePlatform.h"
#include "support/WindowDriver.h"
#include "window/QuitConfirmation.h"
#include "window/Tqorexp.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

using qorwin::QuitAnswer;
using qorwin::Tqorexp;

// Qt Test runs each private slot as a test function, in declaration order. Where a slot has a
// matching _data slot, the test runs once per row, and QFETCH reads that row's columns.
class OptionsTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this once, before the first test function, so every window below is built
    // after UseDesignFont has run.
    void initTestCase() { UseDesignFont(); }
    void DecimalMarkBoxes_data();
    void DecimalMarkBoxes();
    void SplitToggles_data();
    void SplitToggles();
    void QuitConfirmationAnswers_data();
    void QuitConfirmationAnswers();
    void QuitQuestionFollowsTheLanguage();
    void ConfirmationBoxKeysAndTitleBar_data();
    void ConfirmationBoxKeysAndTitleBar();
};

namespace {

// One user action on a control: "left", "right" (a mouse click with that button), "space"
// (the keyboard toggle), "key" (Alt and the access key of the box's text) or "menu" (choosing
// the menu item of that name).
void Act(Tqorexp &window, const QString &step) {
    // A step is "verb target": "left CheckBox2" splits into parts[0] "left" and parts[1]
    // "CheckBox2". Every step must therefore hold both words.
    const QStringList parts = step.split(u' ');
    // The name is kept as Latin-1 bytes because Named and Choose are handed constData(). The
    // QByteArray keeps those bytes alive for the whole call.
    const QByteArray target = parts[1].toLatin1();
    // Menu steps return before the check box lookup, because their target names an action rather
    // than a QCheckBox.
    if (parts[0] == QLatin1String("menu")) {
        Choose(window, target.constData());
        return;
    }
    auto *box = Named<QCheckBox>(window, target.constData());
    if (parts[0] == QLatin1String("space")) {
        // The Space key is sent straight to the box, so the step works whichever widget has focus.
        QTest::keyClick(box, Qt::Key_Space);
    } else if (parts[0] == QLatin1String("key")) {
        // The access key clicks the box a moment later, as a click that shows.
        const QString text = box->text();
        // The access key is the character after '&'. For "Daten nach Kurven &aufteilen" that is
        // 'a', upper-cased to 'A', whose code 0x41 equals Qt::Key_A, so the cast gives the key.
        const QChar key = text.at(text.indexOf(u'&') + 1).toUpper();
        // The state is read before the key is pressed, since the toggle only lands later.
        const bool before = box->isChecked();
        // Alt and the key go to the window, not the box, so the access key is resolved as the
        // window would resolve it for a user.
        QTest::keyClick(&window, static_cast<Qt::Key>(key.unicode()), Qt::AltModifier);
        // QTRY_VERIFY keeps processing events until the state flips or its timeout passes, so a
        // delayed click still counts.
        QTRY_VERIFY(box->isChecked() != before);
    } else
        QTest::mouseClick(box,
                          parts[0] == QLatin1String("left") ? Qt::LeftButton : Qt::RightButton);
}

} // namespace

// Each row lists steps in order, then the marks expected on CheckBox1 and CheckBox2 after the last
// one. The expected pair is never both false or both true, so the two boxes always show exactly
// one decimal mark.
void OptionsTest::DecimalMarkBoxes_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("point");
    QTest::addColumn<bool>("comma");
    // Clicking the unchecked Komma moves the mark from Punkt (checked at start) to Komma.
    QTest::newRow("left click on Komma") << QStringList{u"left CheckBox2"_s} << false << true;
    // Clicking the already checked box leaves it checked instead of clearing both boxes.
    QTest::newRow("left click on Punkt while checked")
        << QStringList{u"left CheckBox1"_s} << true << false;
    // A right-button click selects just as a left one does.
    QTest::newRow("right button over Komma") << QStringList{u"right CheckBox2"_s} << false << true;
    QTest::newRow("back to Punkt")
        << QStringList{u"left CheckBox2"_s, u"right CheckBox1"_s} << true << false;
    QTest::newRow("space on Komma") << QStringList{u"space CheckBox2"_s} << false << true;
    QTest::newRow("space on Punkt while checked")
        << QStringList{u"space CheckBox1"_s} << true << false;
    QTest::newRow("space back to Punkt")
        << QStringList{u"space CheckBox2"_s, u"space CheckBox1"_s} << true << false;
    // Two Space presses on Komma leave it checked: the first press selects it, and the second, on
    // a checked box, changes nothing.
    QTest::newRow("space on Komma while checked")
        << QStringList{u"space CheckBox2"_s, u"space CheckBox2"_s} << false << true;
    // A mouse click after a keyboard toggle behaves the same, with no extra flip.
    QTest::newRow("mouse after keyboard")
        << QStringList{u"space CheckBox2"_s, u"left CheckBox2"_s} << false << true;
}

// Each row gets a fresh FakePlatform and window, so no state carries from row to row.
void OptionsTest::DecimalMarkBoxes() {
    QFETCH(QStringList, steps);
    QFETCH(bool, point);
    QFETCH(bool, comma);
    FakePlatform platform;
    Tqorexp window(platform);
    // The window is shown so the boxes can receive mouse and key events.
    window.show();
    for (const QString &step : steps)
        Act(window, step);
    QCOMPARE(Named<QCheckBox>(window, "CheckBox1")->isChecked(), point);
    QCOMPARE(Named<QCheckBox>(window, "CheckBox2")->isChecked(), comma);
    // The decimal comma option is CheckBox2's mark, whatever CheckBox1 shows.
    QCOMPARE(window.Store().DecimalComma, comma);
}

// split is checked against both the dtnk action and Store().Split, and boxShows against CheckBox3.
// They agree in every row, so the box, the menu item and the store stay in step.
void OptionsTest::SplitToggles_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("split");
    QTest::addColumn<bool>("boxShows");
    QTest::newRow("left click") << QStringList{u"left CheckBox3"_s} << true << true;
    QTest::newRow("right click") << QStringList{u"right CheckBox3"_s} << true << true;
    // Two clicks with different buttons toggle twice, back to off.
    QTest::newRow("two clicks") << QStringList{u"left CheckBox3"_s, u"right CheckBox3"_s} << false
                                << false;
    QTest::newRow("menu item") << QStringList{u"menu dtnk"_s} << true << true;
    QTest::newRow("menu item twice")
        << QStringList{u"menu dtnk"_s, u"menu dtnk"_s} << false << false;
    // The menu item and the box change one shared setting: the menu turns it on, and the box click
    // turns it off again.
    QTest::newRow("menu then box")
        << QStringList{u"menu dtnk"_s, u"left CheckBox3"_s} << false << false;
    QTest::newRow("space") << QStringList{u"space CheckBox3"_s} << true << true;
    QTest::newRow("space twice") << QStringList{u"space CheckBox3"_s, u"space CheckBox3"_s} << false
                                 << false;
    QTest::newRow("left click after space")
        << QStringList{u"space CheckBox3"_s, u"left CheckBox3"_s} << false << false;
    QTest::newRow("menu after space")
        << QStringList{u"space CheckBox3"_s, u"menu dtnk"_s} << false << false;
    // The access key path needs an active window, which SplitToggles waits for.
    QTest::newRow("access key") << QStringList{u"key CheckBox3"_s} << true << true;
    QTest::newRow("access key after menu")
        << QStringList{u"menu dtnk"_s, u"key CheckBox3"_s} << false << false;
}

void OptionsTest::SplitToggles() {
    QFETCH(QStringList, steps);
    QFETCH(bool, split);
    QFETCH(bool, boxShows);
    FakePlatform platform;
    Tqorexp window(platform);
    window.show();
    // Alt access keys reach the window only once it is active. DecimalMarkBoxes has no "key"
    // steps, so it does not wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const QString &step : steps)
        Act(window, step);
    QCOMPARE(Named<QAction>(window, "dtnk")->isChecked(), split);
    QCOMPARE(window.Store().Split, split);
    QCOMPARE(Named<QCheckBox>(window, "CheckBox3")->isChecked(), boxShows);
}

// The answers are taken in order, one per quit question. closed tells whether the window ends up
// hidden.
void OptionsTest::QuitConfirmationAnswers_data() {
    QTest::addColumn<QList<QuitAnswer>>("answers");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Yes") << QList<QuitAnswer>{QuitAnswer::Yes} << true;
    // Two Nos need two close requests; the test adds the second by calling close().
    QTest::newRow("No, and No again") << QList<QuitAnswer>{QuitAnswer::No, QuitAnswer::No} << false;
    QTest::newRow("No, then Yes") << QList<QuitAnswer>{QuitAnswer::No, QuitAnswer::Yes} << true;
    // Cancel, the confirmation box closed by its title bar, still closes the main window.
    QTest::newRow("closed by its title bar") << QList<QuitAnswer>{QuitAnswer::Cancel} << true;
}

void OptionsTest::QuitConfirmationAnswers() {
    QFETCH(QList<QuitAnswer>, answers);
    QFETCH(bool, closed);
    FakePlatform platform;
    // The answers are queued before the window is built.
    platform.quitAnswers.assign(answers.begin(), answers.end());
    Tqorexp window(platform);
    window.show();
    // Split is turned on first, so a window that stays open can be checked for kept state at the
    // end.
    Choose(window, "dtnk");
    // Every close request asks, from the menu item as from the title bar.
    Choose(window, "Programmbeenden1");
    // The second request takes the title-bar path through close(), after the menu item made the
    // first.
    if (answers.size() > 1)
        window.close();
    // Each close request asks once, so the number of questions equals the number of answers given.
    QCOMPARE(platform.quitQuestions.size(), answers.size());
    QCOMPARE(window.isVisible(), !closed);
    // A window that stays keeps its state.
    if (!closed)
        QVERIFY(window.Store().Split && Named<QCheckBox>(window, "CheckBox3")->isChecked());
}

// Two Nos keep the window open through both close() calls. The language switch between them must
// change the second question to English.
void OptionsTest::QuitQuestionFollowsTheLanguage() {
    FakePlatform platform;
    platform.quitAnswers = {QuitAnswer::No, QuitAnswer::No};
    Tqorexp window(platform);
    window.show();
    window.close();
    Choose(window, "English1");
    window.close();
    QCOMPARE(platform.quitQuestions,
             QStringList({u"Programm wirklich beenden?"_s, u"Really Quit Program?"_s}));
}

void OptionsTest::ConfirmationBoxKeysAndTitleBar_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QuitAnswer>("answer");
    QTest::newRow("Enter: Yes is the default") << "enter" << QuitAnswer::Yes;
    QTest::newRow("Escape: No") << "escape" << QuitAnswer::No;
    QTest::newRow("title bar: Cancel") << "close" << QuitAnswer::Cancel;
    QTest::newRow("&Nein") << "no" << QuitAnswer::No;
}

void OptionsTest::ConfirmationBoxKeysAndTitleBar() {
    QFETCH(QString, action);
    QFETCH(QuitAnswer, answer);
    // The box has no parent window here and is driven on its own, without the main window.
    qorwin::QuitConfirmation box(QStringLiteral("Programm wirklich beenden?"), nullptr);
    // A zero timer fires only when events are processed, which here happens while Ask waits. The
    // lambda checks the box and then answers it.
    QTimer::singleShot(0, &box, [&] {
        QCOMPARE(box.windowTitle(), u"Bestätigung"_s);
        const QList<QPushButton *> buttons = box.findChildren<QPushButton *>();
        // Exactly two buttons are expected, Ja first and Nein second, with Ja as the default that
        // Enter presses.
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons[0]->text(), u"&Ja"_s);
        QCOMPARE(buttons[1]->text(), u"&Nein"_s);
        QVERIFY(buttons[0]->isDefault());
        if (action == QLatin1String("enter"))
            QTest::keyClick(&box, Qt::Key_Return);
        else if (action == QLatin1String("escape"))
            QTest::keyClick(&box, Qt::Key_Escape);
        else if (action == QLatin1String("no"))
            buttons[1]->click();
        else
            box.close();
    });
    // Ask returns only after the lambda has pressed a key, clicked Nein or closed the box. Each
    // way must map to its answer, and a title-bar close gives Cancel.
    QCOMPARE(box.Ask(), answer);
}

QTEST_MAIN(OptionsTest)
#include "OptionsTest.moc"
