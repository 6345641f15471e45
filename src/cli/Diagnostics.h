#pragma once
// What the command line says on its two streams besides the results: failures and warnings on
// stderr in one form, the names of the files written, and standard output checked as a file is.
#include "core/LanguageTexts.h"

#include <exception>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qorcli {

// Writes one line to stderr: "qorexport-cli: FILE: TEXT", without "FILE: " when `file` is empty.
// TEXT is in the system's code page and shown as UTF-8. Control bytes are escaped, except the
// line breaks of the text.
void PrintDiagnostic(std::string_view file, std::string_view cp1252Text);

// Reports a failure that ended a command, whatever exception it was, with its error-box text in
// the language. The file it concerns is the one the failure names, else `file`.
void ReportFailure(const std::exception &error, qor::Language language, std::string_view file = {});

// Runs the work of a command on one source. A failure it throws is reported in the language, the
// source being the file it concerns unless the failure names another, and gives exit code 1 (2
// when the source cannot take the processing options).
int RunOnSource(const std::string &source, qor::Language language,
                const std::function<int()> &work);

// Prints the names of the files written, one a line, control bytes escaped.
void PrintFileNames(const std::vector<std::string> &names);

// Lets `write` write to stdout, then hands the output to the system. Throws IoError naming
// standard output when a write failed, so that a full disk or a closed pipe is not taken for
// success.
void WriteToStandardOutput(const std::function<void(std::ostream &)> &write);

// Closes stdout after the command: a close that failed is reported in the language and gives
// exit code 1; otherwise the exit code stays.
int FinishStandardOutput(int exitCode, qor::Language language);

} // namespace qorcli
