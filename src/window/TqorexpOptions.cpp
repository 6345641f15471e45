// The decimal mark boxes and the split toggles.
#include "window/ReleaseCheckBox.h"
#include "window/Tqorexp.h"

#include <QAction>

namespace qorwin {

void Tqorexp::cb1wahr() {
    ui_.pointBox->setChecked(true);
    ui_.commaBox->setChecked(false);
}

void Tqorexp::cb2wahr() {
    ui_.commaBox->setChecked(true);
    ui_.pointBox->setChecked(false);
}

void Tqorexp::dtnkClick() {
    FlipSplitOption();
}

void Tqorexp::CheckBox3MouseUp() {
    FlipSplitOption();
}

// The menu item's mark is the split option and decides; the box is set to show it.
void Tqorexp::FlipSplitOption() {
    const bool split = !ui_.splitAction->isChecked();
    ui_.splitAction->setChecked(split);
    ui_.splitBox->setChecked(split);
}

} // namespace qorwin
