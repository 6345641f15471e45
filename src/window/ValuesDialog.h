#pragma once
// A box of values as text, which a button copies to the clipboard.
#include "window/WindowPlatform.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace qorwin {

class ValuesDialog : public QDialog {
    Q_OBJECT

  public:
    explicit ValuesDialog(const ValuesBox &box, QWidget *parent = nullptr);

  public slots:
    // Puts the whole text on the clipboard.
    void CopyText();

  private:
    QPlainTextEdit *text_;
    QPushButton *copyButton_;
};

} // namespace qorwin
