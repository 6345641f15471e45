#pragma once
// The modeless find dialog: a search text, "find next", the usual options (shown; the search
// of the help panel ignores them) and a close button.
#include <QDialog>

class QLineEdit;

namespace qorwin {

class FindDialog : public QDialog {
    Q_OBJECT
  public:
    explicit FindDialog(QWidget *parent);
    QString FindText() const;

  signals:
    void FindNext();

  private:
    QLineEdit *findText_;
};

} // namespace qorwin
