/*
 * Lays out the find dialog's controls in a grid: the search text, Find Next, Cancel, the direction
 * group and the whole-word and case boxes. The dialog does no searching itself. A click on Find
 * Next only emits FindNext, and the receiver reads FindText and Options back from the dialog.
 * Every caption is a fixed UTF-8 text converted with FromUtf8.
 */
#include "window/FindDialog.h"

#include "window/TextConversion.h"
#include "window/WindowTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qorwin {

FindDialog::FindDialog(QWidget *parent)
    : QDialog(parent), findText_(new QLineEdit(this)),
      wholeWord_(new QCheckBox(FromUtf8(texts::WholeWord), this)),
      matchCase_(new QCheckBox(FromUtf8(texts::MatchCase), this)) {
    setObjectName(QStringLiteral("FindDialog1"));
    setWindowTitle(FromUtf8(texts::FindCaption));

    auto *label = new QLabel(FromUtf8(texts::FindWhat), this);
    label->setBuddy(findText_);
    auto *next = new QPushButton(FromUtf8(texts::FindNext), this);
    // As the default button, Find Next is pressed by Enter in the text field. It starts disabled
    // because the search text starts empty.
    next->setDefault(true);
    next->setEnabled(false);
    auto *cancel = new QPushButton(FromUtf8(texts::FindCancel), this);

    auto *direction = new QGroupBox(FromUtf8(texts::Direction), this);
    // Only up_ is kept as a member. Both radio buttons share the group box as parent and exclude
    // each other, so an unchecked up_ means down.
    up_ = new QRadioButton(FromUtf8(texts::Up), direction);
    auto *down = new QRadioButton(FromUtf8(texts::Down), direction);
    down->setChecked(true);
    auto *directions = new QHBoxLayout(direction);
    directions->addWidget(up_);
    directions->addWidget(down);

    auto *grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(findText_, 0, 1, 1, 2);
    grid->addWidget(next, 0, 3);
    grid->addWidget(wholeWord_, 1, 0, 1, 2);
    // The direction group spans rows 1 and 2 of column 2, beside both check boxes.
    grid->addWidget(direction, 1, 2, 2, 1);
    grid->addWidget(cancel, 1, 3);
    grid->addWidget(matchCase_, 2, 0, 1, 2);

    // With next as the context object, the connection ends when the button is destroyed.
    connect(findText_, &QLineEdit::textChanged, next,
            [next](const QString &text) { next->setEnabled(!text.isEmpty()); });
    connect(next, &QPushButton::clicked, this, &FindDialog::FindNext);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString FindDialog::FindText() const {
    return findText_->text();
}

FindOptions FindDialog::Options() const {
    // The values are listed in the order of FindOptions' fields: up, wholeWord, matchCase.
    return {up_->isChecked(), wholeWord_->isChecked(), matchCase_->isChecked()};
}

} // namespace qorwin
