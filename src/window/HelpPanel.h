#pragma once
// The help panel (HelpBox): the help text in a read-only editor, with the buttons that open the
// find dialog, jump to the English part and close the panel. It maps the editor's selection to
// positions of the help text, searches the text, and follows the window's focus to report when
// the focus enters the panel.
#include "view/ControlTexts.h"
#include "window/HelpText.h"
#include "window/WindowPlatform.h"

#include <QFont>
#include <QGroupBox>

#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace qorwin {

struct WindowDesign;

class HelpPanel : public QGroupBox {
    Q_OBJECT
  public:
    // Builds the panel's controls from the design; asks the find dialog and shows its messages
    // through the platform.
    HelpPanel(WindowPlatform &platform, QWidget *parent);

    const HelpText &Text() const { return text_; }
    void ApplyLanguage(const qor::ControlTexts &texts);

    // Opens the find dialog beside the middle of the help text; the dialog reports through the
    // events.
    void OpenFindDialog(FindEvents events);
    // Searches for the find dialog's text by its options: down from the end of the selection, or
    // from the top when nothing is selected; up from the start of the selection, or from the
    // bottom. Selects the match; when there is none, says so and puts the caret at the top.
    void FindNext();
    // Puts the caret at the first "LOAD" of the help text: the heading that opens the English
    // part, shown at the top of the editor.
    void JumpToEnglish();

  protected:
    void showEvent(QShowEvent *event) override;

  signals:
    // The window's focus entered the panel from a control outside it, or the help text from any
    // other control.
    void FocusEntered();

  private:
    friend struct WindowDesign; // its rows name the controls' members

    // The help text's selection, in positions of the help text.
    struct Selection {
        int start;
        int length;
    };
    Selection CurrentSelection() const;
    void Select(Selection selection);
    void ApplyLook(const QFont &windowFont);
    void FocusControl(QWidget *control);
    void NoteFocus(QWidget *now);

    WindowPlatform &platform_;
    HelpText text_;
    // The window font the panel's look is made from when it first shows; none once it has.
    std::optional<QFont> lookPending_;
    QWidget *lastFocus_ = nullptr; // the window's control that had the focus last

    // Controls under their design names.
    QPlainTextEdit *RichEdit1 = nullptr;
    QPushButton *SuBtn = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *HiBtnEngl = nullptr;
};

} // namespace qorwin
