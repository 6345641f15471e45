/*
 * Reads the URLs of a drag's MIME data and accepts the drop as a copy only when every URL is a
 * local file that is not a folder.
 */
#include "window/FileDrops.h"

#include <QFileInfo>
#include <QUrl>

namespace qorwin {

QStringList LocalFiles(const QMimeData &data) {
    QStringList files;
    for (const QUrl &url : data.urls()) {
        // A single URL that fails the test rejects the whole drag, not just that entry.
        if (!url.isLocalFile() || QFileInfo(url.toLocalFile()).isDir())
            return {};
        files << url.toLocalFile();
    }
    return files;
}

bool AcceptLocalFiles(QDropEvent &event) {
    // A drag with no URLs also gives an empty list and is ignored.
    if (LocalFiles(*event.mimeData()).isEmpty()) {
        event.ignore();
        return false;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return true;
}

} // namespace qorwin
