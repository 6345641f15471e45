// The main window: its creation from the design table, its handlers, its closing, the error
// report, the system decimal separator and the files dropped on it.
#include "window/Tqorexp.h"

#include "core/Errors.h"
#include "core/formats/ExportFormats.h"
#include "view/ControlTexts.h"
#include "view/ScreenFit.h"
#include "window/ClientArea.h"
#include "window/ControlFactory.h"
#include "window/DesignScale.h"
#include "window/FileDrops.h"
#include "window/HeaderBar.h"
#include "window/HelpPanel.h"
#include "window/ReleaseCheckBox.h"
#include "window/TextConversion.h"
#include "window/TextListModel.h"
#include "window/WindowTexts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>

#include <algorithm>
#include <span>
#include <variant>
#include <vector>

namespace qorwin {

Tqorexp::Tqorexp(WindowPlatform &platform, QWidget *parent)
    : QMainWindow(parent), platform_(platform) {
    setObjectName(QStringLiteral("qorexp"));
    setWindowTitle(FromUtf8(texts::WindowCaption));
    ui_.statusBar = statusBar();
    FitDesignToScreen();
    BuildControls();
    commands_ = std::make_unique<WindowCommands>(
        *this, platform_, ui_, store_, models_,
        [this](const std::function<void()> &command) { Run(command); });
    BuildMenu();
    ConnectHandlers();
    AcceptFileDrops();
    MirrorSystemDecimalSeparator();
    platform_.Attach(this);
    SizeAndPlace();
}

void Tqorexp::SizeAndPlace() {
    // The outer size follows the controls: the right list box's right edge plus the left margin,
    // and the hidden Edit1's bottom edge plus twice a header bar's height, and the status line
    // below them.
    const QSize outer(ui_.outputList->x() + ui_.outputList->width() + ui_.rawList->x(),
                      ui_.sizeReferenceEdit->y() + ui_.sizeReferenceEdit->height() +
                          2 * ui_.bottomHeaderBar->height() + ui_.statusBar->sizeHint().height());
    // A design too large for the screen even at the smallest legible font is cut to the screen's
    // area for windows, and its client area scrolls.
    const QSize screen = platform_.ScreenSize();
    const QRect available = platform_.AvailableArea();
    const QSize shown = outer.boundedTo(available.size());
    SetOuterSize(shown);
    ChooseGerman();
    // Centred on the screen, but with the top-left corner kept on the screen's area for windows:
    // a window larger than the screen keeps its title and menu bar in reach.
    move(std::max(HalfRoundedToEven(screen.width() - shown.width()), available.left()),
         std::max(HalfRoundedToEven(screen.height() - shown.height()), available.top()));
}

// Where the design at the window font would not fit the screen's area for windows, the program
// takes the largest smaller font at which it does, but none below the smallest legible one:
// every control, and every window and dialog of the program, follows. Where it fits, the
// smallest legible font is not loaded to be measured.
void Tqorexp::FitDesignToScreen() {
    qor::DesignOuter outer = WindowDesign::MainOuter();
    outer.fixed.height = ui_.statusBar->sizeHint().height();
    const QRect area = platform_.AvailableArea();
    const qor::PixelSize available{area.width(), area.height()};
    const int textHeight = DesignScale::Of(font()).TextHeight();
    if (qor::FitsAt(outer, textHeight, DesignTextHeight, available))
        return;
    const int fitting = qor::FittingTextHeight(outer, DesignTextHeight, textHeight,
                                               DesignScale::LegibleTextHeight(font()), available);
    if (fitting < textHeight) {
        const QFont fitted = DesignScale::FontOfTextHeight(font(), fitting);
        QApplication::setFont(fitted);
        setFont(fitted); // at once: the application's change reaches the window as an event
    }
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
        platform_.ShowError(
            FromCp1252(qor::ErrorBoxText(qor::FailureMessage(error, commands_->ActiveLanguage()))));
    }
}

void Tqorexp::closeEvent(QCloseEvent *event) {
    bool canClose = true;
    ConfirmClose(canClose);
    event->setAccepted(canClose);
}

void Tqorexp::ConfirmClose(bool &canClose) {
    if (platform_.ConfirmQuit(FromCp1252(store_.QuitQuestion)) == QuitAnswer::No)
        canClose = false;
}

void Tqorexp::Quit() {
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

void Tqorexp::BuildControls() {
    auto *client = new ClientArea;
    ControlFactory factory(font(), platform_);
    QRect shown; // the controls shown below the top bars
    for (const auto &row : WindowDesign::MainControls()) {
        QWidget *control = factory.Make(row, ui_, client);
        if (row.kind == design::Kind::HeaderBar)
            client->AddTopBar(control);
        else if (row.shown)
            shown |= control->geometry();
    }
    // The client area scrolls when the window is smaller than the controls it shows.
    client->setMinimumSize(shown.right() + 1, shown.bottom() + 1);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(client);
    setCentralWidget(scroll);

    models_ = {new TextListModel(store_.RawList, this), new TextListModel(store_.DataList, this),
               new TextListModel(store_.OutputList, this)};
    ui_.rawList->setModel(models_.raw);
    ui_.dataList->setModel(models_.data);
    ui_.outputList->setModel(models_.output);
}

void Tqorexp::BuildMenu() {
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    for (const design::MenuItem &item : WindowDesign::MainMenu()) {
        QMenu *parentMenu = item.parent ? ui_.*item.parent : nullptr;
        if (item.parent && !parentMenu)
            qFatal("menu item %s comes before its menu", item.name);
        const QString caption = item.caption ? QString::fromUtf8(item.caption) : QString();
        switch (item.kind) {
        case design::MenuKind::Submenu: {
            QMenu *menu = parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
            menu->setObjectName(QString::fromUtf8(item.name));
            menu->menuAction()->setObjectName(QString::fromUtf8(item.name));
            ui_.*std::get<QMenu * MainWindowUi::*>(item.member) = menu;
            break;
        }
        case design::MenuKind::Item:
        case design::MenuKind::CheckItem:
            AddMenuItem(item, parentMenu->addAction(caption));
            break;
        case design::MenuKind::Separator:
            parentMenu->addSeparator()->setObjectName(QString::fromUtf8(item.name));
            break;
        case design::MenuKind::ExportItems:
            for (const qor::ExportFormat &format : qor::ExportFormats) {
                QAction *action = parentMenu->addAction(FromUtf8(format.caption));
                action->setObjectName(FromUtf8(format.menuItem));
                connect(action, &QAction::triggered, this,
                        [this, &format] { Run([this, &format] { commands_->Export(format); }); });
            }
            break;
        }
    }
}

// An item of the menu: its name, mark, keys, member and handler. Qt flips the mark of a
// checkable item before it reports the choice; the handler decides on the mark as it stood, so
// the flip is taken back first.
void Tqorexp::AddMenuItem(const design::MenuItem &item, QAction *action) {
    action->setObjectName(QString::fromUtf8(item.name));
    action->setCheckable(item.kind == design::MenuKind::CheckItem);
    action->setChecked(item.checked);
    if (item.keys)
        action->setShortcut(QKeySequence(QString::fromLatin1(item.keys)));
    if (const auto member = std::get_if<QAction * MainWindowUi::*>(&item.member))
        ui_.*(*member) = action;
    connect(action, &QAction::triggered, this, [this, action, run = item.handler](bool flipped) {
        if (action->isCheckable())
            action->setChecked(!flipped);
        Run(run);
    });
}

// The handlers of the controls' rows, and the options that follow the controls' marks.
void Tqorexp::ConnectHandlers() {
    ConnectControls(WindowDesign::MainControls(), ui_);
    ConnectControls(WindowDesign::HelpPanelControls(), *ui_.helpPanel);
    connect(ui_.helpPanel, &HelpPanel::FocusEntered, this,
            [this] { Run(&Tqorexp::FollowLanguageInHelp); });

    // The two options are the marks of CheckBox2 and dtnk; the store follows them.
    connect(ui_.commaBox, &QCheckBox::toggled, this, [this](bool on) { store_.DecimalComma = on; });
    connect(ui_.splitAction, &QAction::toggled, this, [this](bool on) { store_.Split = on; });
}

// Connects each row's handler to its control's event: the click of a button, the release of a
// mouse button over a check box.
template <typename Owner>
void Tqorexp::ConnectControls(std::span<const design::Control<Owner>> rows, Owner &owner) {
    for (const auto &row : rows) {
        if (!row.handler)
            continue;
        const auto run = [this, handler = row.handler] { Run(handler); };
        if (const auto button = std::get_if<QPushButton * Owner::*>(&row.member))
            connect(owner.*(*button), &QPushButton::clicked, this, run);
        if (const auto box = std::get_if<ReleaseCheckBox * Owner::*>(&row.member))
            connect(owner.*(*box), &ReleaseCheckBox::Used, this, run);
    }
}

void Tqorexp::ChoosePoint() {
    ui_.pointBox->setChecked(true);
    ui_.commaBox->setChecked(false);
}

void Tqorexp::ChooseComma() {
    ui_.commaBox->setChecked(true);
    ui_.pointBox->setChecked(false);
}

void Tqorexp::SplitChosenInMenu() {
    FlipSplitOption();
}

void Tqorexp::SplitBoxReleased() {
    FlipSplitOption();
}

// The menu item's mark is the split option and decides; the box is set to show it.
void Tqorexp::FlipSplitOption() {
    const bool split = !ui_.splitAction->isChecked();
    ui_.splitAction->setChecked(split);
    ui_.splitBox->setChecked(split);
}

// The whole window takes a drop; none of its controls takes the files' names as text.
void Tqorexp::AcceptFileDrops() {
    for (QWidget *control : findChildren<QWidget *>())
        control->setAcceptDrops(false);
    setAcceptDrops(true);
}

void Tqorexp::dragEnterEvent(QDragEnterEvent *event) {
    AcceptLocalFiles(*event);
}

void Tqorexp::dropEvent(QDropEvent *event) {
    if (!AcceptLocalFiles(*event))
        return;
    // The drag's source waits until the drop has been handled: the read, with its message
    // boxes, runs after it.
    QMetaObject::invokeMethod(
        this, [this, files = LocalFiles(*event->mimeData())] { OpenFiles(files); },
        Qt::QueuedConnection);
}

// The first file is read as the open command reads a chosen one. With several, a message says
// that only one is read at a time; it follows the read's own messages, also its error report.
void Tqorexp::OpenFiles(const QStringList &fileNames) {
    if (fileNames.isEmpty())
        return;
    Run([this, &fileNames] { commands_->OpenChosenFile(fileNames.front()); });
    if (fileNames.size() > 1)
        platform_.ShowMessage(
            FromUtf8(qor::ControlTextsFor(commands_->ActiveLanguage()).oneFileAtATime));
}

// The handlers of the commands: the commands do the work.
void Tqorexp::Open() {
    commands_->Open();
}

void Tqorexp::Plot() {
    commands_->Plot();
}

void Tqorexp::ShowCurveWindow() {
    commands_->ShowCurveWindow();
}

void Tqorexp::ChooseProcessing() {
    commands_->ChooseProcessing();
}

void Tqorexp::MergeNearFar() {
    commands_->MergeNearFar();
}

void Tqorexp::ShowThieleSmall() {
    commands_->ShowThieleSmall();
}

void Tqorexp::ChooseGerman() {
    commands_->ApplyLanguage(qor::Language::German);
}

void Tqorexp::ChooseEnglish() {
    commands_->ApplyLanguage(qor::Language::English);
}

void Tqorexp::ShowHelp() {
    commands_->ShowHelp();
}

void Tqorexp::CloseHelp() {
    commands_->CloseHelp();
}

void Tqorexp::OpenFind() {
    commands_->OpenFind();
}

void Tqorexp::FindNext() {
    commands_->FindNext();
}

void Tqorexp::FindClosed() {
    commands_->FindClosed();
}

void Tqorexp::JumpToEnglishHelp() {
    commands_->JumpToEnglishHelp();
}

void Tqorexp::FollowLanguageInHelp() {
    commands_->FollowLanguageInHelp();
}

void Tqorexp::ShowInfo() {
    commands_->ShowInfo();
}

const HelpText &Tqorexp::Help() const {
    return ui_.helpPanel->Text();
}
} // namespace qorwin
