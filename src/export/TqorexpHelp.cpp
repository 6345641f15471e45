// The help panel: showing and hiding it, the search, the jump to the English part, the Info box.
#include "core/Errors.h"
#include "export/DesignScale.h"
#include "export/TextConversion.h"
#include "export/Tqorexp.h"
#include "export/WindowTexts.h"

#include <QAction>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace qorwin {

void Tqorexp::Hi_ArbClick() {
    HelpBox->show();
}

void Tqorexp::Button2Click() {
    HelpBox->hide();
}

// Opens the find dialog beside the middle of the help text.
void Tqorexp::SuBtnClick() {
    const QPoint position(HalfRoundedToEven(RichEdit1->width()) + RichEdit1->x(), RichEdit1->y());
    platform_.ShowFindDialog(position, {[this] { Run(&Tqorexp::FindDialog1Find); },
                                        [this] { Run(&Tqorexp::ruecksetz); }});
}

// Searches from the end of the selection, or from the top when nothing is selected, and
// selects the match; after the last match the next search starts at the top again.
void Tqorexp::FindDialog1Find() {
    const Selection selection = HelpSelection();
    const int start = selection.length != 0 ? selection.start + selection.length : 0;
    const QString what = platform_.FindText();
    const int position = helpText_.Find(what, start, helpText_.Length() - start);
    if (position == -1) {
        platform_.ShowMessage(FromUtf8(texts::NotFound));
        SelectHelp({0, 0});
        return;
    }
    FocusControl(RichEdit1);
    SelectHelp({position, static_cast<int>(what.size())});
}

void Tqorexp::ruecksetz() {}

void Tqorexp::HiBtnEnglClick() {
    JumpToEnglish();
}

void Tqorexp::Autoengl() {
    if (English1->isChecked())
        JumpToEnglish();
}

void Tqorexp::Hi_abtClick() {
    platform_.ShowMessage(FromUtf8(texts::InfoBox));
}

// Puts the caret at the first "LOAD" of the help text: the heading that opens the English part.
void Tqorexp::JumpToEnglish() {
    const int position = helpText_.Find(QStringLiteral("LOAD"), 0, helpText_.Length());
    FocusControl(RichEdit1);
    SelectHelp({position, 0});
    // The English part fills the view, its heading at the top.
    RichEdit1->verticalScrollBar()->setValue(RichEdit1->textCursor().block().firstLineNumber());
}

Tqorexp::Selection Tqorexp::HelpSelection() const {
    const QTextCursor cursor = RichEdit1->textCursor();
    const int start = helpText_.FromDocument(cursor.selectionStart());
    return {start, helpText_.FromDocument(cursor.selectionEnd()) - start};
}

void Tqorexp::SelectHelp(Selection selection) {
    QTextCursor cursor = RichEdit1->textCursor();
    cursor.setPosition(helpText_.ToDocument(selection.start));
    cursor.setPosition(helpText_.ToDocument(selection.start + selection.length),
                       QTextCursor::KeepAnchor);
    RichEdit1->setTextCursor(cursor);
}

// Gives the focus to a control of the window, as a click would; a hidden control cannot take it.
void Tqorexp::FocusControl(QWidget *control) {
    if (!control->isVisibleTo(this))
        throw qor::CommandError(ToCp1252(FromUtf8(texts::CannotFocus)));
    activateWindow();
    control->setFocus();
    NoteFocus(control);
}

// Follows the window's focus from control to control. Entering the help panel from outside,
// and entering the help text from any other control, run Autoengl.
void Tqorexp::NoteFocus(QWidget *now) {
    if (now == lastFocus_)
        return;
    QWidget *before = lastFocus_;
    lastFocus_ = now;
    const auto inPanel = [this](const QWidget *control) {
        return control && (control == HelpBox || HelpBox->isAncestorOf(control));
    };
    if (inPanel(now) && !inPanel(before))
        Run(&Tqorexp::Autoengl);
    if (now == RichEdit1)
        Run(&Tqorexp::Autoengl);
}

} // namespace qorwin
