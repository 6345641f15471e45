// The least a Qt program does to show a main window with a menu: its start is what the window
// program's start is measured against. Ends as soon as the window is exposed.
#include "WindowExposed.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdlib>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Quit"));
    window.show();
    bench::WaitUntilExposed(window);
    std::_Exit(EXIT_SUCCESS);
}
