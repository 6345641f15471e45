#pragma once
// Files dropped on the window: a drag is taken only when it carries local files and no folder.
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>

namespace qorwin {

// The local files a drag carries, in order; empty when it carries no URL, or any URL that is
// not a local file, or a folder.
QStringList LocalFiles(const QMimeData &data);

// Takes a drag of local files as a copy, so that the source never removes them; ignores any
// other. True when it was taken.
bool AcceptLocalFiles(QDropEvent &event);

} // namespace qorwin
