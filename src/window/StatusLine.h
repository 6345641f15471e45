#pragma once
// The texts of the main window's status line: what an export, plot or saved image wrote, and the
// warnings of a read or of the processing.
#include "core/LanguageTexts.h"
#include "core/reading/SourceReader.h"

#include <QString>

#include <string>
#include <vector>

namespace qorwin {

// "2 Dateien geschrieben: a_V1.frd, a_V2.frd": the files by their names without the folder.
QString WrittenText(const std::vector<std::string> &fileNames, qor::Language language);

// "src.txt: Warnung: …" with the warnings (in Windows-1252) one after the other; empty without
// any.
QString WarningsText(const QString &fileName, const std::vector<std::string> &warnings,
                     qor::Language language);

// The warnings of a read of `fileName` that left the data list empty or not; when it left it
// empty where the window held data before, the warnings say that the data were replaced.
QString ReadText(const QString &fileName, const qor::ReadReport &report, bool dataListEmpty,
                 bool replacedData, qor::Language language);

// The warning for points the processing left out, for a count above 0; none for 0.
std::vector<std::string> LeftOutWarnings(std::size_t count, qor::Language language);

} // namespace qorwin
