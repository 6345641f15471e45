#pragma once
// A header bar: sections side by side from the left, each with a fixed width and a text.
#include <QHeaderView>

#include <vector>

class QStandardItemModel;

namespace qorwin {

class HeaderBar : public QHeaderView {
    Q_OBJECT
  public:
    HeaderBar(const std::vector<int> &sectionWidths, QWidget *parent);

    void SetSectionText(int section, const QString &text);
    QString SectionText(int section) const;

  private:
    QStandardItemModel *sections_;
};

} // namespace qorwin
