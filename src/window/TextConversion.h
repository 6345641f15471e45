#pragma once
// Texts between the core's Windows-1252 bytes, this program's UTF-8 tables and Qt's strings.
#include <QString>

#include <string>
#include <string_view>

namespace qorwin {

// A text in the system's code page, for display.
QString FromCp1252(std::string_view bytes);
// A text typed in the window, as the core keeps it.
std::string ToCp1252(const QString &text);
// A text of this program's tables (UTF-8).
QString FromUtf8(std::string_view text);
// A file name as the operating system takes it.
std::string FileNameBytes(const QString &fileName);

} // namespace qorwin
