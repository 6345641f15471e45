#pragma once
// Helpers that drive the window by its controls' design names, as a user would.
#include "window/HeaderBar.h"

#include <QAction>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

// Sets the application font to one whose text height is the design's 16 pixels, so the window
// is built at its design size.
void UseDesignFont();

template <typename T> T *Named(const QObject &window, const char *name) {
    T *child = window.findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control named %s", name);
    return child;
}

// The text or caption a control or menu item shows, whatever its kind.
QString TextOf(const QObject *control);

// Chooses a menu item.
void Choose(const QWidget &window, const char *item);

// The texts of the eight header sections, HC1 to HC3 from the left.
QStringList HeaderTexts(const QWidget &window);

// The texts a list box shows.
QStringList ListTexts(const QWidget &window, const char *listBox);

void WriteBytes(const QString &path, const QByteArray &bytes);

// A temporary folder for the source files a test writes; gone with the test.
class SourceFolder : public QTemporaryDir {
  public:
    // Writes bytes to the named file in the folder and returns its path.
    QString Write(const QString &name, const QByteArray &bytes) const;
};
QByteArray ReadBytes(const QString &path);
