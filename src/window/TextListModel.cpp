/*
 * Reads the referenced list on each rowCount and data call, so the list must outlive its model.
 * ListChange begins a reset of each given model when made and ends every one when destroyed.
 */
#include "window/TextListModel.h"

#include "core/Cp1252.h"

namespace qorwin {

TextListModel::TextListModel(const qor::TextList &list, QObject *parent)
    : QAbstractListModel(parent), list_(list) {}

int TextListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(list_.size());
}

QVariant TextListModel::data(const QModelIndex &index, int role) const {
    // A row past the list's end, as after the list shrank, gets an empty value.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return QString::fromStdString(qor::Cp1252ToUtf8(list_[static_cast<std::size_t>(index.row())]));
}

ListChange::ListChange(std::initializer_list<TextListModel *> models) : models_(models) {
    for (TextListModel *model : models_)
        model->beginResetModel();
}

ListChange::~ListChange() {
    for (TextListModel *model : models_)
        model->endResetModel();
}

} // namespace qorwin
