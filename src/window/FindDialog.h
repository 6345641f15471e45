#pragma once
// The modeless find dialog: a search text, "find next", the direction, whole words, case, and a
// close button.
#include "window/FindOptions.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace qorwin {

class FindDialog : public QDialog {
    Q_OBJECT
  public:
    explicit FindDialog(QWidget *parent);
    QString FindText() const;
    FindOptions Options() const;

  signals:
    void FindNext();

  private:
    QLineEdit *findText_;
    QRadioButton *up_;
    QCheckBox *wholeWord_;
    QCheckBox *matchCase_;
};

} // namespace qorwin
