// What the window program sets up before its window: version, desktop entry, icon, Qt's own
// texts in German and no settings file.
#include "support/FakePlatform.h"
#include "version/ProgramVersion.h"
#include "window/ApplicationSetup.h"
#include "window/Tqorexp.h"

#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class ApplicationTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void VersionAndDesktopEntry();
    void WindowShowsTheProgramsIcon();
    void QtsOwnDialogsReadGerman();
    void FileDialogsLeaveNoSettingsFile();

  private:
    QTemporaryDir config_; // the user's configuration folder while the test runs
};

namespace {

// Every file below a folder, with its path.
QStringList FilesBelow(const QString &folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

void ApplicationTest::initTestCase() {
    // Before anything asks Qt for the user's settings.
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    qorwin::SetUpApplication(*qApp);
}

void ApplicationTest::VersionAndDesktopEntry() {
    QCOMPARE(QApplication::applicationVersion(),
             QString::fromUtf8(qor::ProgramVersion.data(),
                               static_cast<qsizetype>(qor::ProgramVersion.size())));
    QCOMPARE(QGuiApplication::desktopFileName(), u"de.yav.Qorexport"_s);
}

void ApplicationTest::WindowShowsTheProgramsIcon() {
    FakePlatform platform;
    qorwin::Tqorexp window(platform);
    for (const int size : {16, 32, 256}) {
        const QImage icon = window.windowIcon().pixmap(size).toImage();
        QCOMPARE(icon.size(), QSize(size, size));
        // Drawn, not blank: the centre is opaque.
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

void ApplicationTest::QtsOwnDialogsReadGerman() {
    QVERIFY(qorwin::UseGermanPlatformTexts(*qApp));
    QFileDialog dialog(nullptr, QString(), QString(), QStringLiteral("QOR-File (*.txt)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), u"Abbrechen"_s);
    QCOMPARE(dialog.labelText(QFileDialog::Accept), u"S&peichern"_s);
    QCOMPARE(dialog.labelText(QFileDialog::FileName), u"Datei&name:"_s);
    QCOMPARE(dialog.labelText(QFileDialog::LookIn), u"Suchen in:"_s);
}

// Qt's file dialog keeps its history and view in the user's settings when it goes; the program
// keeps nothing from one run to the next.
void ApplicationTest::FileDialogsLeaveNoSettingsFile() {
    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(mode);
        dialog.setDirectory(config_.path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.close();
    }
    QCOMPARE(FilesBelow(config_.path()), QStringList());
}

QTEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
