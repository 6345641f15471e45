#pragma once
// What the window program sets on its application object before it makes the window.
#include <QStringList>

class QApplication;

namespace qorwin {

// The desktop entry's and the icon's name.
inline constexpr const char *ApplicationId = "de.yav.Qorexport";

// The version, the desktop entry the windows belong to, the icon of every window, and no settings
// file: Qt's own dialogs keep their state only while the program runs.
void SetUpApplication(QApplication &application);

// The files named on the command line (Qorexport [FILE]). --help and --version print their text
// and end the program, as does an option not understood, with its message.
QStringList FilesToOpen(const QStringList &arguments);

// Qt's own texts (the file dialogs, standard buttons, context menus) in German, whatever the
// window's language, as the platform showed them. False when Qt's German translations are not
// installed; the texts then stay English.
bool UseGermanPlatformTexts(QApplication &application);

} // namespace qorwin
