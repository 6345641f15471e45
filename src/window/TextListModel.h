#pragma once
// A read-only list model over one of the session's working lists: the list box shows the list
// itself, decoded from Windows-1252 row by row as it is drawn, without a copy.
#include "core/reading/SourceContents.h"

#include <QAbstractListModel>

#include <initializer_list>
#include <vector>

namespace qorwin {

class TextListModel : public QAbstractListModel {
  public:
    TextListModel(const qor::TextList &list, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

  private:
    friend class ListChange;
    const qor::TextList &list_;
};

// Announces a change of the lists behind the models for the length of a scope, so the list
// boxes show the lists' new contents when the scope ends, also when it ends by an error.
class ListChange {
  public:
    explicit ListChange(std::initializer_list<TextListModel *> models);
    ListChange(const ListChange &) = delete;
    ListChange &operator=(const ListChange &) = delete;
    ~ListChange();

  private:
    std::vector<TextListModel *> models_;
};

} // namespace qorwin
