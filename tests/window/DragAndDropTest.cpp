// Files dropped on the main window: a local file opens as if chosen in the open dialog, several
// open the first and a message follows, anything else is refused at the drag.
#include "support/FakePlatform.h"
#include "support/SampleFiles.h"
#include "support/WindowDriver.h"
#include "window/Tqorexp.h"

#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QtTest>

using namespace Qt::StringLiterals;

using qorwin::Tqorexp;

class DragAndDropTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { UseDesignFont(); }
    void LocalFileOpensAsIfChosen();
    void SeveralFilesOpenTheFirstThenSayOnlyOneIsRead_data();
    void SeveralFilesOpenTheFirstThenSayOnlyOneIsRead();
    void FailedReadGoesToTheErrorReport();
    void FileWithoutDataSaysItReplacedTheData();
    void RefusedAtTheDrag_data();
    void RefusedAtTheDrag();

  private:
    SourceFolder directory_;
};

namespace {

constexpr QPoint OverTheLists(300, 300);
constexpr Qt::DropActions FileManagerActions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

std::unique_ptr<QMimeData> Urls(const QList<QUrl> &urls) {
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

std::unique_ptr<QMimeData> Files(const QStringList &paths) {
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    return Urls(urls);
}

// Drags the data into the window; true when the window takes it.
bool DragEnter(Tqorexp &window, const QMimeData &data) {
    QDragEnterEvent event(OverTheLists, FileManagerActions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
    return event.isAccepted() && event.dropAction() == Qt::CopyAction;
}

// Drops the data on the window and lets it handle the drop.
void Drop(Tqorexp &window, const QMimeData &data) {
    QDropEvent event(OverTheLists, FileManagerActions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
    QCoreApplication::processEvents();
}

const QStringList TwoCurvesData = {u"V1"_s, u"20.0;85.1;-12.5"_s, u"22.0;85.6;-13.4"_s,
                                   u"V2"_s, u"20.0;70.2;5.0"_s,   u"22.0;70.5;4.6"_s};

} // namespace

void DragAndDropTest::LocalFileOpensAsIfChosen() {
    FakePlatform platform;
    Tqorexp window(platform);
    Choose(window, "English1");
    const auto data = Files({directory_.Write(u"two.txt"_s, TwoCurves)});
    QVERIFY(DragEnter(window, *data));
    Drop(window, *data);

    QVERIFY(platform.openDialogs.empty());
    QCOMPARE(ListTexts(window, "ListBox2"), TwoCurvesData);
    QCOMPARE(ListTexts(window, "ListBox1").size(), 20);
    QCOMPARE(Named<QLineEdit>(window, "Edit2")->text(), u"19"_s);
    QCOMPARE(HeaderTexts(window).front(), u"Parameters: Sweep 20 Hz - 20 kHz"_s);
    QCOMPARE(window.Store().LastDataIndex, 5);
    QVERIFY(platform.messages.isEmpty() && platform.errors.isEmpty());

    // No control takes the drop for itself, so it reaches the window wherever it falls.
    QVERIFY(window.acceptDrops());
    for (const QWidget *control : window.findChildren<QWidget *>())
        QVERIFY2(!control->acceptDrops(), qPrintable(control->objectName()));
}

// A picture dropped by mistake reads as a file without any curve line: the status line says so
// and that the data read before are gone; a curve line where the reader expected data is named
// by its line. Read without warnings, the line is empty again.
void DragAndDropTest::FileWithoutDataSaysItReplacedTheData() {
    FakePlatform platform;
    Tqorexp window(platform);
    const QStatusBar *status = window.statusBar();
    const auto dragAndDrop = [&window](const QString &path) {
        const auto data = Files({path});
        QVERIFY(DragEnter(window, *data));
        Drop(window, *data);
    };
    dragAndDrop(directory_.Write(u"two.txt"_s, TwoCurves));
    QCOMPARE(ListTexts(window, "ListBox2"), TwoCurvesData);
    QVERIFY(status->currentMessage().isEmpty());
    dragAndDrop(directory_.Write(u"photo.png"_s, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"));
    QVERIFY(ListTexts(window, "ListBox2").isEmpty());
    QCOMPARE(status->currentMessage(),
             u"photo.png: Warnung: keine Kurvenzeile (eine, die mit \"//VAL\" beginnt) gefunden; "
             u"die Datei enthält keine Daten \u00b7 die bisher geladenen Daten sind ersetzt"_s);
    Choose(window, "English1");
    QCOMPARE(status->currentMessage(),
             u"photo.png: Warning: no curve line (one beginning with \"//VAL\") was found; the "
             u"file holds no data \u00b7 the data loaded before are replaced"_s);

    dragAndDrop(directory_.Write(u"slot.txt"_s, "//VAL01 A\r\n//VAL02 B\r\n20;1\r\n"));
    QCOMPARE(status->currentMessage(),
             u"slot.txt: Warning: line 2 begins with \"//VAL\" but was taken as a data line; it "
             u"started no curve"_s);
    dragAndDrop(directory_.filePath(u"two.txt"_s));
    QVERIFY(status->currentMessage().isEmpty());
}

void DragAndDropTest::SeveralFilesOpenTheFirstThenSayOnlyOneIsRead_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("capacity");
    QTest::addColumn<QString>("oneFile");
    QTest::newRow("German")
        << false << "Die Datei ist zu lang: nur die ersten 32700 Zeilen wurden gelesen."
        << "Es wird immer nur eine Datei gelesen: die erste der abgelegten Dateien.";
    QTest::newRow("English") << true
                             << "The file is too long: only its first 32700 lines were read."
                             << "Only one file is read at a time: the first of the dropped files.";
}

void DragAndDropTest::SeveralFilesOpenTheFirstThenSayOnlyOneIsRead() {
    QFETCH(bool, english);
    QFETCH(QString, capacity);
    QFETCH(QString, oneFile);
    QByteArray tooLong;
    for (int line = 0; line <= 32700; ++line)
        tooLong += "line " + QByteArray::number(line) + "\r\n";
    FakePlatform platform;
    Tqorexp window(platform);
    if (english)
        Choose(window, "English1");
    const auto data = Files(
        {directory_.Write(u"long.txt"_s, tooLong), directory_.Write(u"two.txt"_s, TwoCurves)});
    QVERIFY(DragEnter(window, *data));
    Drop(window, *data);

    QCOMPARE(ListTexts(window, "ListBox1").size(), 32700);
    QCOMPARE(platform.messages, QStringList({capacity, oneFile}));
}

void DragAndDropTest::FailedReadGoesToTheErrorReport() {
    FakePlatform platform;
    platform.fileNames = {directory_.Write(u"two.txt"_s, TwoCurves)};
    Tqorexp window(platform);
    Choose(window, "QORDateiffnen1");
    const auto data =
        Files({directory_.filePath(u"missing.txt"_s), directory_.filePath(u"two.txt"_s)});
    QVERIFY(DragEnter(window, *data));
    Drop(window, *data);

    QCOMPARE(platform.errors, QStringList{u"Datei nicht gefunden."_s});
    QCOMPARE(
        platform.messages,
        QStringList{u"Es wird immer nur eine Datei gelesen: die erste der abgelegten Dateien."_s});
    QVERIFY(ListTexts(window, "ListBox2").isEmpty());
    QCOMPARE(HeaderTexts(window), QStringList(8, QString()));
}

void DragAndDropTest::RefusedAtTheDrag_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("web address") << "web";
    QTest::newRow("a local file and a web address") << "mixed";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("plain text") << "text";
}

void DragAndDropTest::RefusedAtTheDrag() {
    QFETCH(QString, kind);
    const QString file = directory_.Write(u"two.txt"_s, TwoCurves);
    const QUrl web(QStringLiteral("https://example.org/two.txt"));
    std::unique_ptr<QMimeData> data;
    if (kind == u"web"_s)
        data = Urls({web});
    else if (kind == u"mixed"_s)
        data = Urls({QUrl::fromLocalFile(file), web});
    else if (kind == u"folder"_s)
        data = Files({directory_.path()});
    else {
        data = std::make_unique<QMimeData>();
        data->setText(file);
    }
    FakePlatform platform;
    Tqorexp window(platform);
    QVERIFY(!DragEnter(window, *data));

    // A drop that comes all the same reads nothing.
    Drop(window, *data);
    QVERIFY(window.Store().RawList.empty());
    QVERIFY(platform.messages.isEmpty() && platform.errors.isEmpty());
}

QTEST_MAIN(DragAndDropTest)
#include "DragAndDropTest.moc"
