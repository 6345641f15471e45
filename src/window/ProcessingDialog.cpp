/*
 * Edits a ProcessingOptions value through a modal form. The constructor builds the controls from
 * the request, fills them from the request's options through ShowOptions, then connects the fields
 * and the curve list to CheckInput. SwitchAllOff reuses ShowOptions with default options, and
 * Options reads the controls back into a ProcessingOptions. The encodings are shared by these
 * methods: each list item holds its curve number as data, smoothing index 0 means off and index i
 * means SmoothingFractions[i-1], and a points value of 0 means off.
 */
#include "window/ProcessingDialog.h"

#include "core/Errors.h"
#include "core/numbers/FormatNumber.h"
#include "core/numbers/ShortestText.h"
#include "view/ControlTexts.h"
#include "window/TextConversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace qorwin {
namespace {

// The curve list shows this many curves at most before it scrolls.
constexpr int VisibleCurves = 6;
// Applied to a field whose text is no number; an empty style sheet clears the mark again.
const QString InvalidFieldStyle = QStringLiteral("QLineEdit { background: #ffd6d6; }");

// What a number field holds: nothing, a number, or text that is no number.
struct FieldValue {
    // Defaults to valid with no value, so an empty field, returned as {}, reads as switched off
    // and not as an error.
    bool valid = true;
    std::optional<double> value;
};

// For example, "" gives {true, nullopt}, a parsed number gives {true, value}, and text that throws
// or fails to parse gives {false, nullopt}.
FieldValue ReadField(const QLineEdit &edit) {
    const QString text = edit.text().trimmed();
    if (text.isEmpty())
        return {};
    try {
        if (const std::optional<double> value = qor::ValueOfText(text.toStdString(), '.'))
            return {true, value};
    } catch (const qor::CommandError &) {
    }
    return {false, std::nullopt};
}

// A number as the field shows it: its shortest text, with a comma in German.
QString FieldText(std::optional<double> value, qor::Language language) {
    // An option that is switched off shows as an empty field.
    if (!value)
        return {};
    std::string text;
    qor::AppendShortestText(text, *value);
    // Every point in the text becomes a comma, so a value shown as "2.5" elsewhere reads "2,5".
    if (language == qor::Language::German)
        std::ranges::replace(text, '.', ',');
    return QString::fromStdString(text);
}

} // namespace

// The order matters. BuildControls creates the items and sets okButton_, ShowOptions needs those
// items, and the signals are connected only afterwards, so filling the fields fires no checks. The
// single CheckInput call at the end then sets the starting state.
ProcessingDialog::ProcessingDialog(const ProcessingRequest &request, QWidget *parent)
    : QDialog(parent), language_(request.language), curveList_(new QListWidget),
      fromEdit_(new QLineEdit), toEdit_(new QLineEdit), offsetEdit_(new QLineEdit),
      invertBox_(new QCheckBox), minimumPhaseBox_(new QCheckBox), smoothingBox_(new QComboBox),
      pointsBox_(new QSpinBox), allOffButton_(new QPushButton), okButton_(nullptr) {
    setObjectName(QStringLiteral("ProcessingDialog"));
    BuildControls(request);
    ShowOptions(request.options);
    for (QLineEdit *edit : {fromEdit_, toEdit_, offsetEdit_})
        connect(edit, &QLineEdit::textChanged, this, &ProcessingDialog::CheckInput);
    // itemChanged also fires when a check mark changes, so checking or clearing a curve reruns the
    // check.
    connect(curveList_, &QListWidget::itemChanged, this, &ProcessingDialog::CheckInput);
    connect(allOffButton_, &QPushButton::clicked, this, &ProcessingDialog::SwitchAllOff);
    CheckInput();
}

void ProcessingDialog::BuildControls(const ProcessingRequest &request) {
    const qor::ProcessingTexts &texts = qor::ControlTextsFor(language_).processing;
    setWindowTitle(FromUtf8(texts.dialogTitle));
    curveList_->setObjectName(QStringLiteral("curves"));
    for (const CurveChoice &curve : request.curves) {
        auto *item = new QListWidgetItem(curve.label, curveList_);
        item->setData(Qt::UserRole, curve.number);
        // Without ItemIsSelectable, a row can only be checked or unchecked, never selected.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    }
    if (!request.curves.isEmpty()) {
        // The height of the first row is used for every row: for example, 10 curves give a list 6
        // rows high that scrolls, while 3 curves give exactly 3 rows.
        const int rows = std::min(static_cast<int>(request.curves.size()), VisibleCurves);
        curveList_->setFixedHeight(curveList_->sizeHintForRow(0) * rows +
                                   2 * curveList_->frameWidth());
    }
    fromEdit_->setObjectName(QStringLiteral("from"));
    toEdit_->setObjectName(QStringLiteral("to"));
    offsetEdit_->setObjectName(QStringLiteral("offset"));
    invertBox_->setObjectName(QStringLiteral("invert"));
    invertBox_->setText(FromUtf8(texts.invert));
    minimumPhaseBox_->setObjectName(QStringLiteral("minimumPhase"));
    minimumPhaseBox_->setText(FromUtf8(texts.minimumPhase));
    smoothingBox_->setObjectName(QStringLiteral("smoothing"));
    smoothingBox_->addItem(FromUtf8(texts.off));
    // The entries after "off" follow SmoothingFractions in order, which is what the index
    // arithmetic in ShowOptions and Options relies on.
    for (const int fraction : qor::SmoothingFractions)
        smoothingBox_->addItem(QStringLiteral("1/%1 ").arg(fraction) + FromUtf8(texts.octave));
    pointsBox_->setObjectName(QStringLiteral("pointsPerOctave"));
    // The minimum value of 0 shows the "off" text in place of a number.
    pointsBox_->setRange(0, qor::MaxPointsPerOctave);
    pointsBox_->setSpecialValueText(FromUtf8(texts.off));
    allOffButton_->setObjectName(QStringLiteral("allOff"));
    allOffButton_->setText(FromUtf8(texts.allOff));

    auto *range = new QHBoxLayout;
    range->addWidget(fromEdit_);
    range->addWidget(new QLabel(FromUtf8(texts.rangeTo)));
    range->addWidget(toEdit_);
    range->addWidget(new QLabel(QStringLiteral("Hz")));
    auto *form = new QFormLayout;
    if (!request.curves.isEmpty())
        form->addRow(FromUtf8(texts.curves), curveList_);
    else
        curveList_->hide();
    form->addRow(FromUtf8(texts.range), range);
    form->addRow(FromUtf8(texts.offset), offsetEdit_);
    form->addRow(QString(), invertBox_);
    form->addRow(FromUtf8(texts.smoothing), smoothingBox_);
    form->addRow(QString(), minimumPhaseBox_);
    form->addRow(FromUtf8(texts.pointsPerOctave), pointsBox_);
    // The row label made from text is a QLabel; making the from field its buddy sends the label's
    // access key to that field.
    qobject_cast<QLabel *>(form->labelForField(range))->setBuddy(fromEdit_);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    okButton_ = buttons->button(QDialogButtonBox::Ok);
    okButton_->setText(FromUtf8(texts.ok));
    buttons->button(QDialogButtonBox::Cancel)->setText(FromUtf8(texts.cancel));
    // A ResetRole button triggers neither accepted nor rejected; its click reaches only
    // SwitchAllOff.
    buttons->addButton(allOffButton_, QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void ProcessingDialog::ShowOptions(const qor::ProcessingOptions &options) {
    for (int row = 0; row < curveList_->count(); ++row) {
        QListWidgetItem *item = curveList_->item(row);
        // An empty curve list means every curve is checked. binary_search needs options.curves
        // sorted, which Options ensures by sorting.
        const bool chosen =
            options.curves.empty() ||
            std::ranges::binary_search(options.curves, item->data(Qt::UserRole).toInt());
        item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    }
    fromEdit_->setText(FieldText(options.from, language_));
    toEdit_->setText(FieldText(options.to, language_));
    offsetEdit_->setText(FieldText(options.offset, language_));
    invertBox_->setChecked(options.invert);
    // A missing smoothing value is looked up as 0. A value found at position p selects entry p+1,
    // and any value not in SmoothingFractions selects entry 0, which is off.
    const auto fraction = std::ranges::find(qor::SmoothingFractions, options.smoothing.value_or(0));
    smoothingBox_->setCurrentIndex(
        fraction == qor::SmoothingFractions.end()
            ? 0
            : static_cast<int>(fraction - qor::SmoothingFractions.begin()) + 1);
    minimumPhaseBox_->setChecked(options.minimumPhase);
    // A missing points value sets 0, which the spin box shows as its "off" text.
    pointsBox_->setValue(options.pointsPerOctave.value_or(0));
}

void ProcessingDialog::SwitchAllOff() {
    // Default options check every curve and empty every field. The resulting textChanged and
    // itemChanged signals rerun CheckInput.
    ShowOptions({});
}

qor::ProcessingOptions ProcessingDialog::Options() const {
    qor::ProcessingOptions options;
    std::vector<int> checked;
    for (int row = 0; row < curveList_->count(); ++row)
        if (curveList_->item(row)->checkState() == Qt::Checked)
            checked.push_back(curveList_->item(row)->data(Qt::UserRole).toInt());
    // Checking all curves leaves options.curves empty, so no curve is chosen. For example, 3 of 4
    // checked gives those 3 numbers, sorted so that ShowOptions can search them.
    if (static_cast<int>(checked.size()) < curveList_->count()) {
        std::ranges::sort(checked);
        options.curves = std::move(checked);
    }
    // A field that holds text which is no number reads as nullopt, the same as an empty field.
    options.from = ReadField(*fromEdit_).value;
    options.to = ReadField(*toEdit_).value;
    options.offset = ReadField(*offsetEdit_).value;
    options.invert = invertBox_->isChecked();
    // Index 0 is off and leaves smoothing empty; index i takes fraction i-1.
    if (const int index = smoothingBox_->currentIndex(); index > 0)
        options.smoothing = qor::SmoothingFractions[static_cast<std::size_t>(index - 1)];
    options.minimumPhase = minimumPhaseBox_->isChecked();
    // The value 0 is the spin box's "off", so it leaves pointsPerOctave empty.
    if (pointsBox_->value() > 0)
        options.pointsPerOctave = pointsBox_->value();
    return options;
}

// Marks every field that holds no number and enables OK when the options can be taken.
void ProcessingDialog::CheckInput() {
    bool valid = true;
    for (QLineEdit *edit : {fromEdit_, toEdit_, offsetEdit_}) {
        const bool fieldValid = ReadField(*edit).valid;
        edit->setStyleSheet(fieldValid ? QString() : InvalidFieldStyle);
        valid = valid && fieldValid;
    }
    const std::optional<double> from = ReadField(*fromEdit_).value;
    const std::optional<double> to = ReadField(*toEdit_).value;
    // A range rises when either end is empty or from does not exceed to: for example, 1000 to 200
    // disables OK, while 200 to 200 is allowed.
    const bool rising = !from || !to || *from <= *to;
    // A request with no curves hides the list, and the curve condition then passes on its own.
    bool anyCurve = curveList_->count() == 0;
    for (int row = 0; row < curveList_->count(); ++row)
        anyCurve = anyCurve || curveList_->item(row)->checkState() == Qt::Checked;
    okButton_->setEnabled(valid && rising && anyCurve);
}

} // namespace qorwin
