/*
 * These helpers find controls by object name, read their texts or trigger them, and write and read
 * the test's files. Every lookup goes through Named, which stops the test with qFatal when no
 * child has that name. A renamed control therefore fails at once rather than handing back a null
 * pointer.
 */
#include "support/WindowDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>

void UseDesignFont() {
    // A font's line height does not follow from its pixel size by a fixed rule, so each size from
    // 8 to 39 is measured in turn. The first one whose height is exactly 16 becomes the
    // application font.
    for (int pixels = 8; pixels < 40; ++pixels) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() == 16) {
            QApplication::setFont(font);
            return;
        }
    }
    // No size fit, so the test stops here, since a window built at another text height would not
    // have its design size.
    qFatal("no font with a text height of 16 pixels");
}

// Each kind is tried in turn, and an object of none of these kinds gives an empty string.
QString TextOf(const QObject *control) {
    if (const auto *action = qobject_cast<const QAction *>(control))
        return action->text();
    if (const auto *menu = qobject_cast<const QMenu *>(control))
        return menu->title();
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    return {};
}

void Choose(const QWidget &window, const char *item) {
    Named<QAction>(window, item)->trigger();
}

QStringList HeaderTexts(const QWidget &window) {
    QStringList texts;
    // The bars are read from left to right and each bar's sections in order, so the list runs
    // across the whole header.
    for (const char *bar : {"HC1", "HC2", "HC3"}) {
        const auto *header = Named<qorwin::HeaderBar>(window, bar);
        for (int section = 0; section < header->count(); ++section)
            texts << header->SectionText(section);
    }
    return texts;
}

QStringList ListTexts(const QWidget &window, const char *listBox) {
    const QAbstractItemModel *model = Named<QListView>(window, listBox)->model();
    QStringList texts;
    // Only the first column's default data is read, as text.
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

QString SourceFolder::Write(const QString &name, const QByteArray &bytes) const {
    const QString path = filePath(name);
    WriteBytes(path, bytes);
    return path;
}

void WriteBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // A write that stores fewer bytes than given is treated as a failure, just like a file that
    // cannot be opened.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray ReadBytes(const QString &path) {
    QFile file(path);
    // A missing or unreadable file gives an empty array, which looks the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
