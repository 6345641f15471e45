/*
 * Converts texts between Windows-1252 bytes, UTF-8 and Qt strings; the Windows-1252 path goes
 * through UTF-8 and FromUtf8.
 */
#include "window/TextConversion.h"

#include "core/Cp1252.h"

#include <QFile>

namespace qorwin {

QString FromCp1252(std::string_view bytes) {
    return FromUtf8(qor::Cp1252ToUtf8(bytes));
}

std::string ToCp1252(const QString &text) {
    return qor::Utf8ToCp1252(text.toStdString());
}

QString FromUtf8(std::string_view text) {
    // The length is passed, so the view needs no terminating null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FileNameBytes(const QString &fileName) {
    return QFile::encodeName(fileName).toStdString();
}

} // namespace qorwin
