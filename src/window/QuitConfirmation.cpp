/*
 * A modal yes/no question whose exec result is a QuitAnswer passed through done. Yes and No come
 * from the buttons, Escape gives No, and reject gives Cancel. Ask sizes the box, centres it on the
 * primary screen and then runs exec.
 */
#include "window/QuitConfirmation.h"

#include "window/TextConversion.h"
#include "window/WindowTexts.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace qorwin {

QuitConfirmation::QuitConfirmation(const QString &question, QWidget *parent) : QDialog(parent) {
    setWindowTitle(FromUtf8(texts::ConfirmCaption));
    auto *icon = new QLabel(this);
    // The icon size comes from the style's message box metric, so it matches the size of the
    // standard message box icons.
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()
                        ->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this)
                        .pixmap(iconSize, iconSize));
    auto *yes = new QPushButton(FromUtf8(texts::Yes), this);
    auto *no = new QPushButton(FromUtf8(texts::No), this);
    // Being the default button, Yes is what Enter presses.
    yes->setDefault(true);
    connect(yes, &QPushButton::clicked, this, [this] { done(static_cast<int>(QuitAnswer::Yes)); });
    connect(no, &QPushButton::clicked, this, [this] { done(static_cast<int>(QuitAnswer::No)); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    buttons->addStretch();
    auto *grid = new QGridLayout(this);
    // The box takes the size of its contents and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(icon, 0, 0, Qt::AlignTop);
    grid->addWidget(new QLabel(question, this), 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
}

QuitAnswer QuitConfirmation::Ask() {
    adjustSize();
    // The primary screen is used even when the main window lies on another screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // rect() is local, so this puts the box's centre on the screen's centre: for example, a
    // 300x120 box has its centre at (149,59), so a screen centred at (960,540) places it at
    // (811,481).
    move(screen.center() - rect().center());
    return static_cast<QuitAnswer>(exec());
}

void QuitConfirmation::keyPressEvent(QKeyEvent *event) {
    // Escape is taken here, before QDialog's own handling, which would call reject and so answer
    // Cancel.
    if (event->matches(QKeySequence::Cancel)) {
        done(static_cast<int>(QuitAnswer::No));
        return;
    }
    QDialog::keyPressEvent(event);
}

// Reached by the title bar's close box and Alt+F4.
void QuitConfirmation::reject() {
    done(static_cast<int>(QuitAnswer::Cancel));
}

} // namespace qorwin
