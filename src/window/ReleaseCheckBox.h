#pragma once
// A check box that reports each use: the release of any mouse button over it, after the box has
// handled the release itself (a left click has toggled its mark by then), and each toggle from
// the keyboard (Space, its access key), once the mark has changed. Marks set by the program are
// no use.
#include <QCheckBox>

namespace qorwin {

class ReleaseCheckBox : public QCheckBox {
    Q_OBJECT
  public:
    ReleaseCheckBox(const QString &text, QWidget *parent);

  signals:
    void Used();

  protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    bool releasing_ = false; // a click that the release reports itself
};

} // namespace qorwin
