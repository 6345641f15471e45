#pragma once
// Everything the windows ask of the user outside their own controls: the file dialogs, the
// message boxes, the quit confirmation, the find dialog and the screen's size. The program
// uses Qt's dialogs (QtWindowPlatform); tests answer through a fake without a screen.
#include "core/LanguageTexts.h"
#include "core/processing/ProcessingOptions.h"
#include "window/FindOptions.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace qorwin {

// One entry of a file dialog's filter: a description and the pattern of the files it lists.
struct FileFilter {
    QString description;
    QString pattern;
};

// One type of the picture save dialog: its description and the suffix of its files, without
// the dot.
struct ImageFileType {
    QString description;
    QString suffix;
};

// One curve of the processing dialog's choice: its number and the text of its check box.
struct CurveChoice {
    int number;
    QString label;
};

// What the processing dialog shows: the options as set, the curves read, the window's language.
struct ProcessingRequest {
    qor::ProcessingOptions options;
    QList<CurveChoice> curves;
    qor::Language language;
};

// What the merge dialog shows: the curves of the near-field (open) file and of the far-field
// file, the export formats' captions, the window's language.
struct MergeRequest {
    QList<CurveChoice> nearCurves;
    QList<CurveChoice> farCurves;
    QStringList formats;
    qor::Language language;
};

// What the user chose in the merge dialog: the curves by their numbers, the crossover (Hz),
// the baffle width (m) when one is given, the export format by its index in the list.
struct MergeAnswer {
    int nearCurve;
    int farCurve;
    double crossover;
    std::optional<double> baffleWidth;
    int format;
    bool operator==(const MergeAnswer &) const = default;
};

// A box of values the user may copy as text: its title, the text and its buttons' captions.
struct ValuesBox {
    QString title;
    QString text;
    QString copyCaption;
    QString closeCaption;
};

// The quit confirmation's results, numbered as the platform numbers them.
enum class QuitAnswer { Cancel = 2, Yes = 6, No = 7 };

// What the modeless find dialog reports while it is open.
struct FindEvents {
    std::function<void()> findNext;
    std::function<void()> closed;
};

class WindowPlatform {
  public:
    virtual ~WindowPlatform() = default;

    // The main window, owner of the dialogs; called once the window exists.
    virtual void Attach(QWidget *window) = 0;

    // Size of the screen that holds the window (the primary screen before there is one), in
    // pixels.
    virtual QSize ScreenSize() const = 0;
    // The part of that screen that windows may take: without panels and docks.
    virtual QRect AvailableArea() const = 0;

    // Modal file dialogs; nullopt when the user cancels. The save dialog appends "." and the
    // default extension to a name typed without one and replaces an existing file silently.
    virtual std::optional<QString> AskOpenFileName(const FileFilter &filter) = 0;
    virtual std::optional<QString> AskSaveFileName(const FileFilter &filter,
                                                   const QString &defaultExtension) = 0;

    // A plain message with one "OK" button, captioned with the application's title.
    virtual void ShowMessage(const QString &text) = 0;
    // The error report: stop icon, one "OK" button, the application's title as caption.
    virtual void ShowError(const QString &text) = 0;

    // Asks whether to quit: question icon, "&Ja" (default) and "&Nein" (Escape), centred on the
    // screen; closing the box by its title bar gives Cancel.
    virtual QuitAnswer ConfirmQuit(const QString &question) = 0;

    // Opens the find dialog with its top-left corner at position (screen coordinates), or brings
    // it to the front where it stands when it is open already.
    virtual void ShowFindDialog(QPoint position, FindEvents events) = 0;
    // The text typed into the find dialog, and its options.
    virtual QString FindText() const = 0;
    virtual FindOptions FindOptionsChosen() const = 0;

    // The curve window's dialogs, owned by that window. A modal save dialog listing the types;
    // a name typed without a suffix gets the chosen type's one. nullopt when the user cancels.
    virtual std::optional<QString> AskImageFileName(QWidget *owner, const QString &title,
                                                    const QList<ImageFileType> &types) = 0;
    // A modal warning with one "OK" button.
    virtual void ShowWarning(QWidget *owner, const QString &title, const QString &text) = 0;

    // The modal processing dialog; the options the user confirmed, nullopt when the user cancels.
    virtual std::optional<qor::ProcessingOptions>
    AskProcessing(const ProcessingRequest &request) = 0;

    // The modal merge dialog; nullopt when the user cancels.
    virtual std::optional<MergeAnswer> AskMerge(const MergeRequest &request) = 0;

    // The modal box of values, with a button that copies its text to the clipboard.
    virtual void ShowValues(const ValuesBox &box) = 0;
};

} // namespace qorwin
