// The open command: the dialog, the lists and header bars after a read, cancelling, I/O errors
// and the message after a read that the raw list's capacity cut short.
#include "support/FakePlatform.h"
#include "support/SampleFiles.h"
#include "support/WindowDriver.h"
#include "window/ApplicationSetup.h"
#include "window/Tqorexp.h"

#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

using qorwin::Tqorexp;

class OpenCommandTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UseDesignFont(); }
    void ReadFillsListsHeadersAndLineIndex();
    void ReadInEnglishShowsEnglishLabels();
    void CancelKeepsEverythingAndRedrawsHeaders();
    void IoErrorLeavesHeaderSectionsEmpty_data();
    void IoErrorLeavesHeaderSectionsEmpty();
    void IoErrorInTheActiveLanguage();
    void CapacityMessageInTheActiveLanguage_data();
    void CapacityMessageInTheActiveLanguage();
    void FileNamedOnTheCommandLineOpensAsIfChosen();

  private:
    // One folder serves every test function; each writes the files it needs into it and hands
    // their paths to the fake platform.
    SourceFolder directory_;
};

namespace {

// The eight header lines expected after reading TwoCurves: the German label followed by the text
// stored from the file.
const QStringList GermanHeaders = {u"Parameter: Sweep 20 Hz - 20 kHz"_s,
                                   u"Überschrift: Wooferin box"_s,
                                   u"Datum: 12.03.2001"_s,
                                   u"Messtyp: Frequency response"_s,
                                   u"Eingang: Messgerät 1"_s,
                                   u"Ausgang: Amp A"_s,
                                   u"Einheiten: Hz;dB;deg SPL"_s,
                                   u"Name: Tweeter"_s};
// The same file texts behind the English labels; only the labels differ from GermanHeaders.
const QStringList EnglishHeaders = {u"Parameters: Sweep 20 Hz - 20 kHz"_s,
                                    u"Head line: Wooferin box"_s,
                                    u"Date: 12.03.2001"_s,
                                    u"Measure type: Frequency response"_s,
                                    u"Input: Messgerät 1"_s,
                                    u"Output: Amp A"_s,
                                    u"Values: Hz;dB;deg SPL"_s,
                                    u"Name: Tweeter"_s};
// What ListBox2 must hold after reading TwoCurves; several tests compare against it, and its last
// index, 5, is the expected LastDataIndex.
const QStringList DataList = {u"V1"_s, u"20.0;85.1;-12.5"_s, u"22.0;85.6;-13.4"_s,
                              u"V2"_s, u"20.0;70.2;5.0"_s,   u"22.0;70.5;4.6"_s};

QString Edit2(const Tqorexp &window) {
    return Named<QLineEdit>(window, "Edit2")->text();
}

} // namespace

void OpenCommandTest::ReadFillsListsHeadersAndLineIndex() {
    FakePlatform platform;
    // fileNames answers the open dialogs in turn; once it is used up, the next dialog counts as
    // cancelled, which the cancel test below relies on.
    platform.fileNames = {directory_.Write(u"two.txt"_s, TwoCurves)};
    Tqorexp window(platform);
    Choose(window, "QORDateiffnen1");

    // Exactly one dialog, offering only .txt files under the QOR-File description.
    QCOMPARE(platform.openDialogs.size(), 1u);
    QCOMPARE(platform.openDialogs[0].description, u"QOR-File"_s);
    QCOMPARE(platform.openDialogs[0].pattern, u"*.txt"_s);
    // The raw list shows the file's lines: 20 of them, with the last four checked below.
    const QStringList raw = ListTexts(window, "ListBox1");
    QCOMPARE(raw.size(), 20);
    QCOMPARE(raw[10], u"Messgerät 1"_s);
    QCOMPARE(raw.mid(16), QStringList({u"//VAL01 Woofer"_s, u"21.0;85.3;-13.0"_s,
                                       u"//VAL02 Tweeter"_s, u"21.0;70.4;4.8"_s}));
    QCOMPARE(ListTexts(window, "ListBox2"), DataList);
    // The caption starts with the file name without its folder, followed by an en dash and the
    // program name.
    QCOMPARE(window.windowTitle(), u"two.txt \u2013 YAV-QOR-Export Manager"_s);
    QVERIFY(ListTexts(window, "ListBox3").isEmpty());
    // Edit2 shows the index of the last raw line: 20 lines numbered from 0 give 19.
    QCOMPARE(Edit2(window), u"19"_s);
    QCOMPARE(HeaderTexts(window), GermanHeaders);
    // LastDataIndex is the last index in ListBox2: six entries give 5.
    QCOMPARE(window.Store().LastDataIndex, 5);
    QVERIFY(platform.messages.isEmpty() && platform.errors.isEmpty());

    // Switching the language keeps the file's texts behind the other labels.
    Choose(window, "English1");
    QCOMPARE(HeaderTexts(window), EnglishHeaders);
    Choose(window, "Deutsch1");
    QCOMPARE(HeaderTexts(window), GermanHeaders);
}

void OpenCommandTest::ReadInEnglishShowsEnglishLabels() {
    FakePlatform platform;
    platform.fileNames = {directory_.Write(u"two.txt"_s, TwoCurves)};
    Tqorexp window(platform);
    // Choosing English before the read gives English labels, and the read leaves the language mark
    // as it was.
    Choose(window, "English1");
    Choose(window, "QORDateiffnen1");
    QCOMPARE(HeaderTexts(window), EnglishHeaders);
    QVERIFY(Named<QAction>(window, "English1")->isChecked());
}

void OpenCommandTest::CancelKeepsEverythingAndRedrawsHeaders() {
    FakePlatform platform;
    Tqorexp window(platform);
    Choose(window, "QORDateiffnen1"); // cancelled before any read
    // Before any read, LastDataIndex is -1 and Edit2 holds a single space.
    QCOMPARE(window.Store().LastDataIndex, -1);
    QCOMPARE(Edit2(window), u" "_s);

    platform.fileNames = {directory_.Write(u"two.txt"_s, TwoCurves)};
    Choose(window, "QORDateiffnen1");
    Choose(window, "English1");
    Choose(window, "QORDateiffnen1"); // cancelled after a read
    // Every command opens a dialog, cancelled or not, so three commands give three dialogs.
    QCOMPARE(platform.openDialogs.size(), 3u);
    QCOMPARE(ListTexts(window, "ListBox2"), DataList);
    QCOMPARE(ListTexts(window, "ListBox1").size(), 20);
    QCOMPARE(Edit2(window), u"19"_s);
    // After the cancel, the headers carry the file's texts behind the labels of the language
    // active now.
    QCOMPARE(HeaderTexts(window), EnglishHeaders);
    QCOMPARE(window.Store().LastDataIndex, 5);
}

void OpenCommandTest::IoErrorLeavesHeaderSectionsEmpty_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // Both rows name a path that cannot be read as a file; the message is the German error text
    // shown for it.
    QTest::newRow("typed name of no file") << "missing.txt"
                                           << "Datei nicht gefunden.";
    QTest::newRow("a folder") << "folder"
                              << "Ist ein Verzeichnis, keine Datei.";
}

void OpenCommandTest::IoErrorLeavesHeaderSectionsEmpty() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    // mkpath also succeeds when the folder already exists, so both rows can share the folder.
    QVERIFY(QDir(directory_.path()).mkpath(QStringLiteral("folder")));
    FakePlatform platform;
    // The first name reads successfully and the second fails, so the checks show what the failure
    // clears from a filled window.
    platform.fileNames = {directory_.Write(u"two.txt"_s, TwoCurves), directory_.filePath(name)};
    Tqorexp window(platform);
    Choose(window, "QORDateiffnen1");
    Choose(window, "QORDateiffnen1");

    // One error box, in German, the starting language.
    QCOMPARE(platform.errors, QStringList{message});
    // Eight empty strings: the failure removes even the labels.
    QCOMPARE(HeaderTexts(window), QStringList(8, QString()));
    // Edit2 still shows 19 from the earlier successful read.
    QCOMPARE(Edit2(window), u"19"_s);
    for (const char *list : {"ListBox1", "ListBox2", "ListBox3"})
        QVERIFY(ListTexts(window, list).isEmpty());

    // The next command runs on the state the failure left; a cancelled open redraws the labels.
    Choose(window, "QORDateiffnen1");
    // The names are used up, so this open is cancelled; it redraws the labels and adds no error.
    QVERIFY(HeaderTexts(window)[0].startsWith(QStringLiteral("Parameter: ")));
    QCOMPARE(platform.errors.size(), 1);
}

void OpenCommandTest::CapacityMessageInTheActiveLanguage_data() {
    // 32700 lines fit the raw list; one more is cut off and must produce a message.
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("message");
    QTest::newRow("32701 lines, German")
        << 32701 << false << "Die Datei ist zu lang: nur die ersten 32700 Zeilen wurden gelesen.";
    QTest::newRow("32701 lines, English")
        << 32701 << true << "The file is too long: only its first 32700 lines were read.";
    QTest::newRow("32700 lines fit") << 32700 << false << QString();
}

void OpenCommandTest::CapacityMessageInTheActiveLanguage() {
    QFETCH(int, lines);
    QFETCH(bool, english);
    QFETCH(QString, message);
    QByteArray bytes;
    // Each line is "line N" ended by CR LF, with N counting from 0.
    for (int line = 0; line < lines; ++line)
        bytes += "line " + QByteArray::number(line) + "\r\n";
    FakePlatform platform;
    platform.fileNames = {directory_.Write(u"long.txt"_s, bytes)};
    Tqorexp window(platform);
    if (english)
        Choose(window, "English1");
    Choose(window, "QORDateiffnen1");
    // With 32701 lines as well, the list stops at 32700 and Edit2 shows 32699, the last index.
    QCOMPARE(ListTexts(window, "ListBox1").size(), 32700);
    QCOMPARE(Edit2(window), u"32699"_s);
    // A message appears only when lines were cut; a file that fits produces none.
    QCOMPARE(platform.messages, message.isEmpty() ? QStringList() : QStringList{message});
}

// Qorexport FILE: the file is read as the open command reads a chosen one, errors and all.
void OpenCommandTest::FileNamedOnTheCommandLineOpensAsIfChosen() {
    const QString file = directory_.Write(u"two.txt"_s, TwoCurves);
    // The first argument is the program name; with nothing after it, there is no file to open.
    QVERIFY(qorwin::FilesToOpen({u"Qorexport"_s}).isEmpty());
    const QStringList files = qorwin::FilesToOpen({u"Qorexport"_s, file});
    QCOMPARE(files, QStringList{file});

    FakePlatform platform;
    Tqorexp window(platform);
    // OpenFiles reads the listed file directly, without asking the platform for a dialog.
    window.OpenFiles(files);
    QVERIFY(platform.openDialogs.empty());
    QCOMPARE(ListTexts(window, "ListBox2"), DataList);
    QCOMPARE(ListTexts(window, "ListBox1").size(), 20);
    QCOMPARE(Edit2(window), u"19"_s);
    QCOMPARE(HeaderTexts(window), GermanHeaders);
    QVERIFY(platform.messages.isEmpty() && platform.errors.isEmpty());

    // A missing file named on the command line gives the same German error as a chosen one.
    window.OpenFiles(qorwin::FilesToOpen({u"Qorexport"_s, directory_.filePath(u"missing.txt"_s)}));
    QCOMPARE(platform.errors, QStringList{u"Datei nicht gefunden."_s});
}

// The error box speaks the window's language, switched while the program runs.
void OpenCommandTest::IoErrorInTheActiveLanguage() {
    FakePlatform platform;
    Tqorexp window(platform);
    // The same list is opened twice; only the language changes between the two tries.
    const QStringList missing =
        qorwin::FilesToOpen({u"Qorexport"_s, directory_.filePath(u"missing.txt"_s)});
    Choose(window, "English1");
    window.OpenFiles(missing);
    Choose(window, "Deutsch1");
    window.OpenFiles(missing);
    // The errors arrive in order, the first in English and the second in German.
    QCOMPARE(platform.errors, (QStringList{u"File not found."_s, u"Datei nicht gefunden."_s}));
}

// QTEST_MAIN supplies main, which creates an application and runs every slot of OpenCommandTest.
QTEST_MAIN(OpenCommandTest)
#include "OpenCommandTest.moc"
