#pragma once
// The failures a command can end with. Each is thrown where it happens and reported in
// one place by each program (the window's error box, the command line's stderr line), which
// renders its message in the language of that program's messages. Messages are texts in the
// system's 8-bit code page (Windows-1252), like every text here.
#include "core/LanguageTexts.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qor {

// Base of every failure that ends a command with a message for the user.
class CommandError : public std::runtime_error {
  public:
    // A message that reads the same in every language, because it was made in the language of
    // the messages already or names no language's words. `file`: the name of the file the
    // failure concerns, when the failure knows it.
    explicit CommandError(const std::string &message, const std::string &file = {})
        : CommandError(Rendering{}, message, file) {}

    // The whole message in German. what() ends at the first NUL byte, which a value text quoted
    // in the message may hold; report this instead.
    const std::string &message() const noexcept { return texts_->message; }
    // The whole message in the language.
    std::string MessageIn(Language language) const;
    // The file the failure concerns, as its name was given; empty when the failure names none.
    const std::string &file() const noexcept { return texts_->file; }

  protected:
    // The message in each language, from the language's texts.
    using Rendering = std::function<std::string(const MessageTexts &)>;
    CommandError(const Rendering &rendering, const std::string &file)
        : CommandError(rendering, rendering(MessagesFor(Language::German)), file) {}

  private:
    CommandError(const Rendering &rendering, const std::string &message, const std::string &file)
        : std::runtime_error(message),
          texts_(std::make_shared<const Texts>(Texts{message, file, rendering})) {}

    struct Texts {
        std::string message;
        std::string file;
        Rendering rendering; // empty for a message of every language
    };
    std::shared_ptr<const Texts> texts_; // shared, so that copying cannot throw
};

// The platform I/O codes that have a name; an I/O error may carry any other number as well.
enum class IoCode : int {
    FileNotFound = 2,
    InvalidFileName = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    ReadBeyondEnd = 100,
    DiskFull = 101,
    FileNotOpen = 103,
    InvalidNumericInput = 106,
};

// A failed open, read, write, flush or close. Carries the platform I/O code: one of IoCode, or
// any other number, and renders the code's message.
class IoError : public CommandError {
  public:
    explicit IoError(int code, const std::string &file = {});
    explicit IoError(IoCode code, const std::string &file = {})
        : IoError(static_cast<int>(code), file) {}
    int code() const noexcept { return code_; }

  private:
    int code_;
};

// Maps an errno value of the operating system to the platform I/O code. An errno without one gets
// a code of its own, above every platform code, whose message is the generic I/O error with the
// errno's number ("E/A-Fehler 27"): never the text of another code.
int IoCodeFromErrno(int err) noexcept;

// A value text with a decimal mark that breaks the conversion rules.
class InvalidNumberError : public CommandError {
  public:
    explicit InvalidNumberError(std::string_view valueText);
};

// A value beyond the double-precision range.
class OverflowError : public CommandError {
  public:
    OverflowError();
};

// A name that leads to no file that can be read: a directory, a device or a socket, or a FIFO
// where only files are read.
class NotAFileError : public CommandError {
  public:
    enum class Kind { Directory, Device, Socket, Fifo };
    NotAFileError(Kind kind, const std::string &file);
};

// A curve label met a second time with the split option: the file of that name is finished
// and is not written again.
class RepeatedCurveLabelError : public CommandError {
  public:
    RepeatedCurveLabelError(std::string_view label, const std::string &file);
};

// An output that names a file the command keeps: its source, or a file written earlier in the
// run from another source (`writtenFrom`, empty for a source).
class KeptFileError : public CommandError {
  public:
    KeptFileError(const std::string &output, const std::string &kept,
                  const std::string &writtenFrom);
};

// Processing options that the data at hand cannot take: frequencies that do not rise, a level
// offset for impedance curves. The message is in the language of the program's own messages.
class ProcessingError : public CommandError {
  public:
    using CommandError::CommandError;
};

// The message of any failure that ended a command, in the language: a CommandError's own, the
// out-of-memory message when memory ran out, the I/O message of a system error, else the text
// the exception carries.
std::string FailureMessage(const std::exception &error, Language language);

// The text of the error box: the message, plus a full stop when its last byte sorts after ".".
std::string ErrorBoxText(const std::string &message);

// The text with its control bytes (0 to 31 and 127) written as "\x1B", so that a text of a file
// shown in a terminal cannot move the cursor or redraw the screen. Bytes in `kept` stay.
std::string EscapedControls(std::string_view text, std::string_view kept = {});

// Bytes of a file's text that a message quotes at most.
inline constexpr std::size_t QuotedTextLimit = 200;

// A text of a file quoted in a message: between single quotes, cut after QuotedTextLimit bytes
// with "...".
std::string QuotedText(std::string_view text);

// A file name quoted in a message: between single quotes, in the system's code page, control
// bytes escaped.
std::string QuotedFileName(std::string_view name);

} // namespace qor
