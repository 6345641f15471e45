// The processing options in the window: the menu item in both languages, the dialog asked
// through the platform, what the options change (exports, plot, curve view with its note), and
// the dialog itself, offscreen.
#include "support/FakePlatform.h"
#include "support/SampleFiles.h"
#include "support/WindowDriver.h"
#include "window/CurveChart.h"
#include "window/CurveLegend.h"
#include "window/CurveWindow.h"
#include "window/ProcessingDialog.h"
#include "window/Tqorexp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace Qt::StringLiterals;

using qorwin::CurveWindow;
using qorwin::ProcessingDialog;
using qorwin::Tqorexp;

// Each test builds its own FakePlatform and window. init gives every test a fresh SourceFolder for
// the files it writes and reads.
class ProcessingTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UseDesignFont(); }
    // Qt Test calls init before each test function. Assigning a new folder destroys the previous
    // one, so files from one test never reach the next.
    void init() {
        directory_ = std::make_unique<SourceFolder>();
        // A failing check in init fails the test about to run.
        QVERIFY(directory_->isValid());
    }
    void MenuItemHasAnAccessKeyOfItsOwnInBothLanguages();
    void DialogShowsTheOptionsSetAndTheCurvesRead();
    void ExportsWriteTheProcessedData();
    void CancelKeepsTheOptions();
    void OffsetForImpedanceDataEndsAnyExportInTheErrorBox();
    void PlotDrawsTheProcessedData();
    void CurveViewShowsTheProcessedCurvesWithTheNoteBelowTheLegend();
    void CurveViewShowsTheDataAsReadWhenTheOptionsCannotApply();
    void DialogControlsShowAndGiveTheOptions();
    void DialogRefusesWhatItCannotTake();
    void DialogSwitchesAllOff();
    void EscapeCancelsTheDialog();

  private:
    // Open writes the bytes to source.txt and queues that path as the file name the platform hands
    // back. It then opens the file through the menu item. Its QVERIFY returns only from Open, not
    // from the calling test.
    void Open(Tqorexp &window, FakePlatform &platform, const QByteArray &bytes) const {
        platform.fileNames = {directory_->Write(QStringLiteral("source.txt"), bytes)};
        Choose(window, "QORDateiffnen1");
        QVERIFY(platform.errors.isEmpty());
    }
    // Builds a path inside the test folder, for files that exports and plots write.
    QString Path(const char *name) const { return directory_->filePath(QString::fromLatin1(name)); }

    std::unique_ptr<SourceFolder> directory_;
};

namespace {

// This request is shared by the dialog tests: three curves with only curve 2 chosen, in German.
// Its 20000.5 upper end must show as "20000,5", and its smoothing of 6 as "1/6 Oktave".
const qorwin::ProcessingRequest ThreeCurves{{.curves = {2},
                                             .from = 20.0,
                                             .to = 20000.5,
                                             .offset = -3.0,
                                             .invert = true,
                                             .smoothing = 6,
                                             .pointsPerOctave = 24},
                                            {{1, u"V1 Bass"_s}, {2, u"V2 Mid"_s}, {3, u"V3"_s}},
                                            qor::Language::German};

// Returns the window's CurveWindow child, or nullptr before the curve view has been opened.
CurveWindow *Curves(const Tqorexp &window) {
    return window.findChild<CurveWindow *>();
}

// The names the legend shows for the curves, in order.
QStringList CurveNames(const CurveWindow &curves) {
    const qorwin::CurveLegend &legend = curves.Chart().Legend();
    QStringList names;
    // Only the first CurveCount() entries of the legend are read as curve names.
    for (const qorwin::LegendEntry &entry : legend.Entries().first(legend.CurveCount()))
        names << entry.name;
    return names;
}

// The note the curve view draws below its legend; none while it draws no note.
std::optional<qorwin::PlacedText> NoteOf(const CurveWindow &curves) {
    // Returns the first layout text of kind Note, so at most one note is reported.
    for (const qorwin::PlacedText &text : curves.Chart().Layout().texts)
        if (text.kind == qorwin::TextKind::Note)
            return text;
    return std::nullopt;
}

// The tests read the enabled state of this Ok button as whether the dialog accepts its current
// input.
QPushButton *OkButton(const ProcessingDialog &dialog) {
    return dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

// Lists the check state of each curve row, top to bottom, from the list named "curves".
QList<Qt::CheckState> CheckStates(const ProcessingDialog &dialog) {
    const auto *list = Named<QListWidget>(dialog, "curves");
    QList<Qt::CheckState> states;
    for (int row = 0; row < list->count(); ++row)
        states << list->item(row)->checkState();
    return states;
}

} // namespace

void ProcessingTest::MenuItemHasAnAccessKeyOfItsOwnInBothLanguages() {
    FakePlatform platform;
    Tqorexp window(platform);
    // For each non-separator action in Bearbeiten1, collects the lowercase letter after '&'. An
    // action without '&' gives its first character, since indexOf returns -1. In each language the
    // six letters must all differ.
    const auto accessKeys = [&] {
        QList<QChar> keys;
        for (const QAction *action : Named<QMenu>(window, "Bearbeiten1")->actions()) {
            if (!action->isSeparator())
                keys << action->text().at(action->text().indexOf(u'&') + 1).toLower();
        }
        return keys;
    };
    QCOMPARE(TextOf(Named<QAction>(window, "Aufbereitung1")), u"Auf&bereitung \u2026"_s);
    QCOMPARE(accessKeys(), (QList<QChar>{u'a', u'b', u'n', u't', u'e', u'd'}));
    Choose(window, "English1");
    QCOMPARE(TextOf(Named<QAction>(window, "Aufbereitung1")), u"&Processing \u2026"_s);
    QCOMPARE(accessKeys(), (QList<QChar>{u's', u'p', u'm', u't', u'e', u'd'}));
}

void ProcessingTest::DialogShowsTheOptionsSetAndTheCurvesRead() {
    FakePlatform platform;
    Tqorexp window(platform);
    // Before any dialog, the options equal a default ProcessingOptions.
    QCOMPARE(window.Processing(), qor::ProcessingOptions{});
    Choose(window, "Aufbereitung1");
    QCOMPARE(platform.processingRequests.size(), std::size_t{1});
    // With no file open, the request offers no curves.
    QVERIFY(platform.processingRequests[0].curves.isEmpty());

    Open(window, platform, TwoCurves);
    Choose(window, "English1");
    const qor::ProcessingOptions options{.from = 21.0, .invert = true};
    // One answer is queued for two dialogs. The third request, index 2, must carry the options the
    // second request's answer set, which shows the answer was kept.
    platform.processingAnswers = {options};
    Choose(window, "Aufbereitung1");
    Choose(window, "Aufbereitung1");
    QCOMPARE(platform.processingRequests.size(), std::size_t{3});
    const qorwin::ProcessingRequest &request = platform.processingRequests[2];
    QCOMPARE(request.options, options);
    // The request follows the language chosen just before.
    QCOMPARE(request.language, qor::Language::English);
    QCOMPARE(request.curves.size(), 2);
    QCOMPARE(request.curves[0].number, 1);
    QCOMPARE(request.curves[0].label, u"V1 Woofer"_s);
    QCOMPARE(request.curves[1].label, u"V2 Tweeter"_s);
}

void ProcessingTest::ExportsWriteTheProcessedData() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, TwoCurves);
    // The answer sets an offset of 1.0 on curve 2 only. The exports that follow must write that
    // curve with the options applied.
    platform.processingAnswers = {qor::ProcessingOptions{.curves = {2}, .offset = 1.0}};
    Choose(window, "Aufbereitung1");
    platform.fileNames = {Path("Kurve.frd"), Path("Kurve.txt")};
    Choose(window, "LAUDfrd1");
    // This format uses fixed-width columns and CRLF line ends.
    QCOMPARE(ReadBytes(Path("Kurve.frd")),
             QByteArray("    20.0000       71.2000        5.0000\r\n"
                        "    22.0000       71.5000        4.6000\r\n"));
    // ListBox3 shows the curve's name line, then the same rows without line ends.
    QCOMPARE(ListTexts(window, "ListBox3"),
             QStringList({u"V2"_s, u"    20.0000       71.2000        5.0000"_s,
                          u"    22.0000       71.5000        4.6000"_s}));
    Choose(window, "ClioSPLtxt1");
    // This format has a tab-separated header line and LF line ends, with one decimal for frequency
    // and level and two for phase.
    QCOMPARE(ReadBytes(Path("Kurve.txt")), QByteArray("    Freq\t      dB\t   Phase\n"
                                                      "    20.0\t    71.2\t    5.00\n"
                                                      "    22.0\t    71.5\t    4.60\n"));
    QVERIFY(platform.errors.isEmpty());
}

void ProcessingTest::CancelKeepsTheOptions() {
    FakePlatform platform;
    Tqorexp window(platform);
    const qor::ProcessingOptions options{.smoothing = 3};
    platform.processingAnswers = {options, std::nullopt};
    Choose(window, "Aufbereitung1");
    Choose(window, "Aufbereitung1");
    QCOMPARE(window.Processing(), options);
}

// The data's unit is Ohm, so a level offset cannot apply. The export ends with the error text, and
// no save dialog was asked for.
void ProcessingTest::OffsetForImpedanceDataEndsAnyExportInTheErrorBox() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, "//DATA\r\nHz;Ohm\r\n//VAL01 Z\r\n20;6\r\n");
    platform.processingAnswers = {qor::ProcessingOptions{.offset = 2.0}};
    Choose(window, "Aufbereitung1");
    Choose(window, "LAUDfrd1");
    QCOMPARE(platform.errors, QStringList({u"Ein Pegelversatz gilt nur f\u00fcr Pegelkurven (dB), "
                                           u"nicht f\u00fcr Impedanzkurven (Ohm)."_s}));
    QVERIFY(platform.saveDialogs.empty());
}

void ProcessingTest::PlotDrawsTheProcessedData() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, TwoCurves);
    // Only curve 1 is chosen, inverted. The plot and ListBox3 must both show that processed curve.
    platform.processingAnswers = {qor::ProcessingOptions{.curves = {1}, .invert = true}};
    Choose(window, "Aufbereitung1");
    platform.fileNames = {Path("Kurve.plt")};
    Choose(window, "HPGLplt1");
    QCOMPARE(window.Store().LastDataIndex, 2);
    QCOMPARE(ListTexts(window, "ListBox3"),
             QStringList({u"V1"_s, u"    20.0000       85.1000      167.5000"_s,
                          u"    22.0000       85.6000      166.6000"_s}));
    // PA20000,85100 matches the first row's 20.0000 and 85.1000, each times 1000.
    QVERIFY(ReadBytes(Path("Kurve.plt")).contains("PA20000,85100;"));
}

void ProcessingTest::CurveViewShowsTheProcessedCurvesWithTheNoteBelowTheLegend() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, TwoCurves);
    Choose(window, "Kurven1");
    CurveWindow *curves = Curves(window);
    QVERIFY(!NoteOf(*curves));
    QCOMPARE(CurveNames(*curves), QStringList({u"V1 Woofer"_s, u"V2 Tweeter"_s}));

    // The first answer is for the next Choose. The second, all defaults, is for the Choose near
    // the end that switches every option off.
    platform.processingAnswers = {qor::ProcessingOptions{.curves = {1}, .smoothing = 1},
                                  qor::ProcessingOptions{}};
    Choose(window, "Aufbereitung1");
    QCOMPARE(CurveNames(*curves), QStringList({u"V1 Woofer"_s}));
    // Both points are ends of the curve, which keep their values.
    const QList<QPointF> points = qorwin::InHertz(curves->Chart().ValueSeries()[0].drawn);
    QCOMPARE(points.size(), 2);
    QCOMPARE(points[0].y(), 85.1);
    const std::optional<qorwin::PlacedText> note = NoteOf(*curves);
    QVERIFY(note);
    QCOMPARE(note->text, u"Aufbereitung: Kurven 1 \u00b7 1/1 Oktave gegl\u00e4ttet"_s);
    const QRectF legend = curves->Chart().Legend().Area();
    const QRectF noteArea = note->area;
    // The note must start no more than 1 pixel above the legend's bottom, end inside the chart,
    // and be centred on the legend within 1 pixel.
    QVERIFY(noteArea.top() >= legend.bottom() - 1.0);
    QVERIFY(noteArea.bottom() <= curves->Chart().rect().bottom());
    QVERIFY(std::abs(noteArea.center().x() - legend.center().x()) < 1.0);

    Choose(window, "English1");
    // The open view rewrites its note when the language changes.
    QCOMPARE(NoteOf(*curves).value().text, u"Processing: curves 1 \u00b7 1/1 octave smoothing"_s);

    Choose(window, "Aufbereitung1"); // every option off
    // With default options the note disappears and both curves return.
    QVERIFY(!NoteOf(*curves));
    QCOMPARE(CurveNames(*curves), QStringList({u"V1 Woofer"_s, u"V2 Tweeter"_s}));
}

void ProcessingTest::CurveViewShowsTheDataAsReadWhenTheOptionsCannotApply() {
    FakePlatform platform;
    Tqorexp window(platform);
    // The options are set before any file is opened or any view exists.
    platform.processingAnswers = {qor::ProcessingOptions{.smoothing = 3}};
    Choose(window, "Aufbereitung1");
    Choose(window, "Kurven1");
    // The frequency falls from 100 to 50, so smoothing cannot apply.
    Open(window, platform, "//VAL01 Bass\r\n100;1\r\nx\r\n50;2\r\n");
    CurveWindow *curves = Curves(window);
    // The view draws both points as read, in their order. It explains why in its note instead of
    // reporting an error, as the empty errors list confirms.
    QCOMPARE(qorwin::InHertz(curves->Chart().ValueSeries()[0].drawn),
             (QList<QPointF>{{100, 1}, {50, 2}}));
    QCOMPARE(NoteOf(*curves).value().text,
             u"Aufbereitung: 1/3 Oktave gegl\u00e4ttet\n"
             u"Gl\u00e4ttung und Punkte pro Oktave brauchen Frequenzen, die "
             u"entlang jeder Kurve steigen. Datenzeile 3: '50;2'"_s);
    QVERIFY(platform.errors.isEmpty());
}

void ProcessingTest::DialogControlsShowAndGiveTheOptions() {
    ProcessingDialog dialog(ThreeCurves);
    QCOMPARE(dialog.windowTitle(), u"Aufbereitung"_s);
    // The dialog shows the request's choice: only the second of three curves is checked.
    QCOMPARE(CheckStates(dialog),
             (QList<Qt::CheckState>{Qt::Unchecked, Qt::Checked, Qt::Unchecked}));
    QCOMPARE(Named<QListWidget>(dialog, "curves")->item(1)->text(), u"V2 Mid"_s);
    QCOMPARE(Named<QLineEdit>(dialog, "from")->text(), u"20"_s);
    QCOMPARE(Named<QLineEdit>(dialog, "to")->text(), u"20000,5"_s);
    QCOMPARE(Named<QLineEdit>(dialog, "offset")->text(), u"-3"_s);
    QVERIFY(Named<QCheckBox>(dialog, "invert")->isChecked());
    QCOMPARE(Named<QComboBox>(dialog, "smoothing")->currentText(), u"1/6 Oktave"_s);
    QCOMPARE(Named<QSpinBox>(dialog, "pointsPerOctave")->value(), 24);
    QVERIFY(OkButton(dialog)->isEnabled());
    // With the controls unchanged, Options gives back exactly the options passed in.
    QCOMPARE(dialog.Options(), ThreeCurves.options);

    // A '.' is taken as the decimal mark even in German. The cleared offset, smoothing index 0 and
    // 0 points per octave ("aus") all give default values.
    Named<QLineEdit>(dialog, "from")->setText(u"12.5"_s);
    Named<QLineEdit>(dialog, "offset")->clear();
    Named<QListWidget>(dialog, "curves")->item(0)->setCheckState(Qt::Checked);
    Named<QComboBox>(dialog, "smoothing")->setCurrentIndex(0);
    Named<QSpinBox>(dialog, "pointsPerOctave")->setValue(0);
    QCOMPARE(Named<QSpinBox>(dialog, "pointsPerOctave")->text(), u"aus"_s);
    QCOMPARE(dialog.Options(), (qor::ProcessingOptions{
                                   .curves = {1, 2}, .from = 12.5, .to = 20000.5, .invert = true}));
    Named<QListWidget>(dialog, "curves")->item(2)->setCheckState(Qt::Checked);
    // Checking all three curves makes the curve list empty, the same as making no choice.
    QVERIFY2(dialog.Options().curves.empty(), "every curve checked is no choice");
    QCheckBox *minimumPhase = Named<QCheckBox>(dialog, "minimumPhase");
    QCOMPARE(minimumPhase->text(), u"&Minimalphase"_s);
    QVERIFY(!minimumPhase->isChecked());
    minimumPhase->setChecked(true);
    QVERIFY(dialog.Options().minimumPhase);
    // SwitchAllOff also clears the minimum phase box.
    dialog.SwitchAllOff();
    QVERIFY(!minimumPhase->isChecked());
}

void ProcessingTest::DialogRefusesWhatItCannotTake() {
    ProcessingDialog dialog(ThreeCurves);
    QLineEdit *from = Named<QLineEdit>(dialog, "from");
    // Each of these is refused as a number, so Ok stays disabled.
    for (const char *text : {"abc", "1.2.3", "20 Hz", "--20"}) {
        from->setText(QString::fromLatin1(text));
        QVERIFY2(!OkButton(dialog)->isEnabled(), text);
    }
    from->setText(u"30000"_s); // above the upper end
    QVERIFY(!OkButton(dialog)->isEnabled());
    // A start equal to the upper end, 20000,5, is accepted.
    from->setText(u"20000,5"_s);
    QVERIFY(OkButton(dialog)->isEnabled());
    // Unchecking curve 2, the only checked one, leaves no curve chosen, which is refused. Checking
    // all curves, by contrast, is accepted.
    Named<QListWidget>(dialog, "curves")->item(1)->setCheckState(Qt::Unchecked);
    QVERIFY2(!OkButton(dialog)->isEnabled(), "no curve chosen");
}

void ProcessingTest::EscapeCancelsTheDialog() {
    ProcessingDialog dialog(ThreeCurves);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Escape pressed in a line edit still reaches the dialog and rejects it.
    QTest::keyClick(Named<QLineEdit>(dialog, "from"), Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void ProcessingTest::DialogSwitchesAllOff() {
    // The same options and curves as ThreeCurves, but in English, so the texts are English.
    ProcessingDialog dialog({ThreeCurves.options, ThreeCurves.curves, qor::Language::English});
    QCOMPARE(dialog.windowTitle(), u"Processing"_s);
    QCOMPARE(Named<QPushButton>(dialog, "allOff")->text(), u"&All off"_s);
    Named<QPushButton>(dialog, "allOff")->click();
    QCOMPARE(dialog.Options(), qor::ProcessingOptions{});
    // All off checks every curve, which stands for no choice, so Options equals the defaults and
    // Ok stays enabled.
    QCOMPARE(CheckStates(dialog), (QList<Qt::CheckState>{Qt::Checked, Qt::Checked, Qt::Checked}));
    QCOMPARE(Named<QLineEdit>(dialog, "from")->text(), QString());
    QCOMPARE(Named<QComboBox>(dialog, "smoothing")->currentText(), u"off"_s);
    QVERIFY(OkButton(dialog)->isEnabled());
}

QTEST_MAIN(ProcessingTest)
#include "ProcessingTest.moc"
