// The decimal mark boxes and the split toggles.
#include "window/ReleaseCheckBox.h"
#include "window/Tqorexp.h"

#include <QAction>

namespace qorwin {

void Tqorexp::cb1wahr() {
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(false);
}

void Tqorexp::cb2wahr() {
    CheckBox2->setChecked(true);
    CheckBox1->setChecked(false);
}

void Tqorexp::dtnkClick() {
    FlipSplitOption();
}

void Tqorexp::CheckBox3MouseUp() {
    FlipSplitOption();
}

// The menu item's mark is the split option and decides; the box is set to show it.
void Tqorexp::FlipSplitOption() {
    const bool split = !dtnk->isChecked();
    dtnk->setChecked(split);
    CheckBox3->setChecked(split);
}

} // namespace qorwin
