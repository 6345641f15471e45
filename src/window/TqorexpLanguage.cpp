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

void Tqorexp::Deutsch1Click() {
    ApplyLanguage(qor::Language::German);
}

void Tqorexp::English1Click() {
    ApplyLanguage(qor::Language::English);
}

qor::Language Tqorexp::ActiveLanguage() const {
    return ui_.englishAction->isChecked() ? qor::Language::English : qor::Language::German;
}

void Tqorexp::ApplyLanguage(qor::Language language) {
    const qor::ControlTexts &texts = qor::ControlTextsFor(language);
    ui_.englishAction->setChecked(language == qor::Language::English);
    ui_.germanAction->setChecked(language == qor::Language::German);
    ui_.fileMenu->setTitle(FromUtf8(texts.datei));
    ui_.openAction->setText(FromUtf8(texts.openQorFile));
    ui_.exportMenu->setTitle(FromUtf8(texts.exportData));
    ui_.showCurvesAction->setText(FromUtf8(texts.curves.showCurves));
    ui_.quitAction->setText(FromUtf8(texts.closeProgram));
    ui_.editMenu->setTitle(FromUtf8(texts.edit));
    ui_.splitAction->setText(FromUtf8(texts.splitData));
    ui_.processingAction->setText(FromUtf8(texts.processing.menuItem));
    ui_.helpMenu->setTitle(FromUtf8(texts.help));
    ui_.helpAction->setText(FromUtf8(texts.workingWith));

    std::size_t slot = 0;
    for (HeaderBar *bar : {ui_.topHeaderBar, ui_.middleHeaderBar, ui_.bottomHeaderBar})
        for (int section = 0; section < bar->count(); ++section, ++slot)
            bar->SetSectionText(section, FromUtf8(texts.headerLabels[slot]) +
                                             FromCp1252(store_[qor::HeaderTextOrder[slot]]));

    ui_.rawListLabel->setText(FromUtf8(texts.originalFile));
    ui_.dataListLabel->setText(FromUtf8(texts.data));
    ui_.outputListLabel->setText(FromUtf8(texts.outputFile));
    ui_.dataLinesLabel->setText(FromUtf8(texts.dataLines));
    ui_.splitBox->setText(FromUtf8(texts.splitData));
    ui_.decimalMarkLabel->setText(FromUtf8(texts.decimalMark));
    ui_.pointBox->setText(FromUtf8(texts.point));
    store_.QuitQuestion = qor::Utf8ToCp1252(texts.quitQuestion);
    store_.TooManyColumnsMessage = qor::Utf8ToCp1252(qor::MessagesFor(language).tooManyColumns);
    ui_.helpPanel->ApplyLanguage(texts);
    if (curveWindow_ && curveWindow_->Language() != language) {
        curveWindow_->SetLanguage(language);
        if (processing_.AnyOn())
            ShowCurvesOfData(); // the note in the new language
    }
}

// Shows the header slots behind the labels of the active language.
void Tqorexp::RedrawHeaders() {
    if (ui_.germanAction->isChecked())
        Deutsch1Click();
    if (ui_.englishAction->isChecked())
        English1Click();
}

void Tqorexp::ClearHeaderSections() {
    for (HeaderBar *bar : {ui_.topHeaderBar, ui_.middleHeaderBar, ui_.bottomHeaderBar})
        for (int section = 0; section < bar->count(); ++section)
            bar->SetSectionText(section, QString());
}

} // namespace qorwin
