/*
 * Declares the Qt overrides of every WindowPlatform call, together with the state shared between
 * them. window_ is both the parent of each dialog and the source of the screen. The open, save and
 * find dialogs are held through QPointer members, which become null if Qt destroys the dialogs
 * with their parent. findEvents_ holds the handlers of the latest ShowFindDialog call, and title_
 * is fixed at construction for every message box.
 */
#pragma once
// The window's dialogs and message boxes on Qt Widgets.
#include "window/WindowPlatform.h"

#include <QPointer>

class QScreen;

class QFileDialog;

namespace qorwin {

class FindDialog;

class QtWindowPlatform final : public WindowPlatform {
  public:
    QtWindowPlatform();

    void Attach(QWidget *window) override;
    QSize ScreenSize() const override;
    QRect AvailableArea() const override;
    std::optional<QString> AskOpenFileName(const FileFilter &filter) override;
    std::optional<QString> AskSaveFileName(const FileFilter &filter,
                                           const QString &defaultExtension) override;
    void ShowMessage(const QString &text) override;
    void ShowError(const QString &text) override;
    QuitAnswer ConfirmQuit(const QString &question) override;
    void ShowFindDialog(QPoint position, FindEvents events) override;
    QString FindText() const override;
    FindOptions FindOptionsChosen() const override;
    std::optional<QString> AskImageFileName(QWidget *owner, const QString &title,
                                            const QList<ImageFileType> &types) override;
    void ShowWarning(QWidget *owner, const QString &title, const QString &text) override;
    std::optional<qor::ProcessingOptions> AskProcessing(const ProcessingRequest &request) override;
    std::optional<MergeAnswer> AskMerge(const MergeRequest &request) override;
    void ShowValues(const ValuesBox &box) override;

  private:
    QString title_;
    const QScreen *Screen() const;

    QPointer<QWidget> window_;
    // The dialogs live as long as the window, so each offers the name chosen last.
    QPointer<QFileDialog> openDialog_;
    QPointer<QFileDialog> saveDialog_;
    QPointer<FindDialog> findDialog_;
    FindEvents findEvents_;
};

} // namespace qorwin
