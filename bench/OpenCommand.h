#pragma once
// The main window's open command as the benchmarks run it: a shown window whose open dialog
// answers with one file, and the command until the lists are filled and painted.
#include "WindowExposed.h"
#include "window/Tqorexp.h"
#include "support/FakePlatform.h"

#include <QAction>
#include <QCoreApplication>
#include <QWindow>

namespace bench {

// A shown main window whose open command reads one file.
class OpenCommand {
  public:
    explicit OpenCommand(const QString &fileName) : fileName_(fileName), window_(platform_) {
        window_.show();
        WaitUntilExposed(window_);
        open_ = window_.findChild<QAction *>(QStringLiteral("QORDateiffnen1"));
    }

    // The open command, then the list views lay out their new rows and the window is painted.
    void Run() {
        platform_.fileNames = {fileName_};
        open_->trigger();
        QCoreApplication::processEvents();
        window_.repaint();
    }

    FakePlatform &Platform() { return platform_; }
    qorwin::Tqorexp &Window() { return window_; }

  private:
    QString fileName_;
    FakePlatform platform_;
    qorwin::Tqorexp window_;
    QAction *open_ = nullptr;
};

} // namespace bench
