/*
 * Builds a window control from one design row and returns it under the given parent. Make asks
 * Create for a widget of the class the row's kind selects. It then applies the parts every kind
 * shares: the design name as object name, the geometry scaled by the factory's DesignScale, and
 * hiding when the row is not shown. Header bars consume the factory's counter, so their creation
 * order decides which section widths each one gets.
 */
#include "window/ControlFactory.h"

namespace qorwin {
namespace {

// A row without text gives an empty string, so controls made from it start blank.
QString DesignedText(const design::ControlShape &row) {
    return row.text ? QString::fromUtf8(row.text) : QString();
}

} // namespace

QWidget *ControlFactory::Make(const design::ControlShape &row, QWidget *parent) {
    QWidget *control = Create(row, parent);
    control->setObjectName(QString::fromUtf8(row.name));
    // The design's geometry is in design units; scale_ converts it to pixels for the window font
    // the factory was built with.
    control->setGeometry(scale_(row.geometry));
    // Visible is the default, so only rows marked not shown need a call.
    if (!row.shown)
        control->hide();
    return control;
}

QWidget *ControlFactory::Create(const design::ControlShape &row, QWidget *parent) {
    switch (row.kind) {
    case design::Kind::ListBox: {
        auto *list = new QListView(parent);
        // Uniform item sizes let the view size every row from one item instead of measuring each.
        list->setUniformItemSizes(true);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return list;
    }
    case design::Kind::HeaderBar: {
        std::vector<int> widths;
        // The counter advances once per header bar, whatever the row, so the n-th header bar made
        // takes the n-th entry of HeaderSections. Each width in it is scaled like the geometry.
        for (const int width : WindowDesign::HeaderSections.at(headerBars_++))
            widths.push_back(scale_(width));
        return new HeaderBar(widths, parent);
    }
    case design::Kind::Edit:
        return new QLineEdit(DesignedText(row), parent);
    case design::Kind::StaticText: {
        auto *label = new QLabel(DesignedText(row), parent);
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    case design::Kind::CheckBox: {
        auto *box = new ReleaseCheckBox(DesignedText(row), parent);
        box->setChecked(row.checked);
        return box;
    }
    case design::Kind::HelpPanel: {
        auto *panel = new HelpPanel(platform_, parent);
        panel->setTitle(DesignedText(row));
        return panel;
    }
    case design::Kind::RichEdit: {
        auto *edit = new QPlainTextEdit(parent);
        // Read-only but still selectable by mouse and keyboard, so text can be copied but not
        // changed.
        edit->setReadOnly(true);
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return edit;
    }
    case design::Kind::Button:
        return new QPushButton(DesignedText(row), parent);
    }
    return nullptr;
}

} // namespace qorwin
