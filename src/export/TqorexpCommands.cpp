// The commands that read and write files: open, the nine exports and the plot. Each asks its
// dialog and leaves the work to the core.
#include "core/ExportCommand.h"
#include "core/SourceReader.h"
#include "export/TextConversion.h"
#include "export/TextListModel.h"
#include "export/Tqorexp.h"
#include "export/WindowTexts.h"
#include "hpgl/PlotCommand.h"

#include <QLineEdit>
#include <QScopeGuard>

#include <cstdint>

namespace qorwin {
namespace {

FileFilter FilterOf(std::string_view description, std::string_view pattern) {
    return {FromUtf8(description), FromUtf8(pattern)};
}

} // namespace

void Tqorexp::QORDateiffnen1Click() {
    const std::optional<QString> fileName =
        platform_.AskOpenFileName(FilterOf(texts::OpenFilterDescription, texts::OpenFilterPattern));
    bool truncated = false;
    if (fileName)
        truncated = ReadChosenFile(*fileName);
    else
        store_.LastDataIndex = static_cast<std::int32_t>(store_.DataList.size()) - 1;
    RedrawHeaders();
    if (truncated)
        platform_.ShowMessage(FromUtf8(qor::TextsFor(ActiveLanguage()).capacityMessage));
}

// Reads the chosen file into the store; true when the raw list's capacity cut the read short.
// Edit2 shows the last line number the read reached, also when an error ends it.
bool Tqorexp::ReadChosenFile(const QString &fileName) {
    ClearHeaderSections();
    qor::ReadReport report;
    const auto showLineIndex = qScopeGuard([&] {
        if (report.lineIndex)
            Edit2->setText(QString::number(*report.lineIndex));
    });
    const ListChange change{rawModel_, dataModel_, outputModel_};
    qor::ReadSource(store_, FileNameBytes(fileName), report);
    return report.truncated;
}

void Tqorexp::LAUDfrd1Click() {
    RunExport("LAUDfrd1");
}
void Tqorexp::LAUDzma1Click() {
    RunExport("LAUDzma1");
}
void Tqorexp::MLSSAfmp1Click() {
    RunExport("MLSSAfmp1");
}
void Tqorexp::MLSSAfm1Click() {
    RunExport("MLSSAfm1");
}
void Tqorexp::IMPfrd1Click() {
    RunExport("IMPfrd1");
}
void Tqorexp::IMPzma1Click() {
    RunExport("IMPzma1");
}
void Tqorexp::IMPzfr1Click() {
    RunExport("IMPzfr1");
}
void Tqorexp::ClioSPLtxt1Click() {
    RunExport("ClioSPLtxt1");
}
void Tqorexp::ClioIMPtxt1Click() {
    RunExport("ClioIMPtxt1");
}

// An export command: the format's rows first, then the save dialog and the files.
void Tqorexp::RunExport(std::string_view menuItem) {
    const qor::ExportFormat *format = qor::FindFormatByMenuItem(menuItem);
    Q_ASSERT(format);
    qor::BuildOutcome outcome;
    {
        const ListChange change{outputModel_};
        outcome = qor::BuildRows(store_, *format);
    }
    if (outcome == qor::BuildOutcome::Stop) {
        platform_.ShowMessage(FromCp1252(store_[qor::TooManyColumnsMessage]));
        return;
    }
    const std::optional<QString> fileName =
        platform_.AskSaveFileName(FilterOf(format->filterDescription, format->filterPattern),
                                  FromUtf8(format->defaultExtension));
    if (!fileName)
        return;
    const ListChange change{outputModel_};
    qor::WriteExport(store_, *format, FileNameBytes(*fileName));
}

// The plot command: the data list as an HPGL plot file, its window from the hidden edits.
void Tqorexp::HPGLplt1Click() {
    hpgl::BeginPlot(store_);
    const std::optional<QString> fileName =
        platform_.AskSaveFileName(FilterOf(texts::PlotFilterDescription, texts::PlotFilterPattern),
                                  FromUtf8(texts::PlotDefaultExtension));
    if (!fileName)
        return;
    const hpgl::PlotWindowTexts window{ToCp1252(EditXMin->text()), ToCp1252(EditXmax->text()),
                                       ToCp1252(EditYMin->text()), ToCp1252(EditYMax->text())};
    const ListChange change{outputModel_};
    hpgl::WritePlot(store_, FileNameBytes(*fileName), window);
}

} // namespace qorwin
