#include "cli/Diagnostics.h"

#include "cli/CommandLine.h"
#include "cli/CommandRun.h"
#include "cli/ProcessingArguments.h"
#include "cli/SourceLoading.h"

#include "core/Cp1252.h"
#include "core/Errors.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string_view>
#include <unistd.h>

namespace qorcli {
namespace {

// A failed write to the standard output, named in the language it is reported in.
class StandardOutputError : public qor::IoError {
  public:
    explicit StandardOutputError(int error)
        : IoError(qor::IoCodeFromErrno(error != 0 ? error : EIO)) {}
};
// The program's own messages may break lines; a text of a file quoted in one holds no line end,
// since the reader ends lines there.
constexpr std::string_view OwnLineBreaks = "\r\n";

} // namespace

void PrintDiagnostic(std::string_view file, std::string_view cp1252Text) {
    std::string line(ProgramName);
    line.append(": ");
    if (!file.empty())
        line.append(qor::EscapedControls(file)).append(": ");
    line.append(qor::EscapedControls(qor::Cp1252ToUtf8(cp1252Text), OwnLineBreaks)).append("\n");
    std::cerr << line << std::flush;
}

// The standard input that "-" reads is named "-", as the user gave it.
void ReportFailure(const std::exception &error, qor::Language language, std::string_view file) {
    if (dynamic_cast<const StandardOutputError *>(&error) != nullptr)
        file = CliTextsFor(language).standardOutput;
    const auto *command = dynamic_cast<const qor::CommandError *>(&error);
    const bool named =
        command != nullptr && !command->file().empty() &&
        !(file == StandardStream && command->file() == SourcePath(std::string(file)));
    PrintDiagnostic(named ? std::string_view(command->file()) : file,
                    qor::ErrorBoxText(qor::FailureMessage(error, language)));
}

int RunOnSource(const std::string &source, qor::Language language,
                const std::function<int()> &work) {
    try {
        return work();
    } catch (const SourceUsageError &error) {
        ReportFailure(error, language, source);
        return ExitUsage;
    } catch (const std::exception &error) {
        ReportFailure(error, language, source);
        return ExitFailure;
    }
}

// errno is cleared first, so that after a write that failed it holds that write's error.
void WriteToStandardOutput(const std::function<void(std::ostream &)> &write) {
    errno = 0;
    write(std::cout);
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout))
        throw StandardOutputError(errno);
}

void PrintFileNames(const std::vector<std::string> &names) {
    WriteToStandardOutput([&](std::ostream &out) {
        for (const std::string &name : names)
            out << qor::EscapedControls(name) << '\n';
    });
}

// Some file systems report a failed write only when the file is closed. A command that succeeded
// may have written through the stream without a check of its own (help, version): a failure
// there is reported too.
int FinishStandardOutput(int exitCode, qor::Language language) {
    std::cout.flush();
    const bool unreported = exitCode == 0 && (!std::cout || std::ferror(stdout));
    if (!unreported && std::fflush(stdout) == 0 &&
        (::close(STDOUT_FILENO) == 0 || errno == EBADF || errno == EINTR))
        return exitCode;
    ReportFailure(StandardOutputError(errno), language);
    return ExitFailure;
}

} // namespace qorcli
