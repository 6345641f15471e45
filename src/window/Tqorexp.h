#pragma once
// The main window: its model of what it shows (the session store), its controls and menu made
// from the design table, and the handlers of their events, which leave the commands to
// WindowCommands. Errors a handler throws are shown in the window's error report.
#include "core/processing/ProcessingOptions.h"
#include "window/MainWindowUi.h"
#include "window/SessionStore.h"
#include "window/WindowCommands.h"
#include "window/WindowDesign.h"
#include "window/WindowPlatform.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <span>

class QAction;

namespace qorwin {

class HelpText;

class Tqorexp : public QMainWindow {
    Q_OBJECT
  public:
    explicit Tqorexp(WindowPlatform &platform, QWidget *parent = nullptr);

    const SessionStore &Store() const { return store_; }
    const HelpText &Help() const;
    const qor::ProcessingOptions &Processing() const { return commands_->Processing(); }

    // Opens the first of the files as if it had been chosen in the open dialog; with several, a
    // message says that one is read at a time. For files dropped on the window and named on the
    // command line.
    void OpenFiles(const QStringList &fileNames);

    // Handlers, under the names of their controls and events. Errors they throw reach the
    // error report when they run from their events.
    void SizeAndPlace();
    void ConfirmClose(bool &canClose);
    void Quit();
    void ChoosePoint();
    void ChooseComma();
    void SplitChosenInMenu();
    void SplitBoxReleased();
    void ChooseGerman();
    void ChooseEnglish();
    void Open();
    void Plot();
    void ShowCurveWindow();
    void ChooseProcessing();
    void MergeNearFar();
    void ShowThieleSmall();
    void ShowHelp();
    void CloseHelp();
    void OpenFind();
    void FindNext();
    void FindClosed();
    void JumpToEnglishHelp();
    void FollowLanguageInHelp();
    void ShowInfo();

  protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

  private:
    using Handler = design::Handler;

    // The controls and menu from the design table, and their handlers.
    void BuildControls();
    void BuildMenu();
    void AddMenuItem(const design::MenuItem &item, QAction *action);
    void ConnectHandlers();
    template <typename Owner>
    void ConnectControls(std::span<const design::Control<Owner>> rows, Owner &owner);

    // Runs a handler or command; any failure it throws (a CommandError, memory that ran out)
    // ends it and is shown in the error report.
    void Run(Handler handler);
    void Run(const std::function<void()> &command);

    void FlipSplitOption();
    void MirrorSystemDecimalSeparator();
    void SetOuterSize(QSize outer);
    void FitDesignToScreen();

    void AcceptFileDrops();

    WindowPlatform &platform_;
    SessionStore store_;
    MainWindowUi ui_;
    ListModels models_{};
    std::unique_ptr<WindowCommands> commands_; // made once the controls are
};

} // namespace qorwin
