#pragma once
// The main window: the session store, the three list boxes, the header bars, the options, the
// menu with every command, the two languages and the help panel. Every handler asks its dialogs
// through the WindowPlatform and leaves the work to the core.
#include "core/KeptFiles.h"
#include "core/LanguageTexts.h"
#include "core/SessionStore.h"
#include "export/HelpText.h"
#include "export/WindowPlatform.h"

#include <QMainWindow>

#include <functional>
#include <string_view>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace qorwin {

class CurveWindow;
class HeaderBar;
class ReleaseCheckBox;
class TextListModel;

class Tqorexp : public QMainWindow {
    Q_OBJECT
  public:
    explicit Tqorexp(WindowPlatform &platform, QWidget *parent = nullptr);

    const qor::SessionStore &Store() const { return store_; }
    const HelpText &Help() const { return helpText_; }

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
    void LAUDfrd1Click();
    void LAUDzma1Click();
    void MLSSAfmp1Click();
    void MLSSAfm1Click();
    void IMPfrd1Click();
    void IMPzma1Click();
    void IMPzfr1Click();
    void ClioSPLtxt1Click();
    void ClioIMPtxt1Click();
    void HPGLplt1Click();
    void Kurven1Click();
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
    using Handler = void (Tqorexp::*)();

    // Layout (TqorexpLayout.cpp).
    void BuildControls();
    void BuildHelpPanel();
    void BuildMenu();
    void ConnectHandlers();
    template <typename T> T *Control(const char *name) const;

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
    void RunExport(std::string_view menuItem);
    void FlipSplitOption();
    void MirrorSystemDecimalSeparator();
    void SetOuterSize(QSize outer);

    // The help text's selection, in positions of the help text.
    struct Selection {
        int start;
        int length;
    };
    Selection HelpSelection() const;
    void SelectHelp(Selection selection);
    void JumpToEnglish();
    void FocusControl(QWidget *control);
    void NoteFocus(QWidget *now);

    WindowPlatform &platform_;
    qor::SessionStore store_;
    qor::KeptFiles lastSource_; // the file read last, which no export or plot writes over
    HelpText helpText_;
    TextListModel *rawModel_ = nullptr;
    TextListModel *dataModel_ = nullptr;
    TextListModel *outputModel_ = nullptr;
    QWidget *lastFocus_ = nullptr;       // the window's control that had the focus last
    CurveWindow *curveWindow_ = nullptr; // made when the curves are first shown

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
    QGroupBox *HelpBox = nullptr;
    QPlainTextEdit *RichEdit1 = nullptr;
    QPushButton *SuBtn = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *HiBtnEngl = nullptr;

    QMenu *Datei1 = nullptr;
    QAction *QORDateiffnen1 = nullptr;
    QMenu *DatenExport1 = nullptr;
    QAction *Kurven1 = nullptr;
    QAction *Programmbeenden1 = nullptr;
    QMenu *Bearbeiten1 = nullptr;
    QAction *dtnk = nullptr;
    QAction *English1 = nullptr;
    QAction *Deutsch1 = nullptr;
    QMenu *Hilfe1 = nullptr;
    QAction *Hi_Arb = nullptr;
};

} // namespace qorwin
