// The design-named handlers of the help panel and the Help menu; the panel does the work.
#include "window/HelpPanel.h"
#include "window/TextConversion.h"
#include "window/Tqorexp.h"
#include "window/WindowTexts.h"

#include <QAction>

namespace qorwin {

const HelpText &Tqorexp::Help() const {
    return ui_.helpPanel->Text();
}

void Tqorexp::Hi_ArbClick() {
    ui_.helpPanel->show();
}

void Tqorexp::Button2Click() {
    ui_.helpPanel->hide();
}

void Tqorexp::SuBtnClick() {
    ui_.helpPanel->OpenFindDialog(
        {[this] { Run(&Tqorexp::FindDialog1Find); }, [this] { Run(&Tqorexp::ruecksetz); }});
}

void Tqorexp::FindDialog1Find() {
    ui_.helpPanel->FindNext();
}

void Tqorexp::ruecksetz() {}

void Tqorexp::HiBtnEnglClick() {
    ui_.helpPanel->JumpToEnglish();
}

void Tqorexp::Autoengl() {
    if (ui_.englishAction->isChecked())
        ui_.helpPanel->JumpToEnglish();
}

void Tqorexp::Hi_abtClick() {
    platform_.ShowMessage(FromUtf8(texts::InfoBox));
}

} // namespace qorwin
