// The design-named handlers of the help panel and the Help menu; the panel does the work.
#include "window/HelpPanel.h"
#include "window/TextConversion.h"
#include "window/Tqorexp.h"
#include "window/WindowTexts.h"

#include "version/ProgramVersion.h"

#include <QAction>

namespace qorwin {

const HelpText &Tqorexp::Help() const {
    return HelpBox->Text();
}

void Tqorexp::Hi_ArbClick() {
    HelpBox->show();
}

void Tqorexp::Button2Click() {
    HelpBox->hide();
}

void Tqorexp::SuBtnClick() {
    HelpBox->OpenFindDialog(
        {[this] { Run(&Tqorexp::FindDialog1Find); }, [this] { Run(&Tqorexp::ruecksetz); }});
}

void Tqorexp::FindDialog1Find() {
    HelpBox->FindNext();
}

void Tqorexp::ruecksetz() {}

void Tqorexp::HiBtnEnglClick() {
    HelpBox->JumpToEnglish();
}

void Tqorexp::Autoengl() {
    if (English1->isChecked())
        HelpBox->JumpToEnglish();
}

void Tqorexp::Hi_abtClick() {
    const QString lineBreak = QStringLiteral("\n\r");
    platform_.ShowMessage(FromUtf8(texts::InfoBox) + lineBreak + lineBreak +
                          FromUtf8(texts::InfoVersion) + FromUtf8(qor::ProgramVersion) + lineBreak +
                          FromUtf8(texts::InfoLicence));
}

} // namespace qorwin
