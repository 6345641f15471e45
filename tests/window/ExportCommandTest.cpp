// The nine export commands and the plot command from the window: their dialogs, the files they
// write (byte for byte), the split option, the decimal comma, the too-many-values message in
// the active language and the error report.
#include "support/FakePlatform.h"
#include "support/SampleFiles.h"
#include "support/WindowDriver.h"
#include "window/Tqorexp.h"

#include "common/ResourceLimit.h"

#include <QCheckBox>
#include <QStatusBar>
#include <QtTest>

#include <cerrno>
#include <cstdio>

using namespace Qt::StringLiterals;

using qorwin::Tqorexp;

// Each slot gets its own FakePlatform and window, so messages, errors and dialog calls are checked
// from empty in every slot.
class ExportCommandTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UseDesignFont(); }
    // init runs before every slot, so each slot starts with an empty temporary folder; the
    // entryList checks rely on it holding only the files that slot wrote.
    void init() {
        directory_ = std::make_unique<QTemporaryDir>();
        QVERIFY(directory_->isValid());
    }
    void EveryFormatAsksWithItsFilter();
    void SplitWritesOneFilePerCurve();
    void DecimalCommaFollowsCheckBox2();
    void CancelKeepsTheRowsAndWritesNothing();
    void TooManyValuesMessageInTheActiveLanguage();
    void InvalidNumberEndsTheCommandInTheErrorBox();
    void UnwritableFileInTheErrorBox();
    void SourceIsNeverAnOutput();
    void SourceReplacedOnDiskIsNeverAnOutput();
    void StatusLineNamesTheFilesWritten();
    void FailedExportKeepsTheEarlierFile();
    void PlotFromTheMenu();

  private:
    // Opens the bytes as a source file in the window.
    void Open(Tqorexp &window, FakePlatform &platform, const QByteArray &bytes) const {
        // Always source.txt, the name the SourceIsNeverAnOutput tests compare the chosen output
        // names against.
        const QString path = directory_->filePath(QStringLiteral("source.txt"));
        WriteBytes(path, bytes);
        platform.fileNames = {path};
        Choose(window, "QORDateiffnen1");
        QVERIFY(platform.errors.isEmpty());
    }
    QString Path(const char *name) const { return directory_->filePath(QString::fromLatin1(name)); }

    std::unique_ptr<QTemporaryDir> directory_; // a new one for every test
};

namespace {

// Written once before the values of an fmp export; its size is also the file size limit in
// FailedExportKeepsTheEarlierFile, so that write fails just after the header.
const QByteArray MlssaHeader = "     Hz         dB          deg\r\n";
// Every value in 11 characters, the mark in column 7; three blanks between the columns.
const QByteArray Curve1 = "    20.0000       85.1000      -12.5000\r\n"
                          "    22.0000       85.6000      -13.4000\r\n";
// The second curve in the same layout, expected in a file of its own when the export is split.
const QByteArray Curve2 = "    20.0000       70.2000        5.0000\r\n"
                          "    22.0000       70.5000        4.6000\r\n";

} // namespace

void ExportCommandTest::EveryFormatAsksWithItsFilter() {
    // For each export item: the filter text, pattern and default extension its save dialog must
    // get. No file name is queued, so every dialog is cancelled and nothing is written.
    const struct {
        const char *item;
        const char *description;
        const char *pattern;
        const char *extension;
    } formats[] = {
        {"LAUDfrd1", "LAUD-File *.frd", "*.frd", "frd"},
        {"LAUDzma1", "LAUD-File *.zma", "*.zma", "zma"},
        {"MLSSAfmp1", "MLSSA-File *.fmp", "*.fmp", "fmp"},
        {"MLSSAfm1", "MLSSA-File *.fm", "*.fm", "fm"},
        {"IMPfrd1", "IMP-File *.frd", "*.frd", "frd"},
        {"IMPzma1", "IMP-File *.zma", "*.zma", "zma"},
        {"IMPzfr1", "IMP-File *.zfr", "*.zfr", "zfr"},
        {"ClioSPLtxt1", "Clio-SPL-File *.txt", "*.txt", "txt"},
        {"ClioIMPtxt1", "Clio-IMP-File *.txt", "*.txt", "txt"},
    };
    FakePlatform platform;
    Tqorexp window(platform);
    for (const auto &format : formats) {
        Choose(window, format.item);
        // back() is the dialog the item just opened; after the loop the count must equal the
        // number of items.
        const FakePlatform::FileDialogCall &dialog = platform.saveDialogs.back();
        QCOMPARE(dialog.description, QString::fromUtf8(format.description));
        QCOMPARE(dialog.pattern, QString::fromUtf8(format.pattern));
        QCOMPARE(dialog.defaultExtension, QString::fromUtf8(format.extension));
    }
    QCOMPARE(platform.saveDialogs.size(), std::size(formats));
}

void ExportCommandTest::SplitWritesOneFilePerCurve() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, TwoCurves);
    // CheckBox3 turns on the split for this export.
    QTest::mouseClick(Named<QCheckBox>(window, "CheckBox3"), Qt::LeftButton);
    // One chosen name serves every curve: the first curve keeps it, and the second gets V2 added
    // before the extension, which gives KurveV2.fmp.
    platform.fileNames = {Path("Kurve.fmp")};
    Choose(window, "MLSSAfmp1");

    QVERIFY(platform.errors.isEmpty());
    QCOMPARE(ReadBytes(Path("Kurve.fmp")), MlssaHeader + Curve1);
    QCOMPARE(ReadBytes(Path("KurveV2.fmp")), MlssaHeader + Curve2);
    // Only these two fmp files exist, so the split wrote nothing beyond one file per curve.
    QCOMPARE(QDir(directory_->path()).entryList({u"*.fmp"_s}),
             QStringList({u"Kurve.fmp"_s, u"KurveV2.fmp"_s}));
    // The right list box shows the rows, the marker row of the second curve emptied.
    const QStringList rows = ListTexts(window, "ListBox3");
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows[0], u"V1"_s);
    QCOMPARE(rows[3], QString());
    // Row 1 plus CR LF is exactly the first line of Curve1, so the list shows the text that went
    // into the file.
    QCOMPARE(rows[1].toLatin1() + "\r\n", Curve1.left(Curve1.indexOf('\n') + 1));
}

void ExportCommandTest::DecimalCommaFollowsCheckBox2() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, TwoCurves);
    // CheckBox2 turns the decimal point into a comma.
    QTest::mouseClick(Named<QCheckBox>(window, "CheckBox2"), Qt::LeftButton);
    platform.fileNames = {Path("comma.frd")};
    Choose(window, "LAUDfrd1");
    // This export has no header and writes both curves into one file; the points in Curve1 and
    // Curve2 are all decimal marks, so every one becomes a comma.
    QByteArray expected = Curve1 + Curve2;
    expected.replace('.', ',');
    QCOMPARE(ReadBytes(Path("comma.frd")), expected);
}

void ExportCommandTest::CancelKeepsTheRowsAndWritesNothing() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, TwoCurves);
    // No file name is queued, so this save dialog is cancelled.
    Choose(window, "ClioSPLtxt1");
    QCOMPARE(platform.saveDialogs.size(), 1u);
    QCOMPARE(ListTexts(window, "ListBox3").size(), 6);
    // The rows are built before the dialog and kept after the cancel; this format separates values
    // with tabs and gives the third value two decimals.
    QCOMPARE(ListTexts(window, "ListBox3")[1], u"    20.0\t    85.1\t  -12.50"_s);
    // Only the source remains in the folder, so the cancel wrote nothing.
    QCOMPARE(QDir(directory_->path()).entryList(QDir::Files), QStringList{u"source.txt"_s});
}

void ExportCommandTest::TooManyValuesMessageInTheActiveLanguage() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, TwoCurves);
    // The same command is refused twice, once before and once after the switch to English, so each
    // message must be in the language active at that moment; the source's rows have three values
    // and this format takes two.
    Choose(window, "MLSSAfm1");
    Choose(window, "English1");
    Choose(window, "MLSSAfm1");
    QCOMPARE(platform.messages,
             QStringList({u"Die Quelldatei hat mehr als 2 Parameter !\n\rBitte wählen Sie ein "_s
                          u"anderes Ausgabeformat."_s,
                          u"The source file contains more than 2 parameters !\n\rPlease choose a "_s
                          u"different output format."_s}));
    // Both refusals come before any save dialog.
    QVERIFY(platform.saveDialogs.empty());
    // Only the first name row is built before the command stops.
    QCOMPARE(ListTexts(window, "ListBox3"), QStringList{u"V1"_s});
}

void ExportCommandTest::InvalidNumberEndsTheCommandInTheErrorBox() {
    FakePlatform platform;
    Tqorexp window(platform);
    // The value 1.2.3 has two points and cannot be read as a number.
    Open(window, platform, "//VAL01 A\r\n1.0;2.0;3.0\r\n//x\r\n1.2.3;4.0;5.0\r\n");
    Choose(window, "IMPzfr1");
    // The error names the bad value as written and ends the command before the save dialog opens.
    QCOMPARE(platform.errors, QStringList{u"'1.2.3' ist kein gültiger Gleitkommawert."_s});
    QVERIFY(platform.saveDialogs.empty());
    // The rows built before the bad value stay in the list.
    QCOMPARE(ListTexts(window, "ListBox3").size(), 2);
}

void ExportCommandTest::UnwritableFileInTheErrorBox() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, TwoCurves);
    // The folder does not exist under the temporary folder, so the file cannot be created.
    platform.fileNames = {Path("no/such/folder/out.zma")};
    Choose(window, "LAUDzma1");
    QCOMPARE(platform.errors, QStringList{u"Ungültiger Dateiname."_s});
    // A failed write keeps the rows that were built.
    QCOMPARE(ListTexts(window, "ListBox3").size(), 6);
}

// The chosen name, a curve file's name or the plot's name is the file read last: the error box
// says so, and nothing is written.
void ExportCommandTest::SourceIsNeverAnOutput() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, TwoCurves);
    const QString source = Path("source.txt");
    QTest::mouseClick(Named<QCheckBox>(window, "CheckBox3"), Qt::LeftButton);
    // A symbolic link under the split's second name points at the source, so writing that second
    // file would write through the link into the source.
    QVERIFY(QFile::link(source, Path("KurveV2.fmp")));
    // One answer per command below, in order: the first export gets the source itself, the split
    // export gets Kurve.fmp, whose second name is the link, and the plot gets the source again.
    platform.fileNames = {source, Path("Kurve.fmp"), source};
    Choose(window, "ClioSPLtxt1");
    Choose(window, "MLSSAfmp1");
    Choose(window, "HPGLplt1");

    const QString refused =
        u"Ausgabedatei '%1' ist die Quelldatei '%2' und wird nicht überschrieben."_s;
    // The second error names the link while giving the source as the file read, so the two paths
    // differ and the refusal still comes.
    QCOMPARE(platform.errors,
             QStringList({refused.arg(source, source), refused.arg(Path("KurveV2.fmp"), source),
                          refused.arg(source, source)}));
    QCOMPARE(ReadBytes(source), TwoCurves);
    // Hidden and system entries are listed too, so no temporary file is missed; Kurve.fmp is
    // absent, so the split refused before writing even its first file.
    QCOMPARE(QDir(directory_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList({u"KurveV2.fmp"_s, u"source.txt"_s}));
}

// An editor saves the source anew after the window read it: a new file renamed over the old one.
// The name that was read stays the source's; neither an export nor the plot writes over it.
void ExportCommandTest::SourceReplacedOnDiskIsNeverAnOutput() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, TwoCurves);
    const QString source = Path("source.txt");
    const QByteArray edited = TwoCurves + "// edited\r\n";
    WriteBytes(Path("source.new"), edited);
    // rename puts the new file in place under the old name, so the path now names a file other
    // than the one that was read.
    QVERIFY(std::rename(QFile::encodeName(Path("source.new")).constData(),
                        QFile::encodeName(source).constData()) == 0);
    platform.fileNames = {source, source};
    Choose(window, "MLSSAfmp1");
    Choose(window, "HPGLplt1");

    const QString refused =
        u"Ausgabedatei '%1' ist die Quelldatei '%2' und wird nicht überschrieben."_s;
    // Both commands still refuse: the path that was read stays the source even though the file
    // behind it has changed.
    QCOMPARE(platform.errors,
             QStringList({refused.arg(source, source), refused.arg(source, source)}));
    // The edited bytes stay as they were.
    QCOMPARE(ReadBytes(source), edited);
    QCOMPARE(QDir(directory_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{u"source.txt"_s});
}

// After an export or a plot the status line names the files written, in the window's language.
void ExportCommandTest::StatusLineNamesTheFilesWritten() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, TwoCurves);
    const QStatusBar *status = window.statusBar();
    QVERIFY(status->currentMessage().isEmpty());
    QTest::mouseClick(Named<QCheckBox>(window, "CheckBox3"), Qt::LeftButton);
    platform.fileNames = {Path("Kurve.fmp"), Path("plot.plt")};
    Choose(window, "MLSSAfmp1");
    // German is the default language; the two names are given without their folders, the chosen
    // name first.
    QCOMPARE(status->currentMessage(), u"2 Dateien geschrieben: Kurve.fmp, KurveV2.fmp"_s);
    Choose(window, "English1");
    // Switching the language rewrites the message already on the status line.
    QCOMPARE(status->currentMessage(), u"2 files written: Kurve.fmp, KurveV2.fmp"_s);
    Choose(window, "HPGLplt1");
    // For one file the message uses the singular form.
    QCOMPARE(status->currentMessage(), u"1 file written: plot.plt"_s);
}

// The disk fills while an export replaces a file: the earlier file stays as it was.
void ExportCommandTest::FailedExportKeepsTheEarlierFile() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, TwoCurves);
    WriteBytes(Path("Kurve.fmp"), "earlier export\r\n");
    platform.fileNames = {Path("Kurve.fmp")};
    {
        // While this object lives, files may grow only to the header's size; the braces end its
        // life before the checks, which have to read and list files.
        const qortest::FileSizeLimit limit(static_cast<rlim_t>(MlssaHeader.size()));
        Choose(window, "MLSSAfmp1");
    }
    // The error carries the errno value of the failed write.
    QCOMPARE(platform.errors, QStringList{u"E/A-Fehler %1."_s.arg(EFBIG)});
    QCOMPARE(ReadBytes(Path("Kurve.fmp")), QByteArray("earlier export\r\n"));
    // No partial or temporary file is left beside the earlier one, hidden ones included.
    QCOMPARE(QDir(directory_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({u"Kurve.fmp"_s, u"source.txt"_s}));
}

void ExportCommandTest::PlotFromTheMenu() {
    FakePlatform platform;
    Tqorexp window(platform);
    Open(window, platform, TwoCurves);
    Choose(window, "HPGLplt1"); // cancelled
    // The cancelled plot keeps the data and builds no rows.
    QCOMPARE(window.Store().LastDataIndex, 5);
    QVERIFY(ListTexts(window, "ListBox3").isEmpty());

    platform.fileNames = {Path("plot.plt")};
    Choose(window, "HPGLplt1");
    QCOMPARE(platform.saveDialogs.size(), 2u);
    QCOMPARE(platform.saveDialogs[1].description, u"HPGL-File"_s);
    QCOMPARE(platform.saveDialogs[1].pattern, u"*.plt"_s);
    QCOMPARE(platform.saveDialogs[1].defaultExtension, u"plt"_s);
    const QByteArray plot = ReadBytes(Path("plot.plt"));
    QVERIFY(
        plot.startsWith("IN;\r\nSC0,50000000,0,120000;\r\nSP1;\r\nPUPA0,0;ER50000000,120000;\r\n"
                        "PU;PA20000,85100;\r\nPD;PA20000,85100;\r\nPD;PA22000,85600;\r\n"));
    // The plot's rows follow in the right list box.
    QCOMPARE(ListTexts(window, "ListBox3").size(), 6);
    // A plot that was written leaves nothing in the error list.
    QVERIFY(platform.errors.isEmpty());
}

QTEST_MAIN(ExportCommandTest)
#include "ExportCommandTest.moc"
