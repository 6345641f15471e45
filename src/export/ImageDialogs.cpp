/*
 * Answers the ImageDialogs calls with Qt's own save dialog and warning box. The save dialog gets
 * one name filter per type, in the types' order, so a filter's index in the list is also its
 * type's index.
 */
#include "export/ImageDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace qorwin {

std::optional<QString> QtImageDialogs::askImageFileName(QWidget *owner, const QString &title,
                                                        const QList<ImageFileType> &types) {
    QStringList filters;
    for (const ImageFileType &type : types)
        filters.append(QStringLiteral("%1 (*.%2)").arg(type.description, type.suffix));
    QFileDialog dialog(owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    if (!types.isEmpty())
        dialog.setDefaultSuffix(types.front().suffix);
    // Choosing another filter makes its type's suffix the default. The lambda refers to locals,
    // which stay alive because it runs only while exec() is showing the dialog.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &filters, &types](const QString &filter) {
                         const qsizetype index = filters.indexOf(filter);
                         if (index >= 0)
                             dialog.setDefaultSuffix(types[index].suffix);
                     });
    // Gives nullopt on a cancel and also on an accept that selected no file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

void QtImageDialogs::showFailure(QWidget *owner, const QString &title, const QString &text) {
    QMessageBox::warning(owner, title, text);
}

} // namespace qorwin
