#pragma once
// What a read did not take as the measurement's data, as both programs report it.
#include "core/LanguageTexts.h"
#include "core/reading/SourceReader.h"

#include <string>
#include <vector>

namespace qor {

// The warnings of a read, in this order: each line that begins with "//VAL" but was taken as a
// data line, the capacity that cut the read short, a file without any curve line (its data list
// is empty). In the language's texts, in Windows-1252.
std::vector<std::string> ReadWarnings(const ReadReport &report, bool dataListEmpty,
                                      Language language);

} // namespace qor
