// The window's commands: open, the exports and the plot, the curve window and the processing
// options, the two languages and the help panel. Each asks its dialog through the platform and
// leaves the work to the core, handing it the values the window shows.
#include "window/WindowCommands.h"

#include "core/Cp1252.h"
#include "core/Errors.h"
#include "core/formats/ExportWriter.h"
#include "core/formats/RowBuilders.h"
#include "core/processing/NearFarMerge.h"
#include "core/processing/ThieleSmall.h"
#include "core/processing/ThieleSmallTable.h"
#include "core/reading/CurveData.h"
#include "core/reading/SourceReader.h"
#include "hpgl/PlotWriter.h"
#include "view/ProcessingSummary.h"
#include "window/CurveWindow.h"
#include "window/HeaderBar.h"
#include "window/HelpPanel.h"
#include "window/ReleaseCheckBox.h"
#include "window/ScreenPlacement.h"
#include "window/StatusLine.h"
#include "window/TextConversion.h"
#include "window/TextListModel.h"
#include "window/WindowTexts.h"

#include "version/ProgramVersion.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QStatusBar>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace qorwin {

namespace {

FileFilter FilterOf(std::string_view description, std::string_view pattern) {
    return {FromUtf8(description), FromUtf8(pattern)};
}

// The name of the curve line of a marker's curve; empty when there is none.
std::string NameOfCurveIn(const qor::TextList &curveNames, const std::string &marker) {
    const std::optional<int> number = qor::CurveNumberOf(marker);
    if (!number || *number < 1 || static_cast<std::size_t>(*number) > curveNames.size())
        return {};
    return curveNames[static_cast<std::size_t>(*number - 1)];
}

// The curves of a data list with a number, each as its marker and the name of its curve line.
QList<CurveChoice> CurveChoicesOf(const qor::TextList &data, const qor::TextList &curveNames) {
    QList<CurveChoice> choices;
    for (const std::string &entry : data) {
        const std::optional<int> number = qor::CurveNumberOf(entry);
        if (!number)
            continue;
        const QString name = FromCp1252(NameOfCurveIn(curveNames, entry)).trimmed();
        choices.append(
            {*number, name.isEmpty() ? FromCp1252(entry) : FromCp1252(entry) + u' ' + name});
    }
    return choices;
}

// The points of the curve of that number; none when the data holds no such curve.
std::vector<qor::CurvePoint> PointsOfCurve(const qor::TextList &data, int number) {
    for (qor::Curve &curve : qor::CurvesFromData(data))
        if (qor::CurveNumberOf(curve.marker) == number)
            return std::move(curve.points);
    return {};
}

} // namespace

WindowCommands::WindowCommands(QWidget &window, WindowPlatform &platform, const MainWindowUi &ui,
                               SessionStore &store, ListModels models, Runner run)
    : window_(window), platform_(platform), ui_(ui), store_(store), rawModel_(models.raw),
      dataModel_(models.data), outputModel_(models.output), run_(std::move(run)) {}

void WindowCommands::Open() {
    const std::optional<QString> fileName =
        platform_.AskOpenFileName(FilterOf(texts::OpenFilterDescription, texts::OpenFilterPattern));
    if (fileName) {
        OpenChosenFile(*fileName);
        return;
    }
    store_.LastDataIndex = LastIndexOf(store_.DataList);
    RedrawHeaders();
}

// The open command's steps after the dialog: the read, the redraw of the header display and the
// message when the read was cut short.
void WindowCommands::OpenChosenFile(const QString &fileName) {
    ShowStatus({});
    const bool heldData = !store_.DataList.empty();
    const qor::ReadReport report = ReadChosenFile(fileName);
    RedrawHeaders();
    ShowStatus([=, empty = store_.DataList.empty()](qor::Language language) {
        return ReadText(fileName, report, empty, heldData, language);
    });
    if (report.truncated)
        platform_.ShowMessage(FromUtf8(qor::ControlTextsFor(ActiveLanguage()).capacityMessage));
}

// Reads the chosen file into the store and tells how the read went. Edit2 shows the last line
// number the read reached, the curve window the data list and the title the file's name, also when
// an error ends the read.
qor::ReadReport WindowCommands::ReadChosenFile(const QString &fileName) {
    ClearHeaderSections();
    qor::ReadReport report;
    const auto showProgress = qScopeGuard([&] {
        if (report.lineIndex)
            ui_.lineNumberEdit->setText(QString::number(*report.lineIndex));
        ShowCurvesOfData();
        window_.setWindowTitle(QFileInfo(fileName).fileName() + FromUtf8(texts::TitleSeparator) +
                               FromUtf8(texts::WindowCaption));
    });
    const ListChange change{rawModel_, dataModel_, outputModel_};
    const std::string name = FileNameBytes(fileName);
    lastSource_ = {};
    lastSource_.AddSource(name);
    sourceName_ = QFileInfo(fileName).fileName();
    store_.OutputList.clear();
    qor::ReadSource(store_, name, report);
    store_.LastDataIndex = LastIndexOf(store_.DataList);
    return report;
}

// Shows the curve window over the main window and wholly on its screen, with the curves of the
// data list. While it is open it follows every read and every change of the processing options.
void WindowCommands::ShowCurveWindow() {
    if (!curveWindow_) {
        curveWindow_ = new CurveWindow(platform_, &window_);
        curveWindow_->SetLanguage(ActiveLanguage());
        PlaceOnScreenOf(*curveWindow_, window_);
        QObject::connect(
            curveWindow_, &CurveWindow::ImageSaved, curveWindow_, [this](const QString &fileName) {
                ShowStatus([names = std::vector{FileNameBytes(fileName)}](qor::Language language) {
                    return WrittenText(names, language);
                });
            });
    }
    if (!curveWindow_->isVisible())
        ShowCurves();
    curveWindow_->show();
    curveWindow_->raise();
    curveWindow_->activateWindow();
}

// After a read or a change of the processing options: an open curve window shows the new data;
// a closed one takes it when it is opened again.
void WindowCommands::ShowCurvesOfData() {
    if (curveWindow_ && curveWindow_->isVisible())
        ShowCurves();
}

// The rows first: a format that cannot take the data list's columns asks no file name.
void WindowCommands::Export(const qor::ExportFormat &format) {
    ExportData(format, store_.DataList,
               qor::ValueKindOfUnits(store_[qor::UnitsText], format.values), lastSource_);
}

void WindowCommands::ExportData(const qor::ExportFormat &format, const qor::TextList &data,
                                qor::ValueKind kind, const qor::KeptFiles &kept) {
    const qor::ProcessedData processed(data, processing_, ProcessingContextFor(kind));
    qor::BuildOutcome outcome;
    {
        const ListChange change{outputModel_};
        outcome =
            qor::BuildRows(processed.List(), format, ShownNumberSettings(), store_.OutputList);
    }
    if (outcome == qor::BuildOutcome::TooManyColumns) {
        platform_.ShowMessage(FromCp1252(store_.TooManyColumnsMessage));
        return;
    }
    const std::optional<QString> fileName =
        platform_.AskSaveFileName(FilterOf(format.filterDescription, format.filterPattern),
                                  FromUtf8(format.defaultExtension));
    if (!fileName)
        return;
    const std::string name = FileNameBytes(*fileName);
    const qor::ExportPlan plan =
        qor::PlanOfRows(format, store_.Split, store_.OutputList, processed.List());
    kept.RequireNoneKept(qor::ExportFileNames(plan, name));
    const ListChange change{outputModel_};
    std::vector<std::string> finished;
    qor::WriteExport(plan, name, finished, &store_.OutputList);
    ShowWritten(finished);
}

// The plot command: the data list as an HPGL plot file, its window from the hidden edits.
void WindowCommands::Plot() {
    const qor::ProcessedData processed(
        store_.DataList, processing_,
        ProcessingContextFor(qor::ValueKindOfUnits(store_[qor::UnitsText])));
    store_.LastDataIndex = LastIndexOf(processed.List());
    const std::optional<QString> fileName =
        platform_.AskSaveFileName(FilterOf(texts::PlotFilterDescription, texts::PlotFilterPattern),
                                  FromUtf8(texts::PlotDefaultExtension));
    if (!fileName)
        return;
    const hpgl::PlotSettings settings{
        ShownNumberSettings(),
        {ToCp1252(ui_.plotXMinEdit->text()), ToCp1252(ui_.plotXMaxEdit->text()),
         ToCp1252(ui_.plotYMinEdit->text()), ToCp1252(ui_.plotYMaxEdit->text())}};
    const std::string name = FileNameBytes(*fileName);
    lastSource_.RequireNoneKept({name});
    const ListChange change{outputModel_};
    hpgl::WritePlot(processed.List(), settings, name, store_.OutputList);
    ShowWritten({name});
}

void WindowCommands::ShowWritten(const std::vector<std::string> &fileNames) {
    const std::size_t leftOut =
        qor::PointsLeftOffTheLogAxis(store_.DataList, processing_, store_.SystemDecimalSeparator);
    ShowStatus([this, fileNames, leftOut](qor::Language language) {
        const QString warnings =
            WarningsText(sourceName_, LeftOutWarnings(leftOut, language), language);
        return warnings.isEmpty()
                   ? WrittenText(fileNames, language)
                   : WrittenText(fileNames, language) + QStringLiteral(" \u00b7 ") + warnings;
    });
}

void WindowCommands::ShowStatus(std::function<QString(qor::Language)> text) {
    status_ = std::move(text);
    if (status_)
        ui_.statusBar->showMessage(status_(ActiveLanguage()));
    else
        ui_.statusBar->clearMessage();
}

// Asks for the options; what the user confirms holds for the session and shows in the curve view
// at once.
void WindowCommands::ChooseProcessing() {
    const std::optional<qor::ProcessingOptions> chosen =
        platform_.AskProcessing({processing_, CurveChoices(), ActiveLanguage()});
    if (!chosen)
        return;
    processing_ = *chosen;
    ShowCurvesOfData();
}

void WindowCommands::MergeNearFar() {
    const qor::Language language = ActiveLanguage();
    const qor::CrossoverTexts &texts = qor::ControlTextsFor(language).crossover;
    if (qor::ValueKindOfUnits(store_[qor::UnitsText]) != qor::ValueKind::Level) {
        platform_.ShowMessage(FromUtf8(texts.mergeNeedsLevels));
        return;
    }
    const std::optional<QString> farName =
        platform_.AskOpenFileName(FilterOf(texts::OpenFilterDescription, texts::OpenFilterPattern));
    if (!farName)
        return;
    qor::SourceContents farSource;
    qor::ReadReport report;
    const std::string farPath = FileNameBytes(*farName);
    qor::ReadSource(farSource, farPath, report);
    if (qor::ValueKindOfUnits(farSource[qor::UnitsText]) != qor::ValueKind::Level) {
        platform_.ShowMessage(FromUtf8(texts.mergeNeedsLevels));
        return;
    }
    QStringList formats;
    for (const qor::ExportFormat &format : qor::ExportFormats)
        formats << FromUtf8(format.caption).remove(u'&');
    const std::optional<MergeAnswer> answer = platform_.AskMerge(
        {CurveChoices(), CurveChoicesOf(farSource.DataList, farSource.CurveNames), formats,
         language});
    if (!answer)
        return;
    const qor::MergedCurve merged =
        qor::MergeNearFar(PointsOfCurve(store_.DataList, answer->nearCurve),
                          PointsOfCurve(farSource.DataList, answer->farCurve),
                          {answer->crossover, answer->baffleWidth}, language);
    qor::KeptFiles kept = lastSource_;
    kept.AddSource(farPath);
    ExportData(qor::ExportFormats[static_cast<std::size_t>(answer->format)],
               qor::MergedDataList(merged), qor::ValueKind::Level, kept);
}

void WindowCommands::ShowThieleSmall() {
    const qor::Language language = ActiveLanguage();
    const qor::CrossoverTexts &texts = qor::ControlTextsFor(language).crossover;
    const qor::ValueKind kind = qor::ValueKindOfUnits(store_[qor::UnitsText]);
    if (kind != qor::ValueKind::Impedance) {
        platform_.ShowMessage(FromUtf8(texts.noImpedanceCurves));
        return;
    }
    const qor::ProcessedData processed(store_.DataList, processing_, ProcessingContextFor(kind));
    QStringList parts;
    if (processing_.smoothing)
        parts << FromUtf8(texts.smoothedWarning) + u'\n';
    for (const qor::Curve &curve : qor::CurvesFromData(processed.List())) {
        const std::optional<int> number = qor::CurveNumberOf(curve.marker);
        if (!number)
            continue;
        QString part = FromUtf8(texts.curveHeading) + QString::number(*number) + u": "_s +
                       FromCp1252(NameOfCurve(curve.marker)).trimmed() + u'\n';
        try {
            part += FromUtf8(qor::ThieleSmallLines(
                qor::ThieleSmallOf(curve.points, std::nullopt, language), texts.estimated));
        } catch (const qor::ProcessingError &error) {
            part += u"  "_s + FromCp1252(error.message()) + u'\n';
        }
        parts << part;
    }
    platform_.ShowValues({FromUtf8(texts.thieleSmallTitle), parts.join(u'\n'), FromUtf8(texts.copy),
                          FromUtf8(texts.close)});
}

qor::ProcessingContext WindowCommands::ProcessingContextFor(qor::ValueKind kind) const {
    return {kind, store_.SystemDecimalSeparator, ActiveLanguage()};
}

// The number settings of the exports and the plot: the system's decimal separator and the
// decimal comma option as the window shows them now.
qor::NumberSettings WindowCommands::ShownNumberSettings() const {
    return {store_.SystemDecimalSeparator, store_.DecimalComma};
}

std::string WindowCommands::NameOfCurve(const std::string &marker) const {
    return NameOfCurveIn(store_.CurveNames, marker);
}

QList<CurveChoice> WindowCommands::CurveChoices() const {
    return CurveChoicesOf(store_.DataList, store_.CurveNames);
}

// The curve window shows the data list as the options make it, with the options next to its
// legend. Data that the options cannot take is shown as read, with the reason below the options.
void WindowCommands::ShowCurves() {
    const QString note = FromUtf8(qor::ProcessingSummary(processing_, ActiveLanguage()));
    const qor::ValueKind kind = qor::ValueKindOfUnits(store_[qor::UnitsText]);
    try {
        const qor::ProcessedData processed(store_.DataList, processing_,
                                           ProcessingContextFor(kind));
        curveWindow_->ShowData(processed.List(), store_.CurveNames, kind, note, sourceName_);
    } catch (const qor::CommandError &error) {
        curveWindow_->ShowData(store_.DataList, store_.CurveNames, kind,
                               note + u'\n' +
                                   FromCp1252(qor::ErrorBoxText(error.MessageIn(ActiveLanguage()))),
                               sourceName_);
    }
}

qor::Language WindowCommands::ActiveLanguage() const {
    return ui_.englishAction->isChecked() ? qor::Language::English : qor::Language::German;
}

void WindowCommands::ApplyLanguage(qor::Language language) {
    const qor::ControlTexts &texts = qor::ControlTextsFor(language);
    ui_.englishAction->setChecked(language == qor::Language::English);
    ui_.germanAction->setChecked(language == qor::Language::German);
    ui_.fileMenu->setTitle(FromUtf8(texts.datei));
    ui_.openAction->setText(FromUtf8(texts.openQorFile));
    ui_.exportMenu->setTitle(FromUtf8(texts.exportData));
    ui_.showCurvesAction->setText(FromUtf8(texts.curves.showCurves));
    ui_.quitAction->setText(FromUtf8(texts.closeProgram));
    ui_.editMenu->setTitle(FromUtf8(texts.edit));
    ui_.splitAction->setText(FromUtf8(texts.splitData));
    ui_.processingAction->setText(FromUtf8(texts.processing.menuItem));
    ui_.mergeAction->setText(FromUtf8(texts.crossover.mergeMenuItem));
    ui_.thieleSmallAction->setText(FromUtf8(texts.crossover.thieleSmallMenuItem));
    ui_.helpMenu->setTitle(FromUtf8(texts.help));
    ui_.helpAction->setText(FromUtf8(texts.workingWith));

    std::size_t slot = 0;
    for (HeaderBar *bar : {ui_.topHeaderBar, ui_.middleHeaderBar, ui_.bottomHeaderBar})
        for (int section = 0; section < bar->count(); ++section, ++slot)
            bar->SetSectionText(section, FromUtf8(texts.headerLabels[slot]) +
                                             FromCp1252(store_[qor::HeaderTextOrder[slot]]));

    ui_.rawListLabel->setText(FromUtf8(texts.originalFile));
    ui_.dataListLabel->setText(FromUtf8(texts.data));
    ui_.outputListLabel->setText(FromUtf8(texts.outputFile));
    ui_.dataLinesLabel->setText(FromUtf8(texts.dataLines));
    ui_.splitBox->setText(FromUtf8(texts.splitData));
    ui_.decimalMarkLabel->setText(FromUtf8(texts.decimalMark));
    ui_.pointBox->setText(FromUtf8(texts.point));
    store_.QuitQuestion = qor::Utf8ToCp1252(texts.quitQuestion);
    store_.TooManyColumnsMessage = qor::Utf8ToCp1252(qor::MessagesFor(language).tooManyColumns);
    ui_.helpPanel->ApplyLanguage(texts);
    if (status_)
        ui_.statusBar->showMessage(status_(language));
    if (curveWindow_ && curveWindow_->Language() != language) {
        curveWindow_->SetLanguage(language);
        if (processing_.AnyOn())
            ShowCurvesOfData(); // the note in the new language
    }
}

// Shows the header slots behind the labels of the active language.
void WindowCommands::RedrawHeaders() {
    if (ui_.germanAction->isChecked())
        ApplyLanguage(qor::Language::German);
    if (ui_.englishAction->isChecked())
        ApplyLanguage(qor::Language::English);
}

void WindowCommands::ClearHeaderSections() {
    for (HeaderBar *bar : {ui_.topHeaderBar, ui_.middleHeaderBar, ui_.bottomHeaderBar})
        for (int section = 0; section < bar->count(); ++section)
            bar->SetSectionText(section, QString());
}

void WindowCommands::ShowHelp() {
    ui_.helpPanel->show();
}

void WindowCommands::CloseHelp() {
    ui_.helpPanel->hide();
}

void WindowCommands::OpenFind() {
    ui_.helpPanel->OpenFindDialog(
        {[this] { run_([this] { FindNext(); }); }, [this] { run_([this] { FindClosed(); }); }});
}

void WindowCommands::FindNext() {
    ui_.helpPanel->FindNext();
}

// Nothing is reset when the find dialog closes: the next search goes on from the cursor.
void WindowCommands::FindClosed() {}

void WindowCommands::JumpToEnglishHelp() {
    ui_.helpPanel->JumpToEnglish();
}

void WindowCommands::FollowLanguageInHelp() {
    if (ui_.englishAction->isChecked())
        ui_.helpPanel->JumpToEnglish();
}

void WindowCommands::ShowInfo() {
    const QString lineBreak = QStringLiteral("\n\r");
    platform_.ShowMessage(FromUtf8(texts::InfoBox) + lineBreak + lineBreak +
                          FromUtf8(texts::InfoVersion) + FromUtf8(qor::ProgramVersion) + lineBreak +
                          FromUtf8(texts::InfoLicence));
}

} // namespace qorwin
