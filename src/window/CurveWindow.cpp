/*
 * Shows curves read from data in a chart, with a cursor readout and buttons for the whole view and
 * for saving an image. ShowData stores curves, names and texts, and draws them at once only if the
 * window is visible; otherwise showEvent draws them. SetLanguage updates the window texts and the
 * number locale, which both the chart labels and the readout use. Mouse signals from ChartMouse
 * zoom the chart, reset its view or update the readout, and Escape closes the window.
 */
#include "window/CurveWindow.h"

#include "window/ChartMouse.h"
#include "window/CurveChart.h"
#include "window/TextConversion.h"
#include "window/ViewImage.h"

#include "core/processing/CurveProcessing.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qorwin {
namespace {

// The window's starting size, set in the constructor.
constexpr QSize DesignSize(800, 520);
// The cursor position shows the frequency with about this many significant digits.
constexpr int FrequencyDigits = 3;
const QString PngSuffix = QStringLiteral("png");
const QString SvgSuffix = QStringLiteral("svg");

// Numbers as the window's language writes them: a decimal comma in German, a point in English;
// no group separators, which one language would read as the other's decimal mark.
QLocale NumbersOf(qor::Language language) {
    QLocale numbers = language == qor::Language::German
                          ? QLocale(QLocale::German, QLocale::Germany)
                          : QLocale(QLocale::English, QLocale::UnitedStates);
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return numbers;
}

constexpr int ReadoutDecimals = 1;
const QString ReadoutGap = QStringLiteral("  ");
constexpr double Kilo = 1000.0;
constexpr QChar Minus(0x2212);
constexpr QChar Degree(0x00B0);

// A number with the typographic minus sign.
QString Signed(const QLocale &numbers, double value, int decimals) {
    QString text = numbers.toString(value, 'f', decimals);
    if (text.startsWith(QLatin1Char('-')))
        text[0] = Minus;
    return text;
}

// About three significant digits, in kHz from 1 kHz on: "31.6 Hz", "1.13 kHz".
QString FrequencyText(const QLocale &numbers, double frequency) {
    // From 1000 Hz on the value is shown in kilohertz.
    const bool kilo = frequency >= Kilo;
    const double shown = kilo ? frequency / Kilo : frequency;
    // Decimals fill up to three significant digits. 1130 Hz becomes 1.13, log10 0.05 floors to 0,
    // giving 2 decimals: "1.13 kHz". 31.6 floors to 1, giving 1 decimal; 250 Hz gets none.
    const int decimals =
        std::max(0, FrequencyDigits - 1 - static_cast<int>(std::floor(std::log10(shown))));
    return numbers.toString(shown, 'f', decimals) +
           (kilo ? QStringLiteral(" kHz") : QStringLiteral(" Hz"));
}

QString PositionText(const QLocale &numbers, const ChartPosition &position, qor::ValueKind kind) {
    QString text =
        FrequencyText(numbers, position.frequency) + ReadoutGap +
        Signed(numbers, position.value, ReadoutDecimals) +
        (kind == qor::ValueKind::Level ? QStringLiteral(" dB") : QStringLiteral(" \u03A9"));
    // The phase is appended only when the chart has a phase axis.
    if (position.phase)
        text += ReadoutGap + Signed(numbers, *position.phase, ReadoutDecimals) + Degree;
    return text;
}

// The legend name of each curve: its marker and the name of its curve line.
QStringList NamesOf(const std::vector<qor::Curve> &curves, const qor::TextList &curveNames) {
    QStringList names;
    for (const qor::Curve &curve : curves) {
        QString name = FromCp1252(curve.marker);
        const std::optional<int> number = qor::CurveNumberOf(curve.marker);
        // The marker's curve number is 1-based into curveNames, so number 2 takes curveNames[1].
        // Numbers out of range leave the marker alone as the name.
        if (number && *number >= 1 && static_cast<std::size_t>(*number) <= curveNames.size()) {
            const QString own =
                FromCp1252(curveNames[static_cast<std::size_t>(*number - 1)]).trimmed();
            // Names that are blank after trimming add nothing, so no trailing space is left.
            if (!own.isEmpty())
                name += QLatin1Char(' ') + own;
        }
        names.append(name);
    }
    return names;
}

} // namespace

CurveWindow::CurveWindow(WindowPlatform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window), platform_(platform), chart_(new CurveChart),
      cursorLabel_(new QLabel), wholeViewButton_(new QPushButton), saveButton_(new QPushButton) {
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cursorLabel_, 1);
    buttons->addWidget(wholeViewButton_);
    buttons->addWidget(saveButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(chart_, 1);
    layout->addLayout(buttons);
    connect(wholeViewButton_, &QPushButton::clicked, this, &CurveWindow::ShowWholeView);
    connect(saveButton_, &QPushButton::clicked, this, &CurveWindow::SaveImageAs);
    auto *mouse = new ChartMouse(chart_);
    connect(mouse, &ChartMouse::ZoomRequested, chart_, &CurveChart::ZoomInto);
    connect(mouse, &ChartMouse::WholeViewRequested, this, &CurveWindow::ShowWholeView);
    connect(mouse, &ChartMouse::CursorMoved, this, &CurveWindow::ShowCursor);
    // Leaving the chart clears the readout rather than leaving a stale position.
    connect(mouse, &ChartMouse::CursorLeft, cursorLabel_, &QLabel::clear);
    auto *escape = new QShortcut(QKeySequence::Cancel, this);
    // The shortcut fires while focus is anywhere in the window or its child widgets.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    resize(DesignSize);
    // Applies the starting language's texts and number locale before the window is first shown.
    SetLanguage(language_);
}

CurveWindow::~CurveWindow() = default;

void CurveWindow::ShowData(const qor::TextList &dataList, const qor::TextList &curveNames,
                           qor::ValueKind kind, const QString &note, const QString &title) {
    curves_ = qor::CurvesFromData(dataList);
    curveNames_ = NamesOf(curves_, curveNames);
    kind_ = kind;
    note_ = note;
    title_ = title;
    // A hidden window draws nothing now; showEvent draws the stored data when the window appears.
    drawPending_ = !isVisible();
    if (!drawPending_)
        DrawCurves();
}

bool CurveWindow::SaveImage(const QString &path) {
    // The title shows only in the saved image and is cleared again, so the window's own chart
    // never shows it.
    chart_->SetTitle(title_);
    const bool saved = SaveViewImage(*chart_, path);
    chart_->SetTitle({});
    return saved;
}

void CurveWindow::SetLanguage(qor::Language language) {
    language_ = language;
    const qor::CurveViewTexts &texts = qor::ControlTextsFor(language).curves;
    setWindowTitle(FromUtf8(texts.windowTitle));
    wholeViewButton_->setText(FromUtf8(texts.wholeView));
    saveButton_->setText(FromUtf8(texts.saveImage));
    numbers_ = NumbersOf(language);
    // The chart's labels and the cursor readout share this locale.
    chart_->SetNumberLocale(numbers_);
    ShowTexts();
}

QString CurveWindow::CursorText() const {
    return cursorLabel_->text();
}

void CurveWindow::ShowWholeView() {
    chart_->ShowWholeView();
}

void CurveWindow::SaveImageAs() {
    const qor::CurveViewTexts &texts = qor::ControlTextsFor(language_).curves;
    const std::optional<QString> fileName = platform_.AskImageFileName(
        this, FromUtf8(texts.saveTitle),
        {{FromUtf8(texts.pngFiles), PngSuffix}, {FromUtf8(texts.svgFiles), SvgSuffix}});
    // A cancelled dialog gives no file name, and nothing is saved.
    if (!fileName)
        return;
    if (SaveImage(*fileName))
        emit ImageSaved(*fileName);
    else
        platform_.ShowWarning(this, windowTitle(),
                              FromUtf8(texts.imageNotSaved) + QLatin1Char('\n') + *fileName);
}

void CurveWindow::showEvent(QShowEvent *event) {
    // Cleared before drawing so only the first show after ShowData draws the curves.
    if (drawPending_) {
        drawPending_ = false;
        DrawCurves();
    }
    QWidget::showEvent(event);
}

void CurveWindow::keyPressEvent(QKeyEvent *event) {
    // Escape closes the window here as well as through the shortcut.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CurveWindow::ShowTexts() {
    const qor::CurveViewTexts &texts = qor::ControlTextsFor(language_).curves;
    // The value kind chooses the value axis title and the solid key text, so the texts must be set
    // again when the kind changes.
    const bool level = kind_ == qor::ValueKind::Level;
    chart_->SetAxisTitles(FromUtf8(texts.frequencyAxis),
                          FromUtf8(level ? texts.levelAxis : texts.impedanceAxis),
                          FromUtf8(texts.phaseAxis));
    chart_->SetKeyNames(FromUtf8(level ? texts.solidLevel : texts.solidImpedance),
                        FromUtf8(texts.dashedPhase));
}

void CurveWindow::DrawCurves() {
    // Texts come first because ShowData may have changed the kind.
    ShowTexts();
    chart_->SetCurves(curves_, curveNames_);
    chart_->SetNote(note_);
    // A readout from the old curves would no longer match the chart.
    cursorLabel_->clear();
}

void CurveWindow::ShowCursor(QPointF point) {
    const std::optional<ChartPosition> position = chart_->PositionAt(point);
    // Outside the plot area the position is empty and the readout is cleared.
    cursorLabel_->setText(position ? PositionText(numbers_, *position, kind_) : QString());
}

} // namespace qorwin
