// Builds the window's controls and menu from the design tables and connects the handlers.
#include "core/ExportFormats.h"
#include "export/DesignScale.h"
#include "export/HeaderBar.h"
#include "export/ReleaseCheckBox.h"
#include "export/TextConversion.h"
#include "export/TextListModel.h"
#include "export/Tqorexp.h"
#include "export/WindowDesign.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>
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

QString DesignedText(const design::Control &control) {
    return control.text ? QString::fromUtf8(control.text) : QString();
}

QWidget *CreateControl(const design::Control &control, QWidget *parent, const DesignScale &scale,
                       const std::vector<int> &sectionWidths) {
    switch (control.kind) {
    case design::Kind::ListBox: {
        auto *list = new QListView(parent);
        list->setUniformItemSizes(true);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return list;
    }
    case design::Kind::HeaderBar: {
        std::vector<int> widths;
        for (const int width : sectionWidths)
            widths.push_back(scale(width));
        return new HeaderBar(widths, parent);
    }
    case design::Kind::Edit:
        return new QLineEdit(DesignedText(control), parent);
    case design::Kind::StaticText: {
        auto *label = new QLabel(DesignedText(control), parent);
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    case design::Kind::CheckBox: {
        auto *box = new ReleaseCheckBox(DesignedText(control), parent);
        box->setChecked(control.checked);
        return box;
    }
    case design::Kind::GroupBox:
        return new QGroupBox(DesignedText(control), parent);
    case design::Kind::RichEdit: {
        auto *edit = new QPlainTextEdit(parent);
        edit->setReadOnly(true);
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return edit;
    }
    case design::Kind::Button:
        return new QPushButton(DesignedText(control), parent);
    }
    return nullptr;
}

void Place(QWidget *widget, const design::Control &control, const DesignScale &scale) {
    widget->setObjectName(QString::fromUtf8(control.name));
    widget->setGeometry(scale(control.geometry));
    if (!control.shown)
        widget->hide();
}

} // namespace

template <typename T> T *Tqorexp::Control(const char *name) const {
    T *control = findChild<T *>(QString::fromUtf8(name));
    Q_ASSERT(control);
    return control;
}

void Tqorexp::BuildControls() {
    auto *client = new ClientArea(this);
    setCentralWidget(client);
    const DesignScale scale = DesignScale::Of(font());
    auto sections = design::HeaderSections.begin();
    for (const design::Control &control : design::MainControls) {
        const bool isHeader = control.kind == design::Kind::HeaderBar;
        QWidget *widget =
            CreateControl(control, client, scale, isHeader ? *sections++ : std::vector<int>{});
        Place(widget, control, scale);
        if (isHeader)
            client->AddTopBar(widget);
    }

    ListBox1 = Control<QListView>("ListBox1");
    ListBox2 = Control<QListView>("ListBox2");
    ListBox3 = Control<QListView>("ListBox3");
    HC1 = Control<HeaderBar>("HC1");
    HC2 = Control<HeaderBar>("HC2");
    HC3 = Control<HeaderBar>("HC3");
    Edit1 = Control<QLineEdit>("Edit1");
    EditXMin = Control<QLineEdit>("EditXMin");
    EditXmax = Control<QLineEdit>("EditXmax");
    EditYMin = Control<QLineEdit>("EditYMin");
    EditYMax = Control<QLineEdit>("EditYMax");
    StaticText5 = Control<QLabel>("StaticText5");
    StaticText6 = Control<QLabel>("StaticText6");
    StaticText7 = Control<QLabel>("StaticText7");
    StaticText8 = Control<QLabel>("StaticText8");
    StaticText9 = Control<QLabel>("StaticText9");
    CheckBox1 = Control<ReleaseCheckBox>("CheckBox1");
    CheckBox2 = Control<ReleaseCheckBox>("CheckBox2");
    CheckBox3 = Control<ReleaseCheckBox>("CheckBox3");
    Edit2 = Control<QLineEdit>("Edit2");
    HelpBox = Control<QGroupBox>("HelpBox");

    rawModel_ = new TextListModel(store_.RawList, this);
    dataModel_ = new TextListModel(store_.DataList, this);
    outputModel_ = new TextListModel(store_.OutputList, this);
    ListBox1->setModel(rawModel_);
    ListBox2->setModel(dataModel_);
    ListBox3->setModel(outputModel_);
}

void Tqorexp::BuildHelpPanel() {
    const DesignScale scale = DesignScale::Of(font());
    for (const design::Control &control : design::HelpPanelControls)
        Place(CreateControl(control, HelpBox, scale, {}), control, scale);
    RichEdit1 = Control<QPlainTextEdit>("RichEdit1");
    SuBtn = Control<QPushButton>("SuBtn");
    Button2 = Control<QPushButton>("Button2");
    HiBtnEngl = Control<QPushButton>("HiBtnEngl");

    // The panel in the application-workspace colour with a white caption; the buttons share the
    // caption's font, the help text is teal in a serif face.
    QPalette panel = HelpBox->palette();
    panel.setColor(QPalette::Window, panel.color(QPalette::Dark));
    panel.setColor(QPalette::WindowText, Qt::white);
    HelpBox->setPalette(panel);
    HelpBox->setAutoFillBackground(true);
    HelpBox->setFont(DesignScale::FontOfHeight(font(), design::HelpCaptionFontHeight));

    QFont serif = DesignScale::FontOfHeight(font(), design::HelpTextFontHeight);
    serif.setFamily(QStringLiteral("Serif"));
    serif.setStyleHint(QFont::Serif);
    RichEdit1->setFont(serif);
    QPalette text = RichEdit1->palette();
    text.setColor(QPalette::Text, QColor(0, 128, 128));
    RichEdit1->setPalette(text);
    RichEdit1->setPlainText(helpText_.Lines().join(u'\n'));
}

void Tqorexp::BuildMenu() {
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    QHash<QString, QMenu *> menus;
    for (const design::MenuItem &item : design::MainMenu) {
        const QString name = QString::fromUtf8(item.name);
        const QString caption = item.caption ? QString::fromUtf8(item.caption) : QString();
        QMenu *parentMenu = item.parent ? menus.value(QString::fromUtf8(item.parent)) : nullptr;
        switch (item.kind) {
        case design::MenuKind::Submenu: {
            QMenu *menu = parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menus.insert(name, menu);
            break;
        }
        case design::MenuKind::Item:
        case design::MenuKind::CheckItem: {
            QAction *action = parentMenu->addAction(caption);
            action->setObjectName(name);
            action->setCheckable(item.kind == design::MenuKind::CheckItem);
            action->setChecked(item.checked);
            break;
        }
        case design::MenuKind::Separator:
            parentMenu->addSeparator()->setObjectName(name);
            break;
        case design::MenuKind::ExportItems:
            for (const qor::ExportFormat &format : qor::ExportFormats)
                parentMenu->addAction(FromUtf8(format.caption))
                    ->setObjectName(FromUtf8(format.menuItem));
            break;
        }
    }

    Datei1 = Control<QMenu>("Datei1");
    QORDateiffnen1 = Control<QAction>("QORDateiffnen1");
    DatenExport1 = Control<QMenu>("DatenExport1");
    Kurven1 = Control<QAction>("Kurven1");
    Programmbeenden1 = Control<QAction>("Programmbeenden1");
    Bearbeiten1 = Control<QMenu>("Bearbeiten1");
    dtnk = Control<QAction>("dtnk");
    English1 = Control<QAction>("English1");
    Deutsch1 = Control<QAction>("Deutsch1");
    Hilfe1 = Control<QMenu>("Hilfe1");
    Hi_Arb = Control<QAction>("Hi_Arb");
    for (const design::MenuShortcut &shortcut : design::MenuShortcuts)
        Control<QAction>(shortcut.item)
            ->setShortcut(QKeySequence(QString::fromLatin1(shortcut.keys)));
}

void Tqorexp::ConnectHandlers() {
    const std::pair<const char *, Handler> menuItems[] = {
        {"QORDateiffnen1", &Tqorexp::QORDateiffnen1Click},
        {"LAUDfrd1", &Tqorexp::LAUDfrd1Click},
        {"LAUDzma1", &Tqorexp::LAUDzma1Click},
        {"MLSSAfmp1", &Tqorexp::MLSSAfmp1Click},
        {"MLSSAfm1", &Tqorexp::MLSSAfm1Click},
        {"IMPfrd1", &Tqorexp::IMPfrd1Click},
        {"IMPzma1", &Tqorexp::IMPzma1Click},
        {"IMPzfr1", &Tqorexp::IMPzfr1Click},
        {"ClioSPLtxt1", &Tqorexp::ClioSPLtxt1Click},
        {"ClioIMPtxt1", &Tqorexp::ClioIMPtxt1Click},
        {"HPGLplt1", &Tqorexp::HPGLplt1Click},
        {"Kurven1", &Tqorexp::Kurven1Click},
        {"Programmbeenden1", &Tqorexp::Programmbeenden1Click},
        {"English1", &Tqorexp::English1Click},
        {"Deutsch1", &Tqorexp::Deutsch1Click},
        {"Hi_Arb", &Tqorexp::Hi_ArbClick},
        {"Hi_abt", &Tqorexp::Hi_abtClick},
    };
    for (const auto &[name, handler] : menuItems)
        connect(Control<QAction>(name), &QAction::triggered, this,
                [this, run = handler] { Run(run); });
    // Qt flips the mark of a checkable item before it reports the choice; the split toggle
    // decides on the mark as it stood, so the flip is taken back first.
    connect(dtnk, &QAction::triggered, this, [this](bool flipped) {
        dtnk->setChecked(!flipped);
        Run(&Tqorexp::dtnkClick);
    });

    const std::pair<QPushButton *, Handler> buttons[] = {
        {SuBtn, &Tqorexp::SuBtnClick},
        {HiBtnEngl, &Tqorexp::HiBtnEnglClick},
        {Button2, &Tqorexp::Button2Click},
    };
    for (const auto &[button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, [this, run = handler] { Run(run); });

    const std::pair<ReleaseCheckBox *, Handler> boxes[] = {
        {CheckBox1, &Tqorexp::cb1wahr},
        {CheckBox2, &Tqorexp::cb2wahr},
        {CheckBox3, &Tqorexp::CheckBox3MouseUp},
    };
    for (const auto &[box, handler] : boxes)
        connect(box, &ReleaseCheckBox::mouseReleased, this, [this, run = handler] { Run(run); });

    // The two options are the marks of CheckBox2 and dtnk; the store follows them.
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { store_.DecimalComma = on; });
    connect(dtnk, &QAction::toggled, this, [this](bool on) { store_.Split = on; });

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == this)
            NoteFocus(now);
    });
}

} // namespace qorwin
