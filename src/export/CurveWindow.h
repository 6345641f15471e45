#pragma once
// The curve window: a separate, non-modal window that shows the curves of the data list, zooms
// into a dragged rectangle, shows the cursor position in the curves' units and saves the view
// as a PNG or SVG picture.
#include "core/CurveData.h"
#include "core/LanguageTexts.h"
#include "export/WindowPlatform.h"

#include <QLocale>
#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace qorwin {

class CurveChart;
class CurvePlotView;

class CurveWindow : public QWidget {
    Q_OBJECT

  public:
    // Asks its save dialog and failure message through the platform.
    explicit CurveWindow(WindowPlatform &platform, QWidget *parent = nullptr);
    ~CurveWindow() override;

    // Shows the curves of the data list, the last one named curveName (the CurveName slot, in
    // Windows-1252). A hidden window draws them when it is shown next.
    void showData(const qor::TextList &dataList, const std::string &curveName);
    // Saves the view as shown, at its size: SVG for a name ending in ".svg", PNG otherwise.
    // False when the file could not be written.
    bool saveImage(const QString &path);
    void setLanguage(qor::Language language);

    const CurveChart &chart() const { return *chart_; }
    // The cursor position as the window shows it; empty while the mouse is off the plot area.
    QString cursorText() const;

  public slots:
    void showWholeView();
    // Asks for a file name and saves the view there; reports a failure in a message box.
    void saveImageAs();

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    void drawCurves();
    void showCursor(QPointF point);

    WindowPlatform &platform_;
    qor::Language language_ = qor::Language::German;
    QLocale numbers_; // the language's way of writing numbers, in the readout and the labels
    CurveChart *chart_;
    CurvePlotView *view_;
    QLabel *cursorLabel_;
    QPushButton *wholeViewButton_;
    QPushButton *saveButton_;
    std::vector<qor::Curve> curves_;
    QString curveName_;
    bool drawPending_ = false;
};

} // namespace qorwin
