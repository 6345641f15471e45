/*
 * Shows a read-only text of values in a fixed-width font, with a Close button and a copy button
 * that puts the whole text on the clipboard. The title, the text and both captions come from the
 * ValuesBox that is passed in.
 */
#include "window/ValuesDialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qorwin {
namespace {

// The text field shows this many characters of a line and this many lines before it scrolls.
constexpr int VisibleColumns = 48;
constexpr int VisibleLines = 16;

} // namespace

ValuesDialog::ValuesDialog(const ValuesBox &box, QWidget *parent)
    : QDialog(parent), text_(new QPlainTextEdit), copyButton_(new QPushButton) {
    setObjectName(QStringLiteral("ValuesDialog"));
    setWindowTitle(box.title);
    text_->setObjectName(QStringLiteral("values"));
    text_->setReadOnly(true);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setPlainText(box.text);
    const QFontMetrics metrics(text_->font());
    // The minimum size is 48 zeros wide and 16 line spacings high in the fixed font: at 8 pixels a
    // character and 15 a line, that is 384 by 240.
    text_->setMinimumSize(metrics.horizontalAdvance(QString(VisibleColumns, u'0')),
                          metrics.lineSpacing() * VisibleLines);
    copyButton_->setObjectName(QStringLiteral("copy"));
    copyButton_->setText(box.copyCaption);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(box.closeCaption);
    // With ActionRole the copy button leaves the dialog open, and only the Close button's rejected
    // signal closes it.
    buttons->addButton(copyButton_, QDialogButtonBox::ActionRole);
    connect(copyButton_, &QPushButton::clicked, this, &ValuesDialog::CopyText);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Given the dialog as parent, the layout is installed on it, and the text field and buttons
    // become the dialog's children.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
}

void ValuesDialog::CopyText() {
    QGuiApplication::clipboard()->setText(text_->toPlainText());
}

} // namespace qorwin
