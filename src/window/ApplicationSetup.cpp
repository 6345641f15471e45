#include "window/ApplicationSetup.h"

#include "version/ProgramVersion.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

// The resource lives in a static library: its initialiser is called by name, outside any
// namespace, so the linker keeps it.
static void LoadIconResource() {
    Q_INIT_RESOURCE(ProgramIcon);
}

namespace qorwin {
namespace {

// Where Qt would keep the user's settings: a path below a file, where nothing can be created, so
// its file dialogs cannot leave a history behind (QtProject.conf).
const QString NoSettingsPath = QStringLiteral("/dev/null");

// Qt's catalogue of its own German texts.
const QString QtCatalogue = QStringLiteral("qt");

} // namespace

void SetUpApplication(QApplication &application) {
    LoadIconResource();
    const QString id = QString::fromLatin1(ApplicationId);
    QApplication::setApplicationVersion(QString::fromUtf8(
        qor::ProgramVersion.data(), static_cast<qsizetype>(qor::ProgramVersion.size())));
    QGuiApplication::setDesktopFileName(id);
    application.setWindowIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(id)));
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, NoSettingsPath);
}

QStringList FilesToOpen(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("YAV-QOR-Export Manager: shows QOR-Precision ASCII export files and writes "
                       "them in the formats of loudspeaker design programs."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A QOR-Precision ASCII export file to open."),
                                 QStringLiteral("[FILE]"));
    parser.process(arguments);
    return parser.positionalArguments();
}

bool UseGermanPlatformTexts(QApplication &application) {
    auto *translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QtCatalogue,
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace qorwin
