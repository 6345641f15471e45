// The steps towards a crossover design in the window: the near/far-field merge (menu item,
// dialog asked through the platform, the merged export, its dialog offscreen) and the
// Thiele-Small parameters (menu item, box of values, the warning while smoothing is on, the box
// offscreen).
#include "support/FakePlatform.h"
#include "support/WindowDriver.h"
#include "window/MergeDialog.h"
#include "window/Tqorexp.h"
#include "window/ValuesDialog.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <complex>

using namespace Qt::StringLiterals;

using qorwin::MergeDialog;
using qorwin::Tqorexp;
using qorwin::ValuesDialog;

namespace {

// A driver of Re = 6 Ohm, fs = 40 Hz, Qms = 5, Qes = 0.5 at 1/24 octave from 10 Hz to 640 Hz;
// from the curve line on, every other line is a data line.
QByteArray DriverImpedance() {
    // Two header lines and the curve line come first; each data line is followed by a filler line
    // x.
    QByteArray file = "//DATA\r\nHz;Ohm\r\n//VAL01 Bass\r\n";
    // k runs from 0 to 144: 145 frequencies from 10 Hz up to 10 * 2^6 = 640 Hz.
    for (int k = 0; k <= 24 * 6; ++k) {
        const double f = 10.0 * std::exp2(k / 24.0);
        // 60 Ohm is Re * Qms / Qes = 6 * 5 / 0.5. At f = 40 Hz the imaginary term vanishes, so |z|
        // peaks at 66 Ohm.
        const std::complex<double> z =
            6.0 + 60.0 / (1.0 + std::complex<double>(0.0, 5.0 * (f / 40.0 - 40.0 / f)));
        // Ten significant digits and CRLF line ends, with the filler line after every data line.
        file += QByteArray::number(f, 'g', 10) + ';' + QByteArray::number(std::abs(z), 'g', 10) +
                "\r\nx\r\n";
    }
    return file;
}

// NEAR flat at 80 dB and 30 degrees, FAR flat at 85 dB and -100 degrees: merged at 400 Hz, NEAR
// is shifted by 5 dB and turned by -130 degrees.
const QByteArray Near = "//DATA\r\nHz;dB;deg\r\n//VAL01 Nah\r\n100;80;30\r\nx\r\n200;80;30\r\nx\r\n"
                        "400;80;30\r\nx\r\n800;80;30\r\n";
// FAR begins at 200 Hz, so only NEAR covers 100 Hz.
const QByteArray Far = "//DATA\r\nHz;dB;deg\r\n//VAL01 Fern\r\n200;85;-100\r\nx\r\n"
                       "400;85;-100\r\nx\r\n1600;85;-100\r\n";

} // namespace

class CrossoverTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UseDesignFont(); }
    // Runs before every test slot, so each test gets a fresh folder; a failure here fails that
    // test.
    void init() {
        directory_ = std::make_unique<SourceFolder>();
        QVERIFY(directory_->isValid());
    }
    void MergeMenuItemInBothLanguages();
    void MergeWritesTheMergedCurveAsAnExport();
    void MergeWritesOverNeitherSource();
    void MergeDialogShowsTheCurveChoicesWhereNeeded();
    void MenuItemInBothLanguages();
    void BoxShowsTheParametersOfEachImpedanceCurve();
    void SmoothingIsWarnedOf();
    void LevelDataHasNoParameters();
    void BoxCopiesItsText();

  private:
    // Opening goes through the menu action, which takes its file name from platform.fileNames.
    // QVERIFY in this helper returns from the helper only, so the caller continues after a
    // recorded failure.
    void Open(Tqorexp &window, FakePlatform &platform, const QByteArray &bytes) const {
        platform.fileNames = {directory_->Write(QStringLiteral("source.txt"), bytes)};
        Choose(window, "QORDateiffnen1");
        QVERIFY(platform.errors.isEmpty());
    }

    std::unique_ptr<SourceFolder> directory_;
};

void CrossoverTest::MergeMenuItemInBothLanguages() {
    FakePlatform platform;
    Tqorexp window(platform);
    // The window starts in German; the English menu item switches the texts.
    QCOMPARE(TextOf(Named<QAction>(window, "Zusammenfuehren1")),
             u"&Nah-/Fernfeld zusammenf\u00FChren \u2026"_s);
    Choose(window, "English1");
    QCOMPARE(TextOf(Named<QAction>(window, "Zusammenfuehren1")), u"&Merge near/far field \u2026"_s);
}

void CrossoverTest::MergeWritesTheMergedCurveAsAnExport() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, Near);
    const QString far = directory_->Write(u"far.txt"_s, Far);
    const QString output = directory_->filePath(u"merged.frd"_s);
    // The merge consumes two file names in order, the far file and then the output. The answer
    // picks near curve 1, far curve 1, crossover 400 Hz, no baffle width and the first format.
    platform.fileNames = {far, output};
    platform.mergeAnswers = {qorwin::MergeAnswer{1, 1, 400.0, std::nullopt, 0}};
    Choose(window, "Zusammenfuehren1");
    QVERIFY2(platform.errors.isEmpty(), qPrintable(platform.errors.join(u'\n')));
    QCOMPARE(platform.mergeRequests.size(), std::size_t{1});
    QCOMPARE(platform.mergeRequests[0].nearCurves.size(), 1);
    QCOMPARE(platform.mergeRequests[0].farCurves[0].label, u"V1 Fern"_s);
    // Nine export formats are offered.
    QCOMPARE(platform.mergeRequests[0].formats.size(), 9);
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Shifted by 5 dB and turned by -130 degrees, NEAR reads 85 dB and -100 degrees, like FAR. The
    // output holds NEAR's 100 Hz and FAR's 1600 Hz but not NEAR's 800 Hz. It is written as
    // fixed-width columns with four decimals and CRLF.
    QCOMPARE(file.readAll(), QByteArray("   100.0000       85.0000     -100.0000\r\n"
                                        "   200.0000       85.0000     -100.0000\r\n"
                                        "   400.0000       85.0000     -100.0000\r\n"
                                        "  1600.0000       85.0000     -100.0000\r\n"));
}

void CrossoverTest::MergeWritesOverNeitherSource() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, Near);
    const QString far = directory_->Write(u"far.txt"_s, Far);
    // Both the far file and the opened file are refused as targets, each with exactly one error;
    // errors are cleared between the two rounds.
    for (const QString &target : {far, directory_->filePath(u"source.txt"_s)}) {
        platform.errors.clear();
        platform.fileNames = {far, target};
        platform.mergeAnswers = {qorwin::MergeAnswer{1, 1, 400.0, 0.25, 0}};
        Choose(window, "Zusammenfuehren1");
        QCOMPARE(platform.errors.size(), 1);
    }
    // The far file is still byte for byte what was written.
    QFile file(far);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), Far);
}

void CrossoverTest::MergeDialogShowsTheCurveChoicesWhereNeeded() {
    // Two near curves and one far curve: only the near choice is shown, since the far one has a
    // single option.
    MergeDialog dialog({{{1, u"V1 A"_s}, {2, u"V2 B"_s}},
                        {{1, u"V1 Fern"_s}},
                        {u"LAUD(*.frd)"_s, u"MLSSA(*.fmp)"_s},
                        qor::Language::English});
    QCOMPARE(dialog.windowTitle(), u"Merge near/far field"_s);
    QVERIFY(!Named<QComboBox>(dialog, "nearCurve")->isHidden());
    QVERIFY(Named<QComboBox>(dialog, "farCurve")->isHidden());
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    // OK stays disabled until a crossover is entered. 300,5 is accepted with a decimal comma, a
    // baffle width of 0 disables OK again, and 0.25 enables it.
    QVERIFY(!ok->isEnabled());
    Named<QLineEdit>(dialog, "crossover")->setText(u"300,5"_s);
    QVERIFY(ok->isEnabled());
    Named<QLineEdit>(dialog, "baffleWidth")->setText(u"0"_s);
    QVERIFY(!ok->isEnabled());
    Named<QLineEdit>(dialog, "baffleWidth")->setText(u"0.25"_s);
    Named<QComboBox>(dialog, "nearCurve")->setCurrentIndex(1);
    Named<QComboBox>(dialog, "format")->setCurrentIndex(1);
    QVERIFY(ok->isEnabled());
    // Combo index 1 gives near curve 2, and the format is returned as its index 1.
    QCOMPARE(dialog.Answer(), (qorwin::MergeAnswer{2, 1, 300.5, 0.25, 1}));
}

void CrossoverTest::MenuItemInBothLanguages() {
    FakePlatform platform;
    Tqorexp window(platform);
    QCOMPARE(TextOf(Named<QAction>(window, "ThieleSmall1")), u"&Thiele-Small-Parameter"_s);
    Choose(window, "English1");
    QCOMPARE(TextOf(Named<QAction>(window, "ThieleSmall1")), u"&Thiele-Small parameters"_s);
}

void CrossoverTest::BoxShowsTheParametersOfEachImpedanceCurve() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, DriverImpedance());
    Choose(window, "English1");
    Choose(window, "ThieleSmall1");
    QCOMPARE(platform.valuesBoxes.size(), std::size_t{1});
    const qorwin::ValuesBox &box = platform.valuesBoxes[0];
    QCOMPARE(box.title, u"Thiele-Small parameters"_s);
    QCOMPARE(box.copyCaption, u"&Copy"_s);
    const QStringList lines = box.text.split(u'\n');
    QCOMPARE(lines[0], u"Curve 1: Bass"_s);
    QVERIFY2(lines[1].startsWith(u"  Re    "_s) && lines[1].endsWith(u" Ohm (estimated)"_s),
             qPrintable(lines[1]));
    // fs is recovered as 40 Hz and printed with two decimals.
    QCOMPARE(lines[2], u"  fs    40.00 Hz"_s);
    QVERIFY(lines[7].startsWith(u"  Qms   "_s));
    QVERIFY(platform.errors.isEmpty());
}

void CrossoverTest::SmoothingIsWarnedOf() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, DriverImpedance());
    // The processing menu item takes its options from processingAnswers, here smoothing set to 3.
    platform.processingAnswers = {qor::ProcessingOptions{.smoothing = 3}};
    Choose(window, "Aufbereitung1");
    Choose(window, "ThieleSmall1");
    QCOMPARE(platform.valuesBoxes.size(), std::size_t{1});
    // The texts are German since the language was not switched; the warning comes before the
    // curve's parameters.
    QVERIFY2(platform.valuesBoxes[0].text.startsWith(u"Warnung: Die Glättung ist eingeschaltet"_s),
             qPrintable(platform.valuesBoxes[0].text));
    QVERIFY(platform.valuesBoxes[0].text.contains(u"Kurve 1: Bass\n"_s));
}

void CrossoverTest::LevelDataHasNoParameters() {
    FakePlatform platform;
    Tqorexp window(platform);
    // A dB-only file has no Ohm unit, so a message appears instead of a box.
    Open(window, platform, "//DATA\r\nHz;dB\r\n//VAL01 Bass\r\n20;80\r\nx\r\n40;82\r\n");
    Choose(window, "ThieleSmall1");
    QVERIFY(platform.valuesBoxes.empty());
    QCOMPARE(platform.messages,
             QStringList{u"Die geöffnete Datei enthält keine Impedanzkurven (ihre Einheiten "
                         u"nennen kein Ohm)."_s});
}

void CrossoverTest::BoxCopiesItsText() {
    // Title, text, copy caption and close caption, in the order the window fills a ValuesBox.
    ValuesDialog dialog({u"Thiele-Small parameters"_s, u"Curve 1: Bass\n  fs    40.00 Hz"_s,
                         u"&Copy"_s, u"Close"_s});
    QCOMPARE(dialog.windowTitle(), u"Thiele-Small parameters"_s);
    QCOMPARE(Named<QPlainTextEdit>(dialog, "values")->toPlainText(),
             u"Curve 1: Bass\n  fs    40.00 Hz"_s);
    QVERIFY(Named<QPlainTextEdit>(dialog, "values")->isReadOnly());
    // Copy puts the whole text on the clipboard; Close hides the dialog.
    Named<QPushButton>(dialog, "copy")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"Curve 1: Bass\n  fs    40.00 Hz"_s);
    dialog.show();
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(CrossoverTest)
#include "CrossoverTest.moc"
