// The two language routines: each writes every language-dependent text of the window.
#include "core/Cp1252.h"
#include "window/CurveWindow.h"
#include "window/HeaderBar.h"
#include "window/HelpPanel.h"
#include "window/ReleaseCheckBox.h"
#include "window/TextConversion.h"
#include "window/Tqorexp.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace qorwin {

// Writes every language-dependent text in German.
void Tqorexp::Deutsch1Click() {
    ApplyLanguage(qor::Language::German);
}

// Writes every language-dependent text in English.
void Tqorexp::English1Click() {
    ApplyLanguage(qor::Language::English);
}

// Only the English item's mark decides, so any state in which it is unchecked reads as German.
qor::Language Tqorexp::ActiveLanguage() const {
    return English1->isChecked() ? qor::Language::English : qor::Language::German;
}

void Tqorexp::ApplyLanguage(qor::Language language) {
    const qor::ControlTexts &texts = qor::ControlTextsFor(language);
    // Setting both marks keeps exactly one of the two items checked after each call, which is what
    // ActiveLanguage reads back.
    English1->setChecked(language == qor::Language::English);
    Deutsch1->setChecked(language == qor::Language::German);
    Datei1->setTitle(FromUtf8(texts.datei));
    QORDateiffnen1->setText(FromUtf8(texts.openQorFile));
    DatenExport1->setTitle(FromUtf8(texts.exportData));
    Kurven1->setText(FromUtf8(texts.curves.showCurves));
    Programmbeenden1->setText(FromUtf8(texts.closeProgram));
    Bearbeiten1->setTitle(FromUtf8(texts.edit));
    dtnk->setText(FromUtf8(texts.splitData));
    Aufbereitung1->setText(FromUtf8(texts.processing.menuItem));
    Hilfe1->setTitle(FromUtf8(texts.help));
    Hi_Arb->setText(FromUtf8(texts.workingWith));

    // The slot keeps counting across the three bars, so labels and header texts are taken in the
    // order of HC1's sections, then HC2's, then HC3's; if HC1 has 4 sections, HC2's first section
    // uses slot 4. Each section shows its label followed by the stored header text.
    std::size_t slot = 0;
    for (HeaderBar *bar : {HC1, HC2, HC3})
        for (int section = 0; section < bar->count(); ++section, ++slot)
            bar->SetSectionText(section, FromUtf8(texts.headerLabels[slot]) +
                                             FromCp1252(store_[qor::HeaderTextOrder[slot]]));

    StaticText7->setText(FromUtf8(texts.originalFile));
    StaticText8->setText(FromUtf8(texts.data));
    StaticText9->setText(FromUtf8(texts.outputFile));
    StaticText6->setText(FromUtf8(texts.dataLines));
    CheckBox3->setText(FromUtf8(texts.splitData));
    StaticText5->setText(FromUtf8(texts.decimalMark));
    CheckBox1->setText(FromUtf8(texts.point));
    // These two texts are kept in CP1252 in the store, so they are ready for later use in the
    // active language.
    store_.QuitQuestion = qor::Utf8ToCp1252(texts.quitQuestion);
    store_.TooManyColumnsMessage = qor::Utf8ToCp1252(qor::MessagesFor(language).tooManyColumns);
    HelpBox->ApplyLanguage(texts);
    // The curve window is left alone when it does not exist or already uses this language.
    if (curveWindow_ && curveWindow_->Language() != language) {
        curveWindow_->SetLanguage(language);
        if (processing_.AnyOn())
            ShowCurvesOfData(); // the note in the new language
    }
}

// Shows the header slots behind the labels of the active language.
void Tqorexp::RedrawHeaders() {
    // Deutsch1Click unchecks English1, so at most one of the two calls runs.
    if (Deutsch1->isChecked())
        Deutsch1Click();
    if (English1->isChecked())
        English1Click();
}

// Empties every section of the three bars, labels included; RedrawHeaders writes them again.
void Tqorexp::ClearHeaderSections() {
    for (HeaderBar *bar : {HC1, HC2, HC3})
        for (int section = 0; section < bar->count(); ++section)
            bar->SetSectionText(section, QString());
}

} // namespace qorwin
