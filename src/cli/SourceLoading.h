#pragma once
// The first step of every command that works on a source file: read it into a fresh store.
#include "core/SessionStore.h"
#include "core/SourceReader.h"

#include <string>

namespace qorcli {

// Reads source as the window's open command does once a file was chosen, under the system
// decimal separator of the environment; a FIFO or pipe is read as a stream. Warns on stderr
// when the capacity cut the read short. Throws IoError or NotAFileError.
void LoadSource(qor::SessionStore &store, const std::string &source);

// The warning on stderr when the capacity cut the read of source short.
void WarnIfCutShort(const qor::ReadReport &report, const std::string &source);

} // namespace qorcli
