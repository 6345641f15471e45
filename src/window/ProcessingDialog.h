#pragma once
// The processing dialog: the processing options of the window, in the window's language. The
// curves read are check boxes; an empty number field switches its option off; OK is enabled
// while every field holds a number or nothing, a range does not fall and a curve is chosen.
#include "core/processing/ProcessingOptions.h"
#include "window/WindowPlatform.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace qorwin {

class ProcessingDialog : public QDialog {
    Q_OBJECT

  public:
    explicit ProcessingDialog(const ProcessingRequest &request, QWidget *parent = nullptr);

    // The options as the controls set them, taken while OK is enabled. All curves checked is
    // no curve choice; a field that holds no number counts as empty.
    qor::ProcessingOptions Options() const;

  public slots:
    // Switches every option off: all curves checked, the fields empty, no polarity change,
    // smoothing and resampling off.
    void SwitchAllOff();

  private:
    void BuildControls(const ProcessingRequest &request);
    void ShowOptions(const qor::ProcessingOptions &options);
    void CheckInput();

    qor::Language language_;
    QListWidget *curveList_;
    QLineEdit *fromEdit_;
    QLineEdit *toEdit_;
    QLineEdit *offsetEdit_;
    QCheckBox *invertBox_;
    QCheckBox *minimumPhaseBox_;
    QComboBox *smoothingBox_;
    QSpinBox *pointsBox_;
    QPushButton *allOffButton_;
    QPushButton *okButton_;
};

} // namespace qorwin
