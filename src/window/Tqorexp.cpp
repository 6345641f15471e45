// The window's creation, its closing, the error report and the system decimal separator.
#include "window/Tqorexp.h"

#include "core/Errors.h"
#include "window/DesignScale.h"
#include "window/HeaderBar.h"
#include "window/TextConversion.h"
#include "window/WindowTexts.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QListView>
#include <QLocale>

#include <algorithm>

namespace qorwin {

Tqorexp::Tqorexp(WindowPlatform &platform, QWidget *parent)
    : QMainWindow(parent), platform_(platform) {
    setObjectName(QStringLiteral("qorexp"));
    setWindowTitle(FromUtf8(texts::WindowCaption));
    BuildControls();
    BuildMenu();
    ConnectHandlers();
    AcceptFileDrops();
    MirrorSystemDecimalSeparator();
    platform_.Attach(this);
    FormCreate();
}

void Tqorexp::FormCreate() {
    // The outer size follows the controls: the right list box's right edge plus the left margin,
    // and the hidden Edit1's bottom edge plus twice a header bar's height.
    const QSize outer(ListBox3->x() + ListBox3->width() + ListBox1->x(),
                      Edit1->y() + Edit1->height() + 2 * HC3->height());
    SetOuterSize(outer);
    Deutsch1Click();
    // Centred on the screen, but with the top-left corner kept on the screen's area for windows:
    // a window larger than the screen keeps its title and menu bar in reach.
    const QSize screen = platform_.ScreenSize();
    const QRect available = platform_.AvailableArea();
    move(std::max(HalfRoundedToEven(screen.width() - outer.width()), available.left()),
         std::max(HalfRoundedToEven(screen.height() - outer.height()), available.top()));
}

void Tqorexp::SetOuterSize(QSize outer) {
    winId(); // the frame is known once the window exists on the window system
    resize(outer - (frameGeometry().size() - size()));
}

void Tqorexp::Run(Handler handler) {
    Run([this, handler] { (this->*handler)(); });
}

void Tqorexp::Run(const std::function<void()> &command) {
    try {
        command();
    } catch (const std::exception &error) {
        platform_.ShowError(FromCp1252(qor::ErrorBoxText(qor::FailureMessage(error))));
    }
}

void Tqorexp::closeEvent(QCloseEvent *event) {
    bool canClose = true;
    rcl(canClose);
    event->setAccepted(canClose);
}

void Tqorexp::rcl(bool &canClose) {
    if (platform_.ConfirmQuit(FromCp1252(store_.QuitQuestion)) == QuitAnswer::No)
        canClose = false;
}

void Tqorexp::Programmbeenden1Click() {
    close();
}

void Tqorexp::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LocaleChange)
        MirrorSystemDecimalSeparator();
    QMainWindow::changeEvent(event);
}

void Tqorexp::MirrorSystemDecimalSeparator() {
    const QString symbol = QLocale::system().decimalPoint();
    const char first = symbol.isEmpty() ? '\0' : symbol.front().toLatin1();
    store_.SystemDecimalSeparator = first != '\0' ? first : '.';
}

} // namespace qorwin
