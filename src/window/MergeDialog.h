#pragma once
// The merge dialog: the curve of each file (a choice only where a file holds more than one),
// the crossover frequency, the baffle width (empty: no baffle step) and the export format. OK
// is enabled while the crossover is a number above 0 and the width is empty or one.
#include "window/WindowPlatform.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qorwin {

class MergeDialog : public QDialog {
    Q_OBJECT

  public:
    explicit MergeDialog(const MergeRequest &request, QWidget *parent = nullptr);

    // What the controls set, taken while OK is enabled.
    MergeAnswer Answer() const;

  private:
    void CheckInput();

    QComboBox *nearBox_;
    QComboBox *farBox_;
    QLineEdit *crossoverEdit_;
    QLineEdit *widthEdit_;
    QComboBox *formatBox_;
    QPushButton *okButton_;
};

} // namespace qorwin
