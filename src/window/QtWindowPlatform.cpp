/*
 * Implements each WindowPlatform call with Qt Widgets, parenting its dialogs to the window given
 * to Attach. The open, save and find dialogs are created on first use and then reused. The
 * processing, merge, values and quit dialogs are built on the stack for each call. Every asking
 * method returns nullopt when its dialog is not accepted. Message boxes take the title derived
 * from the application path at construction.
 */
#include "window/QtWindowPlatform.h"

#include "window/ApplicationTitle.h"
#include "window/FindDialog.h"
#include "window/MergeDialog.h"
#include "window/ProcessingDialog.h"
#include "window/QuitConfirmation.h"
#include "window/ValuesDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>

namespace qorwin {
namespace {

// For example, the description "Text files" with the pattern "*.txt" gives "Text files (*.txt)".
QString QtFilter(const FileFilter &filter) {
    return filter.description + QStringLiteral(" (") + filter.pattern + u')';
}

std::optional<QString> Execute(QFileDialog &dialog, const FileFilter &filter) {
    dialog.setNameFilter(QtFilter(filter));
    // Cancel, or an accept with no file chosen, gives nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString fileName = dialog.selectedFiles().constFirst();
    // Selecting the chosen name again makes the next exec of this reused dialog start on it.
    dialog.selectFile(fileName);
    return fileName;
}

// The window writes the lines of a message separated by LF CR; a message box breaks them once.
QString DisplayText(QString text) {
    return text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}

void ShowBox(QMessageBox::Icon icon, const QString &title, const QString &text, QWidget *parent) {
    // The box is modal and lives on the stack; exec blocks until it is closed.
    QMessageBox box(icon, title, DisplayText(text), QMessageBox::Ok, parent);
    // A box has a title and a close button, nothing to minimise or maximise.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    box.exec();
}

} // namespace

QtWindowPlatform::QtWindowPlatform()
    : title_(ApplicationTitle(QCoreApplication::applicationFilePath())) {}

void QtWindowPlatform::Attach(QWidget *window) {
    window_ = window;
}

QSize QtWindowPlatform::ScreenSize() const {
    return Screen()->size();
}

QRect QtWindowPlatform::AvailableArea() const {
    return Screen()->availableGeometry();
}

// The screen that holds the window once there is one, the primary screen before.
const QScreen *QtWindowPlatform::Screen() const {
    // window_ is a QPointer, so it is also null once the window is destroyed, and the primary
    // screen is used then.
    return window_ ? window_->screen() : QGuiApplication::primaryScreen();
}

std::optional<QString> QtWindowPlatform::AskOpenFileName(const FileFilter &filter) {
    // Created only once; window_ may still be null if Attach has not run, and the dialog then has
    // no parent.
    if (!openDialog_) {
        openDialog_ = new QFileDialog(window_);
        openDialog_->setObjectName(QStringLiteral("OpenDialog1"));
        openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
        // A typed name of a file that does not exist is taken; opening it then fails.
        openDialog_->setFileMode(QFileDialog::AnyFile);
    }
    return Execute(*openDialog_, filter);
}

std::optional<QString> QtWindowPlatform::AskSaveFileName(const FileFilter &filter,
                                                         const QString &defaultExtension) {
    if (!saveDialog_) {
        saveDialog_ = new QFileDialog(window_);
        saveDialog_->setObjectName(QStringLiteral("SaveDialog1"));
        saveDialog_->setAcceptMode(QFileDialog::AcceptSave);
        // The dialog asks no overwrite question of its own.
        saveDialog_->setOption(QFileDialog::DontConfirmOverwrite);
    }
    // Set on every call because each call may pass a different extension; Qt adds it to a typed
    // name that has no suffix.
    saveDialog_->setDefaultSuffix(defaultExtension);
    return Execute(*saveDialog_, filter);
}

void QtWindowPlatform::ShowMessage(const QString &text) {
    ShowBox(QMessageBox::NoIcon, title_, text, window_);
}

void QtWindowPlatform::ShowError(const QString &text) {
    ShowBox(QMessageBox::Critical, title_, text, window_);
}

QuitAnswer QtWindowPlatform::ConfirmQuit(const QString &question) {
    QuitConfirmation confirmation(question, window_);
    return confirmation.Ask();
}

void QtWindowPlatform::ShowFindDialog(QPoint position, FindEvents events) {
    // Replaced on every call. The connections below are made only once, but they read findEvents_
    // when a signal arrives, so they always reach the latest handlers.
    findEvents_ = std::move(events);
    if (!findDialog_) {
        findDialog_ = new FindDialog(window_);
        // With the dialog as the context object, the connection ends when the dialog is destroyed.
        QObject::connect(findDialog_, &FindDialog::FindNext, findDialog_,
                         [this] { findEvents_.findNext(); });
        QObject::connect(findDialog_, &QDialog::finished, findDialog_,
                         [this] { findEvents_.closed(); });
    }
    // The dialog is moved only when hidden, so one already open keeps the place the user gave it.
    if (!findDialog_->isVisible())
        findDialog_->move(position);
    findDialog_->show();
    findDialog_->raise();
    findDialog_->activateWindow();
}

QString QtWindowPlatform::FindText() const {
    // Before the first ShowFindDialog there is no dialog, and the answer is empty text and default
    // options.
    return findDialog_ ? findDialog_->FindText() : QString();
}

FindOptions QtWindowPlatform::FindOptionsChosen() const {
    return findDialog_ ? findDialog_->Options() : FindOptions();
}

std::optional<QString> QtWindowPlatform::AskImageFileName(QWidget *owner, const QString &title,
                                                          const QList<ImageFileType> &types) {
    QStringList filters;
    // Each filter is built as "description (*.suffix)", so a filter's position in filters matches
    // its type's position in types.
    for (const ImageFileType &type : types)
        filters.append(QStringLiteral("%1 (*.%2)").arg(type.description, type.suffix));
    QFileDialog dialog(owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // With no types, the dialog gets no default suffix.
    if (!types.isEmpty())
        dialog.setDefaultSuffix(types.front().suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &filters, &types](const QString &filter) {
                         // The chosen filter maps back to its type by position: for example,
                         // choosing the second filter makes the second type's suffix the default.
                         // The captured references are used only while exec runs in this function.
                         const qsizetype index = filters.indexOf(filter);
                         if (index >= 0)
                             dialog.setDefaultSuffix(types[index].suffix);
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

void QtWindowPlatform::ShowWarning(QWidget *owner, const QString &title, const QString &text) {
    // Unlike ShowBox, this uses the standard warning box as it is: its window flags are unchanged
    // and LF CR pairs are not rewritten.
    QMessageBox::warning(owner, title, text);
}

std::optional<qor::ProcessingOptions>
QtWindowPlatform::AskProcessing(const ProcessingRequest &request) {
    ProcessingDialog dialog(request, window_);
    // Options are read only after an accept, which is possible only while CheckInput has OK
    // enabled.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Options();
}

std::optional<MergeAnswer> QtWindowPlatform::AskMerge(const MergeRequest &request) {
    MergeDialog dialog(request, window_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Answer();
}

void QtWindowPlatform::ShowValues(const ValuesBox &box) {
    ValuesDialog dialog(box, window_);
    dialog.exec();
}

} // namespace qorwin
