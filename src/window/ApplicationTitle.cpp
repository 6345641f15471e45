/*
 * Builds the caption from an executable path: /opt/QOREXPORT.x.bin gives Qorexport, its first
 * letter kept as written.
 */
#include "window/ApplicationTitle.h"

#include <QFileInfo>

namespace qorwin {

QString ApplicationTitle(const QString &executablePath) {
    const QString name = QFileInfo(executablePath).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

} // namespace qorwin
