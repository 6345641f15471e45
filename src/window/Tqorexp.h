#pragma once
// The main window: the session store, the three list boxes, the header bars, the options, the
// menu with every command, the two languages and the help panel. Every handler asks its dialogs
// through the WindowPlatform and leaves the work to the core.
#include "core/LanguageTexts.h"
#include "core/files/KeptFiles.h"
#include "core/formats/ExportFormats.h"
#include "core/numbers/FormatNumber.h"
#include "core/processing/CurveProcessing.h"
#include "core/processing/ProcessingOptions.h"
#include "window/SessionStore.h"
#include "window/WindowDesign.h"
#include "window/WindowPlatform.h"

#include <QMainWindow>

#include <functional>
#include <span>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;

namespace qorwin {

class CurveWindow;
class HeaderBar;
class HelpPanel;
class HelpText;
class ReleaseCheckBox;
class TextListModel;

class Tqorexp : public QMainWindow {
    Q_OBJECT
  public:
    explicit Tqorexp(WindowPlatform &platform, QWidget *parent = nullptr);

    const SessionStore &Store() const { return store_; }
    const HelpText &Help() const;
    const qor::ProcessingOptions &Processing() const { return processing_; }

    // Opens the first of the files as if it had been chosen in the open dialog; with several, a
    // message says that one is read at a time. For files dropped on the window and named on the
    // command line.
    void OpenFiles(const QStringList &fileNames);

    // Handlers, under the names of their controls and events. Errors they throw reach the
    // error report when they run from their events.
    void FormCreate();
    void rcl(bool &canClose);
    void Programmbeenden1Click();
    void cb1wahr();
    void cb2wahr();
    void dtnkClick();
    void CheckBox3MouseUp();
    void Deutsch1Click();
    void English1Click();
    void QORDateiffnen1Click();
    void HPGLplt1Click();
    void Kurven1Click();
    void Aufbereitung1Click();
    void Hi_ArbClick();
    void Button2Click();
    void SuBtnClick();
    void FindDialog1Find();
    void ruecksetz();
    void HiBtnEnglClick();
    void Autoengl();
    void Hi_abtClick();

  protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

  private:
    friend struct WindowDesign; // its rows name the controls' members
    using Handler = design::Handler;

    // Layout (TqorexpLayout.cpp).
    void BuildControls();
    void BuildMenu();
    void AddMenuItem(const design::MenuItem &item, QAction *action);
    void ConnectHandlers();
    template <typename Owner>
    void ConnectControls(std::span<const design::Control<Owner>> rows, Owner &owner);

    // Runs a handler or command; any failure it throws (a CommandError, memory that ran out)
    // ends it and is shown in the error report.
    void Run(Handler handler);
    void Run(const std::function<void()> &command);

    void ApplyLanguage(qor::Language language);
    qor::Language ActiveLanguage() const;
    void RedrawHeaders();
    void ClearHeaderSections();
    void OpenChosenFile(const QString &fileName);
    void AcceptFileDrops();
    bool ReadChosenFile(const QString &fileName);
    void ShowCurvesOfData();
    void ShowCurves();
    QList<CurveChoice> CurveChoices() const;
    std::string NameOfCurve(const std::string &marker) const;
    qor::ProcessingContext ProcessingContextFor(qor::ValueKind kind) const;
    qor::NumberSettings ShownNumberSettings() const;
    // An export command: the format's rows, then the save dialog and the files.
    void RunExport(const qor::ExportFormat &format);
    void FlipSplitOption();
    void MirrorSystemDecimalSeparator();
    void SetOuterSize(QSize outer);

    WindowPlatform &platform_;
    SessionStore store_;
    qor::KeptFiles lastSource_; // the file read last, which no export or plot writes over
    QString sourceName_;        // its name without the folder, the title of a curve image
    TextListModel *rawModel_ = nullptr;
    TextListModel *dataModel_ = nullptr;
    TextListModel *outputModel_ = nullptr;
    CurveWindow *curveWindow_ = nullptr; // made when the curves are first shown
    qor::ProcessingOptions processing_;  // set by the processing dialog, off at start

    // Controls under their design names.
    QListView *ListBox1 = nullptr;
    QListView *ListBox2 = nullptr;
    QListView *ListBox3 = nullptr;
    HeaderBar *HC1 = nullptr;
    HeaderBar *HC2 = nullptr;
    HeaderBar *HC3 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *EditXMin = nullptr;
    QLineEdit *EditXmax = nullptr;
    QLineEdit *EditYMin = nullptr;
    QLineEdit *EditYMax = nullptr;
    QLabel *StaticText5 = nullptr;
    QLabel *StaticText6 = nullptr;
    QLabel *StaticText7 = nullptr;
    QLabel *StaticText8 = nullptr;
    QLabel *StaticText9 = nullptr;
    ReleaseCheckBox *CheckBox1 = nullptr;
    ReleaseCheckBox *CheckBox2 = nullptr;
    ReleaseCheckBox *CheckBox3 = nullptr;
    QLineEdit *Edit2 = nullptr;
    HelpPanel *HelpBox = nullptr;

    QMenu *Datei1 = nullptr;
    QAction *QORDateiffnen1 = nullptr;
    QMenu *DatenExport1 = nullptr;
    QAction *Kurven1 = nullptr;
    QAction *Programmbeenden1 = nullptr;
    QMenu *Bearbeiten1 = nullptr;
    QAction *dtnk = nullptr;
    QAction *Aufbereitung1 = nullptr;
    QAction *English1 = nullptr;
    QAction *Deutsch1 = nullptr;
    QMenu *Hilfe1 = nullptr;
    QAction *Hi_Arb = nullptr;
};

} // namespace qorwin
