/*
 * Implements the failure types and their messages. Each CommandError subclass hands its base a
 * rendering lambda that builds the message from one language's MessageTexts. The base renders it
 * once in German for what() and message(), and MessageIn renders it again for any other language.
 * Table texts are UTF-8 and pass through Text into the code page. IoCodeFromErrno and
 * FailureMessage map errno values and standard exceptions onto the same message texts. The quoting
 * helpers shorten, escape and quote file text before it enters a message.
 */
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

// The texts of the I/O codes that have a message of their own.
constexpr std::array<std::pair<IoCode, std::string_view MessageTexts::*>, 7> IoMessages{{
    {IoCode::FileNotFound, &MessageTexts::fileNotFound},
    {IoCode::InvalidFileName, &MessageTexts::invalidFileName},
    {IoCode::TooManyOpenFiles, &MessageTexts::tooManyOpenFiles},
    {IoCode::AccessDenied, &MessageTexts::accessDenied},
    {IoCode::ReadBeyondEnd, &MessageTexts::readBeyondEnd},
    {IoCode::DiskFull, &MessageTexts::diskFull},
    {IoCode::InvalidNumericInput, &MessageTexts::invalidNumericInput},
}};

constexpr int CodeOf(IoCode code) {
    return static_cast<int>(code);
}

// What a name that is refused as a source leads to.
constexpr std::array<std::pair<NotAFileError::Kind, std::string_view MessageTexts::*>, 4>
    NotAFileMessages{{
        {NotAFileError::Kind::Directory, &MessageTexts::isDirectory},
        {NotAFileError::Kind::Device, &MessageTexts::isDevice},
        {NotAFileError::Kind::Socket, &MessageTexts::isSocket},
        {NotAFileError::Kind::Fifo, &MessageTexts::isFifo},
    }};

// A text of the language's table in the system's code page.
std::string Text(std::string_view utf8) {
    return Utf8ToCp1252(utf8);
}

// Returns an empty string only for a kind missing from NotAFileMessages. Each of the four Kind
// values has an entry there.
std::string NotAFileMessage(NotAFileError::Kind kind, const MessageTexts &texts) {
    for (const auto &[known, message] : NotAFileMessages)
        if (known == kind)
            return Text(texts.*message);
    return {};
}

constexpr unsigned char Delete = 127; // the control byte above the blank

// The text after an opening single quote and before `closing`, built by appending: GCC 12 takes
// a string inserted before another for a copy that may overlap itself.
std::string Quoted(std::string_view text, std::string_view closing = "'") {
    // Reserving the final size means neither append reallocates.
    std::string quoted;
    quoted.reserve(1 + text.size() + closing.size());
    quoted.push_back('\'');
    return quoted.append(text).append(closing);
}

// The codes of errno values that have no platform code: the errno above this base. Their
// message is the generic one with the errno's number.
constexpr int UnmappedErrnoBase = 1 << 16;

// A named code gets its own text, and any other code gets the generic ioError text followed by a
// number. For example, an unmapped errno 27 arrives as 65536 + 27 = 65563 and prints as 27. Code
// 103 has no entry here and is below the base, so it prints as 103.
std::string IoMessage(int code, const MessageTexts &texts) {
    for (const auto &[known, message] : IoMessages)
        if (CodeOf(known) == code)
            return Text(texts.*message);
    const int number = code >= UnmappedErrnoBase ? code - UnmappedErrnoBase : code;
    // Sixteen bytes hold any int in decimal, sign included. to_chars writes no NUL, so only the
    // range up to `end` is appended.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return Text(texts.ioError).append(digits, end);
}

} // namespace

std::string CommandError::MessageIn(Language language) const {
    // A message made for every language has no rendering, so its stored text serves each language.
    return texts_->rendering ? texts_->rendering(MessagesFor(language)) : texts_->message;
}

// The lambda captures the code by value, so MessageIn can render it again long after construction.
IoError::IoError(int code, const std::string &file)
    : CommandError([code](const MessageTexts &texts) { return IoMessage(code, texts); }, file),
      code_(code) {}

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
        // The offset keeps an unmapped errno from reading as a named platform code. Without it, an
        // errno of 5 would show the AccessDenied text.
        return UnmappedErrnoBase + err;
    }
}

// The value is quoted once, at construction. Every language's rendering then reuses that quoted
// text, followed by the not-a-number text.
InvalidNumberError::InvalidNumberError(std::string_view valueText)
    : CommandError([quoted = QuotedText(valueText)](
                       const MessageTexts &texts) { return quoted + Text(texts.notAValidNumber); },
                   {}) {}

OverflowError::OverflowError()
    : CommandError([](const MessageTexts &texts) { return Text(texts.overflow); }, {}) {}

NotAFileError::NotAFileError(Kind kind, const std::string &file)
    : CommandError([kind](const MessageTexts &texts) { return NotAFileMessage(kind, texts); },
                   file) {}

RepeatedCurveLabelError::RepeatedCurveLabelError(std::string_view label, const std::string &file)
    : CommandError(
          [quoted = QuotedText(label)](const MessageTexts &texts) {
              return Text(texts.repeatedLabel) + quoted + Text(texts.repeatedLabelKept);
          },
          file) {}

// All three names are quoted at construction. An empty `writtenFrom` is left empty, and the lambda
// uses that to choose the source wording over the written-from wording.
KeptFileError::KeptFileError(const std::string &output, const std::string &kept,
                             const std::string &writtenFrom)
    : CommandError(
          [output = QuotedFileName(output), kept = QuotedFileName(kept),
           writtenFrom = writtenFrom.empty() ? std::string() : QuotedFileName(writtenFrom)](
              const MessageTexts &texts) {
              std::string message = Text(texts.outputFile) + output;
              if (writtenFrom.empty())
                  return message.append(Text(texts.isTheSource))
                      .append(kept)
                      .append(Text(texts.sourceKept));
              return message.append(Text(texts.writtenFrom))
                  .append(writtenFrom)
                  .append(Text(texts.writtenKept));
          },
          {}) {}

// CommandError is checked first so its own message wins. bad_alloc and length_error both read as
// out of memory. Only the generic category is passed to IoCodeFromErrno, because its values are
// errno numbers.
std::string FailureMessage(const std::exception &error, Language language) {
    if (const auto *command = dynamic_cast<const CommandError *>(&error))
        return command->MessageIn(language);
    const MessageTexts &texts = MessagesFor(language);
    if (dynamic_cast<const std::bad_alloc *>(&error) ||
        dynamic_cast<const std::length_error *>(&error))
        return Text(texts.outOfMemory);
    if (const auto *system = dynamic_cast<const std::system_error *>(&error);
        system != nullptr && system->code().category() == std::generic_category())
        return IoMessage(IoCodeFromErrno(system->code().value()), texts);
    return error.what();
}

std::string ErrorBoxText(const std::string &message) {
    // The comparison uses unsigned bytes. "abc" becomes "abc.", and so does text ending in "?"
    // (0x3F) or a byte of 0x80 or more. Text ending in ".", "!" or ")" stays unchanged, and empty
    // text stays empty.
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
        // Bytes of 0x80 and above pass through because the byte is unsigned. A byte listed in
        // `kept` passes even when it is a control byte.
        if ((byte >= ' ' && byte != Delete) || kept.find(c) != std::string_view::npos) {
            escaped += c;
            continue;
        }
        // For example, ESC (0x1B) becomes the four characters \x1B: the high nibble 1 and the low
        // nibble B index into Hex.
        escaped.append("\\x").append(1, Hex[byte >> 4]).append(1, Hex[byte & 0xF]);
    }
    return escaped;
}

std::string QuotedText(std::string_view text) {
    // A text of exactly 200 bytes is quoted whole. A text of 201 bytes keeps 200 and closes with
    // "...'".
    if (text.size() <= QuotedTextLimit)
        return Quoted(text);
    return Quoted(text.substr(0, QuotedTextLimit), "...'");
}

std::string QuotedFileName(std::string_view name) {
    // The name is converted to the code page first and then escaped, so the escaping sees the
    // bytes that will be shown. Unlike QuotedText, it is never shortened.
    return Quoted(EscapedControls(Utf8ToCp1252(name)));
}

} // namespace qor
