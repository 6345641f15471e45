#pragma once
// The main window's client area: its top bars keep their top and height and follow its width;
// every other control keeps its place and size when the window is resized.
#include <QWidget>

#include <vector>

namespace qorwin {

class ClientArea : public QWidget {
  public:
    using QWidget::QWidget;
    void AddTopBar(QWidget *bar);

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    std::vector<QWidget *> topBars_;
};

} // namespace qorwin
