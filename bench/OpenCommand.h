#pragma once
// The main window's open command as the benchmarks run it: a shown window whose open dialog
// answers with one file, and the command until the lists are filled and painted.
#include "export/Tqorexp.h"
#include "export/WindowPlatform.h"

#include <QAction>
#include <QCoreApplication>
#include <QWindow>

namespace bench {

// Answers the open dialog with one file; every other question goes unanswered.
class OpenFilePlatform : public qorwin::WindowPlatform {
  public:
    explicit OpenFilePlatform(QString fileName) : fileName_(std::move(fileName)) {}
    void Attach(QWidget *) override {}
    QSize ScreenSize() const override { return {1280, 1024}; }
    QRect AvailableArea() const override { return {0, 0, 1280, 1024}; }
    std::optional<QString> AskOpenFileName(const qorwin::FileFilter &) override {
        return fileName_;
    }
    std::optional<QString> AskSaveFileName(const qorwin::FileFilter &, const QString &) override {
        return std::nullopt;
    }
    void ShowMessage(const QString &) override {}
    void ShowError(const QString &) override {}
    qorwin::QuitAnswer ConfirmQuit(const QString &) override { return qorwin::QuitAnswer::Yes; }
    void ShowFindDialog(QPoint, qorwin::FindEvents) override {}
    QString FindText() const override { return {}; }
    std::optional<QString> AskImageFileName(QWidget *, const QString &,
                                            const QList<qorwin::ImageFileType> &) override {
        return std::nullopt;
    }
    void ShowWarning(QWidget *, const QString &, const QString &) override {}

  private:
    QString fileName_;
};

inline void WaitUntilExposed(QWidget &window) {
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A shown main window whose open command reads one file.
class OpenCommand {
  public:
    explicit OpenCommand(const QString &fileName) : platform_(fileName), window_(platform_) {
        window_.show();
        WaitUntilExposed(window_);
        open_ = window_.findChild<QAction *>(QStringLiteral("QORDateiffnen1"));
    }

    // The open command, then the list views lay out their new rows and the window is painted.
    void Run() {
        open_->trigger();
        QCoreApplication::processEvents();
        window_.repaint();
    }

    OpenFilePlatform &Platform() { return platform_; }
    qorwin::Tqorexp &Window() { return window_; }

  private:
    OpenFilePlatform platform_;
    qorwin::Tqorexp window_;
    QAction *open_ = nullptr;
};

} // namespace bench
