#pragma once
// The quit confirmation: a question with the buttons "&Ja" (default) and "&Nein". Escape answers
// No; closing the box by its title bar answers Cancel.
#include "window/WindowPlatform.h"

#include <QDialog>

namespace qorwin {

class QuitConfirmation : public QDialog {
  public:
    QuitConfirmation(const QString &question, QWidget *parent);
    QuitAnswer Ask();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;
};

} // namespace qorwin
