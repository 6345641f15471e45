#pragma once
// The first step of every command that works on a source file: read it into a fresh store.
#include "core/SessionStore.h"
#include "core/SourceReader.h"

#include <string>
#include <string_view>

namespace qorcli {

// "-": standard input as a SOURCE, standard output as an OUTPUT.
inline constexpr std::string_view StandardStream = "-";

// The name a source is read under: /dev/stdin for "-".
std::string SourcePath(const std::string &source);

// The name an output is written under: /dev/stdout for "-", written as it stands; any other
// name with "." and the extension appended when it has none.
std::string OutputPath(const std::string &output, std::string_view extension);

// Reads source as the window's open command does once a file was chosen, under the system
// decimal separator of the environment; warns on stderr when the capacity cut the read short.
// Throws IoError.
void LoadSource(qor::SessionStore &store, const std::string &source);

// The warning on stderr when the capacity cut the read of source short.
void WarnIfCutShort(bool cutShort, const std::string &source);

} // namespace qorcli
