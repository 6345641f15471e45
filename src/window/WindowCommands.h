#pragma once
// The window's commands: open, the nine exports and the plot, the curve window and the
// processing options, the two languages and the help panel. The window's handlers call them;
// each asks its dialogs through the WindowPlatform and leaves the work to the core.
#include "core/LanguageTexts.h"
#include "core/files/KeptFiles.h"
#include "core/formats/ExportFormats.h"
#include "core/numbers/FormatNumber.h"
#include "core/processing/CurveProcessing.h"
#include "core/processing/ProcessingOptions.h"
#include "core/reading/SourceReader.h"
#include "window/MainWindowUi.h"
#include "window/SessionStore.h"
#include "window/WindowPlatform.h"

#include <QList>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace qorwin {

class CurveWindow;
class TextListModel;

// The models of the three list boxes over the store's lists.
struct ListModels {
    TextListModel *raw;
    TextListModel *data;
    TextListModel *output;
};

class WindowCommands {
  public:
    // Runs a command so that any failure it throws is shown in the window's error report.
    using Runner = std::function<void(const std::function<void()> &)>;

    WindowCommands(QWidget &window, WindowPlatform &platform, const MainWindowUi &ui,
                   SessionStore &store, ListModels models, Runner run);

    const qor::ProcessingOptions &Processing() const { return processing_; }
    qor::Language ActiveLanguage() const;

    // The open dialog, then the read of the chosen file.
    void Open();
    // The read of a chosen file, the redraw of the header display and the message when the read
    // was cut short.
    void OpenChosenFile(const QString &fileName);
    // An export command: the format's rows, then the save dialog and the files.
    void Export(const qor::ExportFormat &format);
    // The plot command: the data list as an HPGL plot file, its window from the hidden edits.
    void Plot();
    void ShowCurveWindow();
    void ChooseProcessing();
    // Writes every language-dependent text of the window.
    void ApplyLanguage(qor::Language language);
    void ShowHelp();
    void CloseHelp();
    void OpenFind();
    void FindNext();
    void FindClosed();
    void JumpToEnglishHelp();
    void FollowLanguageInHelp();
    void ShowInfo();

  private:
    void RedrawHeaders();
    void ClearHeaderSections();
    qor::ReadReport ReadChosenFile(const QString &fileName);
    // Shows the text in the status line, in the window's language now and after every change
    // of it; an empty function clears the line.
    void ShowStatus(std::function<QString(qor::Language)> text);
    // What the export or plot wrote, with the processing's warnings.
    void ShowWritten(const std::vector<std::string> &fileNames);
    void ShowCurvesOfData();
    void ShowCurves();
    QList<CurveChoice> CurveChoices() const;
    std::string NameOfCurve(const std::string &marker) const;
    qor::ProcessingContext ProcessingContextFor(qor::ValueKind kind) const;
    qor::NumberSettings ShownNumberSettings() const;

    QWidget &window_;
    WindowPlatform &platform_;
    const MainWindowUi &ui_;
    SessionStore &store_;
    TextListModel *rawModel_;
    TextListModel *dataModel_;
    TextListModel *outputModel_;
    Runner run_;
    qor::KeptFiles lastSource_;          // the file read last, which no export or plot writes over
    QString sourceName_;                 // its name without the folder, the title of a curve image
    CurveWindow *curveWindow_ = nullptr; // made when the curves are first shown
    qor::ProcessingOptions processing_;  // set by the processing dialog, off at start
    std::function<QString(qor::Language)> status_; // the status line's text, in a language
};

} // namespace qorwin
