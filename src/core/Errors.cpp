#include "core/Errors.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <utility>

namespace qor {
namespace {

// The platform's German messages for its I/O codes, in the system's code page.
constexpr std::array<std::pair<int, const char *>, 7> IoMessages{{
    {2, "Datei nicht gefunden"},
    {3, "Ung\xFCltiger Dateiname"},
    {4, "Zu viele ge\xF6"
        "ffnete Dateien"},
    {5, "Dateizugriff verweigert"},
    {100, "Versuch hinter dem Dateiende zu lesen"},
    {101, "Zu wenig Speicherplatz"},
    {106, "Ung\xFCltige numerische Eingabe"},
}};

std::string IoMessage(int code) {
    for (const auto &[known, message] : IoMessages)
        if (known == code)
            return message;
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, code).ptr;
    return "E/A-Fehler " + std::string(digits, end);
}

} // namespace

IoError::IoError(int code, const std::string &file)
    : CommandError(IoMessage(code), file), code_(code) {}

int IoCodeFromErrno(int err) noexcept {
    switch (err) {
    case ENOENT:
        return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return 5;
    case ENOSPC:
        return 101;
    default:
        return err;
    }
}

InvalidNumberError::InvalidNumberError(const std::string &valueText)
    : CommandError("'" + valueText + "' ist kein g\xFCltiger Gleitkommawert") {}

OverflowError::OverflowError()
    : CommandError("Gleitkomma\xFC"
                   "berlauf") {}

std::string ErrorBoxText(const std::string &message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

} // namespace qor
