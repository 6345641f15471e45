#include "window/HelpPanel.h"

#include "core/Errors.h"
#include "window/ControlFactory.h"
#include "window/DesignScale.h"
#include "window/TextConversion.h"
#include "window/WindowDesign.h"
#include "window/WindowTexts.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>

namespace qorwin {

HelpPanel::HelpPanel(WindowPlatform &platform, QWidget *parent)
    : QGroupBox(parent), platform_(platform) {
    ControlFactory factory(font(), platform);
    for (const auto &row : WindowDesign::HelpPanelControls())
        factory.Make(row, *this, this);
    // The text is laid out at the window font, which is loaded already; the panel's own fonts
    // are loaded and the text laid out at them only when the panel is first shown.
    RichEdit1->setPlainText(text_.Lines().join(u'\n'));
    lookPending_ = font();
    // Esc closes the panel as its close button does, wherever the focus is in the window; a
    // hidden panel's shortcut does not fire.
    auto *escape = new QShortcut(QKeySequence::Cancel, this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] { Button2->click(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == window())
            NoteFocus(now);
    });
}

void HelpPanel::showEvent(QShowEvent *event) {
    if (lookPending_) {
        ApplyLook(*lookPending_);
        lookPending_.reset();
    }
    QGroupBox::showEvent(event);
}

// The panel in the application-workspace colour with a white caption; the buttons share the
// caption's font, the help text is teal in a serif face.
void HelpPanel::ApplyLook(const QFont &windowFont) {
    QPalette panel = palette();
    panel.setColor(QPalette::Window, panel.color(QPalette::Dark));
    panel.setColor(QPalette::WindowText, Qt::white);
    setPalette(panel);
    setAutoFillBackground(true);
    setFont(DesignScale::FontOfHeight(windowFont, design::HelpCaptionFontHeight));

    QFont serif = DesignScale::FontOfHeight(windowFont, design::HelpTextFontHeight);
    serif.setFamily(QStringLiteral("Serif"));
    serif.setStyleHint(QFont::Serif);
    RichEdit1->setFont(serif);
    QPalette text = RichEdit1->palette();
    text.setColor(QPalette::Text, QColor(0, 128, 128));
    RichEdit1->setPalette(text);
}

void HelpPanel::ApplyLanguage(const qor::ControlTexts &texts) {
    setTitle(FromUtf8(texts.helpBox));
    SuBtn->setText(FromUtf8(texts.find));
    Button2->setText(FromUtf8(texts.closeHelp));
}

void HelpPanel::OpenFindDialog(FindEvents events) {
    const QPoint position(HalfRoundedToEven(RichEdit1->width()) + RichEdit1->x(), RichEdit1->y());
    platform_.ShowFindDialog(position, std::move(events));
}

// Down, the search goes on after the selection, or from the start when nothing is selected; up,
// before the selection, or from the end.
void HelpPanel::FindNext() {
    const Selection selection = CurrentSelection();
    const FindOptions options = platform_.FindOptionsChosen();
    const bool selected = selection.length != 0;
    const int from = options.up ? (selected ? selection.start : text_.Length())
                                : (selected ? selection.start + selection.length : 0);
    const QString what = platform_.FindText();
    const int position = text_.Find(what, from, options);
    if (position == -1) {
        platform_.ShowMessage(FromUtf8(texts::NotFound));
        Select({0, 0});
        return;
    }
    FocusControl(RichEdit1);
    Select({position, static_cast<int>(what.size())});
}

void HelpPanel::JumpToEnglish() {
    const int position = text_.Find(QStringLiteral("LOAD"), 0, text_.Length());
    FocusControl(RichEdit1);
    Select({position, 0});
    RichEdit1->verticalScrollBar()->setValue(RichEdit1->textCursor().block().firstLineNumber());
}

HelpPanel::Selection HelpPanel::CurrentSelection() const {
    const QTextCursor cursor = RichEdit1->textCursor();
    const int start = text_.FromDocument(cursor.selectionStart());
    return {start, text_.FromDocument(cursor.selectionEnd()) - start};
}

void HelpPanel::Select(Selection selection) {
    QTextCursor cursor = RichEdit1->textCursor();
    cursor.setPosition(text_.ToDocument(selection.start));
    cursor.setPosition(text_.ToDocument(selection.start + selection.length),
                       QTextCursor::KeepAnchor);
    RichEdit1->setTextCursor(cursor);
}

// Gives the focus to a control of the window, as a click would; a hidden control cannot take it.
void HelpPanel::FocusControl(QWidget *control) {
    if (!control->isVisibleTo(window()))
        throw qor::CommandError(ToCp1252(FromUtf8(texts::CannotFocus)));
    window()->activateWindow();
    control->setFocus();
    NoteFocus(control);
}

// Follows the window's focus from control to control. Entering the panel from outside, and
// entering the help text from any other control, are reported, each on its own.
void HelpPanel::NoteFocus(QWidget *now) {
    if (now == lastFocus_)
        return;
    QWidget *before = lastFocus_;
    lastFocus_ = now;
    const auto inPanel = [this](const QWidget *control) {
        return control && (control == this || isAncestorOf(control));
    };
    if (inPanel(now) && !inPanel(before))
        emit FocusEntered();
    if (now == RichEdit1)
        emit FocusEntered();
}

} // namespace qorwin
