/*
 * Builds a modal form from a MergeRequest and hands back what it sets as a MergeAnswer. The two
 * curve boxes list the request's curve labels and keep each curve's number as item data. Every
 * edit of the crossover or width field reruns CheckInput, which colours the fields and decides
 * whether OK can be pressed. Answer then reads the chosen curve numbers, the crossover, the width
 * if one was typed, and the index of the chosen format.
 */
#include "window/MergeDialog.h"

#include "core/Errors.h"
#include "core/numbers/FormatNumber.h"
#include "view/ControlTexts.h"
#include "window/TextConversion.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qorwin {
namespace {

// Applied to a field whose text is no valid number; an empty style sheet clears the mark again.
const QString InvalidFieldStyle = QStringLiteral("QLineEdit { background: #ffd6d6; }");

// The number of a field with a point or a comma as its mark; nullopt for anything else.
std::optional<double> NumberOf(const QLineEdit &edit) {
    // Leading and trailing spaces are cut first, and a CommandError thrown by the parse gives
    // nullopt just as a failed parse does.
    try {
        return qor::ValueOfText(edit.text().trimmed().toStdString(), '.');
    } catch (const qor::CommandError &) {
        return std::nullopt;
    }
}

void FillCurves(QComboBox &box, const QList<CurveChoice> &curves) {
    for (const CurveChoice &curve : curves)
        box.addItem(curve.label, curve.number);
}

// The data is the curve number that FillCurves stored; an empty box has no current data, which
// converts to 0.
int ChosenNumber(const QComboBox &box) {
    return box.currentData().toInt();
}

} // namespace

// Both curve boxes are parented to the dialog at once because one may be hidden rather than added
// to the form, and it must still belong to the dialog; the other widgets are reparented when the
// layout is set on the dialog.
MergeDialog::MergeDialog(const MergeRequest &request, QWidget *parent)
    : QDialog(parent), nearBox_(new QComboBox(this)), farBox_(new QComboBox(this)),
      crossoverEdit_(new QLineEdit), widthEdit_(new QLineEdit), formatBox_(new QComboBox),
      okButton_(nullptr) {
    const qor::ControlTexts &all = qor::ControlTextsFor(request.language);
    const qor::CrossoverTexts &texts = all.crossover;
    setObjectName(QStringLiteral("MergeDialog"));
    setWindowTitle(FromUtf8(texts.mergeTitle));
    nearBox_->setObjectName(QStringLiteral("nearCurve"));
    farBox_->setObjectName(QStringLiteral("farCurve"));
    crossoverEdit_->setObjectName(QStringLiteral("crossover"));
    widthEdit_->setObjectName(QStringLiteral("baffleWidth"));
    formatBox_->setObjectName(QStringLiteral("format"));
    FillCurves(*nearBox_, request.nearCurves);
    FillCurves(*farBox_, request.farCurves);
    formatBox_->addItems(request.formats);

    auto *form = new QFormLayout;
    // A box with one curve is hidden, not dropped: its only entry stays current, so Answer still
    // reports that curve's number.
    if (request.nearCurves.size() > 1)
        form->addRow(FromUtf8(texts.nearCurve), nearBox_);
    else
        nearBox_->hide();
    if (request.farCurves.size() > 1)
        form->addRow(FromUtf8(texts.farCurve), farBox_);
    else
        farBox_->hide();
    form->addRow(FromUtf8(texts.crossover), crossoverEdit_);
    form->addRow(FromUtf8(texts.baffleWidth), widthEdit_);
    form->addRow(FromUtf8(texts.format), formatBox_);

    // okButton_ must be set here, before the CheckInput call at the end, which enables or disables
    // it.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    okButton_ = buttons->button(QDialogButtonBox::Ok);
    okButton_->setText(FromUtf8(all.processing.ok));
    buttons->button(QDialogButtonBox::Cancel)->setText(FromUtf8(all.processing.cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QLineEdit *edit : {crossoverEdit_, widthEdit_})
        connect(edit, &QLineEdit::textChanged, this, &MergeDialog::CheckInput);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The first check runs on the empty fields, so the dialog opens with OK disabled and no field
    // marked.
    CheckInput();
}

MergeAnswer MergeDialog::Answer() const {
    std::optional<double> width;
    // Only typed text is parsed; an empty field leaves the width as nullopt, which means no baffle
    // step.
    if (!widthEdit_->text().trimmed().isEmpty())
        width = NumberOf(*widthEdit_);
    // The fallback of 0.0 is reached only for a crossover that is no number; while OK is enabled
    // it is above 0.
    return {ChosenNumber(*nearBox_), ChosenNumber(*farBox_),
            NumberOf(*crossoverEdit_).value_or(0.0), width, formatBox_->currentIndex()};
}

// Marks a field that holds no number above 0 and enables OK when both can be taken.
void MergeDialog::CheckInput() {
    const std::optional<double> crossover = NumberOf(*crossoverEdit_);
    const bool crossoverValid = crossover && *crossover > 0.0;
    const std::optional<double> width = NumberOf(*widthEdit_);
    // An empty width is allowed, but "0" or "-5" is not: for example "0" parses to 0, which fails
    // the test above 0.
    const bool widthValid = widthEdit_->text().trimmed().isEmpty() || (width && *width > 0.0);
    // An empty crossover is not marked, because nothing has been typed yet, but it still keeps OK
    // disabled.
    crossoverEdit_->setStyleSheet(
        crossoverValid || crossoverEdit_->text().isEmpty() ? QString() : InvalidFieldStyle);
    widthEdit_->setStyleSheet(widthValid ? QString() : InvalidFieldStyle);
    // Both curve boxes must hold at least one curve, otherwise Answer would report curve number 0.
    okButton_->setEnabled(crossoverValid && widthValid && nearBox_->count() > 0 &&
                          farBox_->count() > 0);
}

} // namespace qorwin
