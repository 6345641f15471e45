// Builds the window's controls and menu from the design tables and connects the handlers.
#include "core/formats/ExportFormats.h"
#include "window/ControlFactory.h"
#include "window/ReleaseCheckBox.h"
#include "window/TextConversion.h"
#include "window/TextListModel.h"
#include "window/Tqorexp.h"

#include <QListView>
#include <QMenuBar>
#include <QPushButton>

#include <span>
#include <variant>
#include <vector>

namespace qorwin {
namespace {

// The client area. Its top bars keep their top and height and follow its width; every other
// control keeps its place and size when the window is resized.
class ClientArea : public QWidget {
  public:
    using QWidget::QWidget;
    void AddTopBar(QWidget *bar) { topBars_.push_back(bar); }

  protected:
    void resizeEvent(QResizeEvent *event) override {
        QWidget::resizeEvent(event);
        for (QWidget *bar : topBars_)
            bar->setGeometry(0, bar->y(), width(), bar->height());
    }

  private:
    std::vector<QWidget *> topBars_;
};

} // namespace

void Tqorexp::BuildControls() {
    auto *client = new ClientArea(this);
    setCentralWidget(client);
    ControlFactory factory(font(), platform_);
    for (const auto &row : WindowDesign::MainControls()) {
        QWidget *control = factory.Make(row, ui_, client);
        if (row.kind == design::Kind::HeaderBar)
            client->AddTopBar(control);
    }

    rawModel_ = new TextListModel(store_.RawList, this);
    dataModel_ = new TextListModel(store_.DataList, this);
    outputModel_ = new TextListModel(store_.OutputList, this);
    ui_.rawList->setModel(rawModel_);
    ui_.dataList->setModel(dataModel_);
    ui_.outputList->setModel(outputModel_);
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
                        [this, &format] { Run([this, &format] { RunExport(format); }); });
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
    connect(ui_.helpPanel, &HelpPanel::FocusEntered, this, [this] { Run(&Tqorexp::Autoengl); });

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
            connect(owner.*(*box), &ReleaseCheckBox::MouseReleased, this, run);
    }
}

} // namespace qorwin
