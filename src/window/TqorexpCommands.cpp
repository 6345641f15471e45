// The commands that read and write files: open, the nine exports and the plot, and the curve
// window that shows what a read left. Each asks its dialog and leaves the work to the core.
#include "core/formats/ExportWriter.h"
#include "core/formats/RowBuilders.h"
#include "core/reading/SourceReader.h"
#include "hpgl/PlotWriter.h"
#include "window/CurveWindow.h"
#include "window/TextConversion.h"
#include "window/TextListModel.h"
#include "window/Tqorexp.h"
#include "window/WindowTexts.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>

namespace qorwin {
namespace {

FileFilter FilterOf(std::string_view description, std::string_view pattern) {
    return {FromUtf8(description), FromUtf8(pattern)};
}

} // namespace

void Tqorexp::QORDateiffnen1Click() {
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
void Tqorexp::OpenChosenFile(const QString &fileName) {
    const bool truncated = ReadChosenFile(fileName);
    RedrawHeaders();
    if (truncated)
        platform_.ShowMessage(FromUtf8(qor::ControlTextsFor(ActiveLanguage()).capacityMessage));
}

// Reads the chosen file into the store; true when the raw list's capacity cut the read short.
// Edit2 shows the last line number the read reached and the curve window the data list, also
// when an error ends the read.
bool Tqorexp::ReadChosenFile(const QString &fileName) {
    ClearHeaderSections();
    qor::ReadReport report;
    const auto showProgress = qScopeGuard([&] {
        if (report.lineIndex)
            Edit2->setText(QString::number(*report.lineIndex));
        ShowCurvesOfData();
    });
    const ListChange change{rawModel_, dataModel_, outputModel_};
    const std::string name = FileNameBytes(fileName);
    lastSource_ = {};
    lastSource_.AddSource(name);
    sourceName_ = QFileInfo(fileName).fileName();
    store_.OutputList.clear();
    qor::ReadSource(store_, name, report);
    store_.LastDataIndex = LastIndexOf(store_.DataList);
    return report.truncated;
}

// Shows the curve window beside the main window, with the curves of the data list. While it is
// open it follows every read and every change of the processing options.
void Tqorexp::Kurven1Click() {
    if (!curveWindow_) {
        curveWindow_ = new CurveWindow(platform_, this);
        curveWindow_->SetLanguage(ActiveLanguage());
    }
    if (!curveWindow_->isVisible())
        ShowCurves();
    curveWindow_->show();
    curveWindow_->raise();
    curveWindow_->activateWindow();
}

// After a read or a change of the processing options: an open curve window shows the new data;
// a closed one takes it when it is opened again.
void Tqorexp::ShowCurvesOfData() {
    if (curveWindow_ && curveWindow_->isVisible())
        ShowCurves();
}

// The rows first: a format that cannot take the data list's columns asks no file name.
void Tqorexp::RunExport(const qor::ExportFormat &format) {
    const qor::ProcessedData processed(
        store_.DataList, processing_,
        ProcessingContextFor(qor::ValueKindOfUnits(store_[qor::UnitsText], format.values)));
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
    lastSource_.RequireNoneKept(qor::ExportFileNames(plan, name));
    const ListChange change{outputModel_};
    std::vector<std::string> finished;
    qor::WriteExport(plan, name, finished, &store_.OutputList);
}

// The plot command: the data list as an HPGL plot file, its window from the hidden edits.
void Tqorexp::HPGLplt1Click() {
    const qor::ProcessedData processed(
        store_.DataList, processing_,
        ProcessingContextFor(qor::ValueKindOfUnits(store_[qor::UnitsText])));
    store_.LastDataIndex = LastIndexOf(processed.List());
    const std::optional<QString> fileName =
        platform_.AskSaveFileName(FilterOf(texts::PlotFilterDescription, texts::PlotFilterPattern),
                                  FromUtf8(texts::PlotDefaultExtension));
    if (!fileName)
        return;
    const hpgl::PlotSettings settings{ShownNumberSettings(),
                                      {ToCp1252(EditXMin->text()), ToCp1252(EditXmax->text()),
                                       ToCp1252(EditYMin->text()), ToCp1252(EditYMax->text())}};
    const std::string name = FileNameBytes(*fileName);
    lastSource_.RequireNoneKept({name});
    const ListChange change{outputModel_};
    hpgl::WritePlot(processed.List(), settings, name, store_.OutputList);
}

} // namespace qorwin
