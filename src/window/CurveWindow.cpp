#include "window/CurveWindow.h"

#include "window/CurveChart.h"
#include "window/CurvePlotView.h"
#include "window/TextConversion.h"
#include "window/ViewImage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qorwin {
namespace {

constexpr QSize DesignSize(800, 520);
// The cursor position shows the frequency with about this many significant digits.
constexpr int FrequencyDigits = 3;
constexpr int ValueDecimals = 2;
constexpr int PhaseDecimals = 1;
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

QString FrequencyText(const QLocale &numbers, double frequency) {
    const int decimals =
        std::max(0, FrequencyDigits - 1 - static_cast<int>(std::floor(std::log10(frequency))));
    return numbers.toString(frequency, 'f', decimals) + QStringLiteral(" Hz");
}

QString PositionText(const QLocale &numbers, const ChartPosition &position) {
    QString text = FrequencyText(numbers, position.frequency) + QStringLiteral("   ") +
                   numbers.toString(position.value, 'f', ValueDecimals);
    if (position.phase)
        text += QStringLiteral("   ") + numbers.toString(*position.phase, 'f', PhaseDecimals) +
                QChar(0x00B0);
    return text;
}

} // namespace

CurveWindow::CurveWindow(WindowPlatform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window), platform_(platform), chart_(new CurveChart),
      view_(new CurvePlotView(chart_)), cursorLabel_(new QLabel), wholeViewButton_(new QPushButton),
      saveButton_(new QPushButton) {
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cursorLabel_, 1);
    buttons->addWidget(wholeViewButton_);
    buttons->addWidget(saveButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);
    connect(wholeViewButton_, &QPushButton::clicked, this, &CurveWindow::ShowWholeView);
    connect(saveButton_, &QPushButton::clicked, this, &CurveWindow::SaveImageAs);
    connect(view_, &CurvePlotView::WholeViewRequested, this, &CurveWindow::ShowWholeView);
    connect(view_, &CurvePlotView::CursorMoved, this, &CurveWindow::ShowCursor);
    connect(view_, &CurvePlotView::CursorLeft, cursorLabel_, &QLabel::clear);
    resize(DesignSize);
    SetLanguage(language_);
}

CurveWindow::~CurveWindow() = default;

void CurveWindow::ShowData(const qor::TextList &dataList, const std::string &curveName,
                           const QString &note) {
    curves_ = qor::CurvesFromData(dataList);
    curveName_ = FromCp1252(curveName).trimmed();
    note_ = note;
    drawPending_ = !isVisible();
    if (!drawPending_)
        DrawCurves();
}

bool CurveWindow::SaveImage(const QString &path) {
    return SaveViewImage(*view_, path);
}

void CurveWindow::SetLanguage(qor::Language language) {
    language_ = language;
    const qor::CurveViewTexts &texts = qor::ControlTextsFor(language).curves;
    setWindowTitle(FromUtf8(texts.windowTitle));
    wholeViewButton_->setText(FromUtf8(texts.wholeView));
    saveButton_->setText(FromUtf8(texts.saveImage));
    chart_->SetAxisTitles(FromUtf8(texts.frequencyAxis), FromUtf8(texts.valueAxis),
                          FromUtf8(texts.phaseAxis));
    numbers_ = NumbersOf(language);
    chart_->setLocale(numbers_);
}

QString CurveWindow::CursorText() const {
    return cursorLabel_->text();
}

void CurveWindow::ShowWholeView() {
    chart_->zoomReset();
}

void CurveWindow::SaveImageAs() {
    const qor::CurveViewTexts &texts = qor::ControlTextsFor(language_).curves;
    const std::optional<QString> fileName = platform_.AskImageFileName(
        this, FromUtf8(texts.saveTitle),
        {{FromUtf8(texts.pngFiles), PngSuffix}, {FromUtf8(texts.svgFiles), SvgSuffix}});
    if (fileName && !SaveImage(*fileName))
        platform_.ShowWarning(this, windowTitle(),
                              FromUtf8(texts.imageNotSaved) + QLatin1Char('\n') + *fileName);
}

void CurveWindow::showEvent(QShowEvent *event) {
    if (drawPending_) {
        drawPending_ = false;
        DrawCurves();
    }
    QWidget::showEvent(event);
}

void CurveWindow::DrawCurves() {
    chart_->SetCurves(curves_, curveName_);
    chart_->SetNote(note_);
    cursorLabel_->clear();
}

void CurveWindow::ShowCursor(QPointF point) {
    const std::optional<ChartPosition> position = chart_->PositionAt(point);
    cursorLabel_->setText(position ? PositionText(numbers_, *position) : QString());
}

} // namespace qorwin
