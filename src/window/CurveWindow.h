#pragma once
// The curve window: a separate, non-modal window that shows the curves of the data list, zooms
// into a dragged rectangle, shows the cursor position in the curves' units and saves the view
// as a PNG or SVG picture.
#include "core/processing/ProcessingOptions.h"
#include "core/reading/CurveData.h"
#include "view/ControlTexts.h"
#include "window/WindowPlatform.h"

#include <QLocale>
#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace qorwin {

class CurveChart;

class CurveWindow : public QWidget {
    Q_OBJECT

  public:
    // Asks its save dialog and failure message through the platform.
    explicit CurveWindow(WindowPlatform &platform, QWidget *parent = nullptr);
    ~CurveWindow() override;

    // Shows the curves of the data list, each named in the legend by its marker and the name of
    // its curve line (curveNames, in Windows-1252: the name of curve "V3" is the third), its
    // second values of `kind`, with the note below the legend (none when empty). A saved image
    // carries `title`, the source's file name. A hidden window draws them when it is shown next.
    void ShowData(const qor::TextList &dataList, const qor::TextList &curveNames,
                  qor::ValueKind kind = qor::ValueKind::Level, const QString &note = {},
                  const QString &title = {});
    // Saves the view as shown, at its size, with the title above the chart: SVG for a name
    // ending in ".svg", PNG otherwise. False when the file could not be written.
    bool SaveImage(const QString &path);
    void SetLanguage(qor::Language language);
    qor::Language Language() const { return language_; }

    const CurveChart &Chart() const { return *chart_; }
    // The cursor position as the window shows it; empty while the mouse is off the plot area.
    QString CursorText() const;

  signals:
    // The view was saved as the file of that name.
    void ImageSaved(const QString &fileName);

  public slots:
    void ShowWholeView();
    // Asks for a file name and saves the view there; reports a failure in a message box.
    void SaveImageAs();

  protected:
    void showEvent(QShowEvent *event) override;
    // Esc closes the window.
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void DrawCurves();
    // The axis titles and the legend's key in the window's language, for the data's kind.
    void ShowTexts();
    void ShowCursor(QPointF point);

    WindowPlatform &platform_;
    qor::Language language_ = qor::Language::German;
    QLocale numbers_; // the language's way of writing numbers, in the readout and the labels
    CurveChart *chart_;
    QLabel *cursorLabel_;
    QPushButton *wholeViewButton_;
    QPushButton *saveButton_;
    std::vector<qor::Curve> curves_;
    QStringList curveNames_;
    qor::ValueKind kind_ = qor::ValueKind::Level;
    QString note_;
    QString title_;
    bool drawPending_ = false;
};

} // namespace qorwin
