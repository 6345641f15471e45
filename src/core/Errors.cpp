#include "core/Errors.h"

#include "core/Cp1252.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <new>
#include <system_error>
#include <utility>

namespace qor {
namespace {

// The platform's German messages for its I/O codes, in the system's code page.
constexpr std::array<std::pair<IoCode, const char *>, 7> IoMessages{{
    {IoCode::FileNotFound, "Datei nicht gefunden"},
    {IoCode::InvalidFileName, "Ung\xFCltiger Dateiname"},
    {IoCode::TooManyOpenFiles, "Zu viele ge\xF6"
                               "ffnete Dateien"},
    {IoCode::AccessDenied, "Dateizugriff verweigert"},
    {IoCode::ReadBeyondEnd, "Versuch hinter dem Dateiende zu lesen"},
    {IoCode::DiskFull, "Zu wenig Speicherplatz"},
    {IoCode::InvalidNumericInput, "Ung\xFCltige numerische Eingabe"},
}};

constexpr int CodeOf(IoCode code) {
    return static_cast<int>(code);
}

// What a name that is refused as a source leads to, in the system's code page.
constexpr std::array<std::pair<NotAFileError::Kind, const char *>, 4> NotAFileMessages{{
    {NotAFileError::Kind::Directory, "Ist ein Verzeichnis, keine Datei"},
    {NotAFileError::Kind::Device, "Ist ein Ger\xE4t, keine Datei"},
    {NotAFileError::Kind::Socket, "Ist ein Socket, keine Datei"},
    {NotAFileError::Kind::Fifo, "Ist eine Pipe, keine Datei"},
}};

constexpr const char *OutOfMemoryMessage = "Zu wenig Arbeitsspeicher";

std::string NotAFileMessage(NotAFileError::Kind kind) {
    for (const auto &[known, message] : NotAFileMessages)
        if (known == kind)
            return message;
    return {};
}

// Bytes of a file's text that a message quotes at most.
constexpr std::size_t QuotedTextLimit = 200;
constexpr unsigned char Delete = 127; // the control byte above the blank

// The text after an opening single quote and before `closing`, built by appending: GCC 12 takes
// a string inserted before another for a copy that may overlap itself.
std::string Quoted(std::string_view text, std::string_view closing = "'") {
    std::string quoted;
    quoted.reserve(1 + text.size() + closing.size());
    quoted.push_back('\'');
    return quoted.append(text).append(closing);
}

// The codes of errno values that have no platform code: the errno above this base. Their
// message is the generic one with the errno's number.
constexpr int UnmappedErrnoBase = 1 << 16;

std::string IoMessage(int code) {
    for (const auto &[known, message] : IoMessages)
        if (CodeOf(known) == code)
            return message;
    const int number = code >= UnmappedErrnoBase ? code - UnmappedErrnoBase : code;
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return "E/A-Fehler " + std::string(digits, end);
}

} // namespace

IoError::IoError(int code, const std::string &file)
    : CommandError(IoMessage(code), file), code_(code) {}

int IoCodeFromErrno(int err) noexcept {
    switch (err) {
    case ENOENT:
        return CodeOf(IoCode::FileNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return CodeOf(IoCode::InvalidFileName);
    case EMFILE:
    case ENFILE:
        return CodeOf(IoCode::TooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
        return CodeOf(IoCode::AccessDenied);
    case ENOSPC:
    case EDQUOT:
        return CodeOf(IoCode::DiskFull);
    default:
        return UnmappedErrnoBase + err;
    }
}

InvalidNumberError::InvalidNumberError(const std::string &valueText)
    : CommandError(QuotedText(valueText) + " ist kein g\xFCltiger Gleitkommawert") {}

OverflowError::OverflowError()
    : CommandError("Gleitkomma\xFC"
                   "berlauf") {}

NotAFileError::NotAFileError(Kind kind, const std::string &file)
    : CommandError(NotAFileMessage(kind), file) {}

RepeatedCurveLabelError::RepeatedCurveLabelError(std::string_view label, const std::string &file)
    : CommandError("Die Kurvenbezeichnung " + QuotedText(label) +
                       " kommt zweimal vor; ihre Datei wird nicht ein zweites Mal geschrieben",
                   file) {}

std::string FailureMessage(const std::exception &error) {
    if (const auto *command = dynamic_cast<const CommandError *>(&error))
        return command->message();
    if (dynamic_cast<const std::bad_alloc *>(&error) ||
        dynamic_cast<const std::length_error *>(&error))
        return OutOfMemoryMessage;
    if (const auto *system = dynamic_cast<const std::system_error *>(&error);
        system != nullptr && system->code().category() == std::generic_category())
        return IoMessage(IoCodeFromErrno(system->code().value()));
    return error.what();
}

std::string ErrorBoxText(const std::string &message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

std::string EscapedControls(std::string_view text, std::string_view kept) {
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= ' ' && byte != Delete) || kept.find(c) != std::string_view::npos) {
            escaped += c;
            continue;
        }
        escaped.append("\\x").append(1, Hex[byte >> 4]).append(1, Hex[byte & 0xF]);
    }
    return escaped;
}

std::string QuotedText(std::string_view text) {
    if (text.size() <= QuotedTextLimit)
        return Quoted(text);
    return Quoted(text.substr(0, QuotedTextLimit), "...'");
}

std::string QuotedFileName(std::string_view name) {
    return Quoted(EscapedControls(Utf8ToCp1252(name)));
}

} // namespace qor
