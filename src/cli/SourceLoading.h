#pragma once
// The first step of every command that works on a source file: read it, and say what the read
// did not take as the measurement's data.
#include "core/LanguageTexts.h"
#include "core/reading/SourceContents.h"
#include "core/reading/SourceReader.h"

#include <string>
#include <string_view>
#include <vector>

namespace qorcli {

// "-": standard input as a SOURCE, standard output as an OUTPUT.
inline constexpr std::string_view StandardStream = "-";

// The name a source is read under: /dev/stdin for "-".
std::string SourcePath(const std::string &source);

// The name an output is written under: /dev/stdout for "-", written as it stands; a device, FIFO
// or socket that exists, or /dev/fd/N, as named; any other name with "." and the extension
// appended when it has none.
std::string OutputPath(const std::string &output, std::string_view extension);

// Reads source as the window's open command does once a file was chosen; a FIFO or pipe is read
// as a stream. Prints the read's warnings on stderr in the language. Throws IoError or
// NotAFileError.
qor::SourceContents LoadSource(const std::string &source, qor::Language language);

// Prints each warning on stderr as "qorexport-cli: SOURCE: warning: TEXT" ("Warnung" in German).
void PrintWarnings(const std::vector<std::string> &warnings, const std::string &source,
                   qor::Language language);

} // namespace qorcli
