#pragma once
// A check box that reports the release of any mouse button over it, after the box has handled
// the release itself (a left click has toggled its mark by then). A toggle from the keyboard
// reports nothing.
#include <QCheckBox>

namespace qorwin {

class ReleaseCheckBox : public QCheckBox {
    Q_OBJECT
  public:
    using QCheckBox::QCheckBox;

  signals:
    void MouseReleased();

  protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace qorwin
