#include "cli/CliCommands.h"
#include "cli/CommandLine.h"

#include "core/Cp1252.h"
#include "core/Errors.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

namespace qorcli {
namespace {

constexpr int ExitFailure = 1;
constexpr std::string_view StandardOutputName = "standard output";
// The program's own messages may break lines; a text of a file quoted in one holds no line end,
// since the reader ends lines there.
constexpr std::string_view OwnLineBreaks = "\r\n";

} // namespace

// The decimal symbol of the numeric locale that the environment names (LC_ALL, then
// LC_NUMERIC, then LANG, as the C library looks them up for an empty locale name). A locale
// that is not installed, or a symbol that is no single ASCII character, gives ".".
char SystemDecimalSeparatorFromEnvironment() {
    const locale_t numeric = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr))
        return '.';
    const char *radix = ::nl_langinfo_l(RADIXCHAR, numeric);
    const bool ascii = radix != nullptr && radix[0] > 0 && radix[1] == '\0';
    const char separator = ascii ? radix[0] : '.';
    ::freelocale(numeric);
    return separator;
}

void PrintDiagnostic(std::string_view file, std::string_view cp1252Text) {
    std::string line(ProgramName);
    line.append(": ");
    if (!file.empty())
        line.append(qor::EscapedControls(file)).append(": ");
    line.append(qor::EscapedControls(qor::Cp1252ToUtf8(cp1252Text), OwnLineBreaks)).append("\n");
    std::cerr << line << std::flush;
}

void ReportFailure(const std::exception &error, std::string_view file) {
    const auto *command = dynamic_cast<const qor::CommandError *>(&error);
    const bool named = command != nullptr && !command->file().empty();
    PrintDiagnostic(named ? std::string_view(command->file()) : file,
                    qor::ErrorBoxText(qor::FailureMessage(error)));
}

int RunOnSource(const std::string &source, const std::function<int()> &work) {
    try {
        return work();
    } catch (const std::exception &error) {
        ReportFailure(error, source);
        return ExitFailure;
    }
}

void PrintFileNames(const std::vector<std::string> &names) {
    std::string lines;
    for (const std::string &name : names)
        lines.append(qor::EscapedControls(name)).append("\n");
    PrintOutput(lines);
}

void PrintOutput(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        throw qor::IoError(qor::IoCodeFromErrno(errno), std::string(StandardOutputName));
}

// Some file systems report a failed write only when the file is closed.
int FinishStandardOutput(int exitCode) {
    std::cout.flush();
    if (std::fflush(stdout) == 0 &&
        (::close(STDOUT_FILENO) == 0 || errno == EBADF || errno == EINTR))
        return exitCode;
    ReportFailure(qor::IoError(qor::IoCodeFromErrno(errno), std::string(StandardOutputName)));
    return ExitFailure;
}

} // namespace qorcli
