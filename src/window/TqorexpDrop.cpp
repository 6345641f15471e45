// Files dropped on the main window or named on the command line: the first is opened as if it
// had been chosen in the open dialog. A drag that carries anything but local files is refused
// before the drop.
#include "view/ControlTexts.h"
#include "window/TextConversion.h"
#include "window/Tqorexp.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace qorwin {
namespace {

// The local files a drag carries, in order; empty when it carries no URL, or any URL that is
// not a local file, or a folder.
QStringList LocalFiles(const QMimeData &data) {
    QStringList files;
    for (const QUrl &url : data.urls()) {
        if (!url.isLocalFile() || QFileInfo(url.toLocalFile()).isDir())
            return {};
        files << url.toLocalFile();
    }
    return files;
}

// Takes a drag of local files as a copy, so that the source never removes them.
bool AcceptLocalFiles(QDropEvent &event) {
    if (LocalFiles(*event.mimeData()).isEmpty()) {
        event.ignore();
        return false;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return true;
}

} // namespace

// The whole window takes a drop; none of its controls takes the files' names as text.
void Tqorexp::AcceptFileDrops() {
    for (QWidget *control : findChildren<QWidget *>())
        control->setAcceptDrops(false);
    setAcceptDrops(true);
}

void Tqorexp::dragEnterEvent(QDragEnterEvent *event) {
    AcceptLocalFiles(*event);
}

void Tqorexp::dropEvent(QDropEvent *event) {
    if (!AcceptLocalFiles(*event))
        return;
    // The drag's source waits until the drop has been handled: the read, with its message
    // boxes, runs after it.
    QMetaObject::invokeMethod(
        this, [this, files = LocalFiles(*event->mimeData())] { OpenFiles(files); },
        Qt::QueuedConnection);
}

// The first file is read as the open command reads a chosen one. With several, a message says
// that only one is read at a time; it follows the read's own messages, also its error report.
void Tqorexp::OpenFiles(const QStringList &fileNames) {
    if (fileNames.isEmpty())
        return;
    Run([this, &fileNames] { OpenChosenFile(fileNames.front()); });
    if (fileNames.size() > 1)
        platform_.ShowMessage(FromUtf8(qor::ControlTextsFor(ActiveLanguage()).oneFileAtATime));
}

} // namespace qorwin
