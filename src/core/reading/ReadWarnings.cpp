/*
 * Turns a ReadReport into warning texts in the language's message table: one per "//VAL" line
 * taken as data, one for a read cut short at the raw list's capacity, one for an empty data list.
 * Each text is converted to Windows-1252.
 */
#include "core/reading/ReadWarnings.h"

#include "core/Cp1252.h"
#include "core/reading/SourceContents.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qor {
namespace {

// The text with its "{}" replaced by the number.
std::string WithNumber(std::string_view text, std::int64_t number) {
    constexpr std::string_view Slot = "{}";
    std::string filled(text);
    filled.replace(filled.find(Slot), Slot.size(), std::to_string(number));
    return Utf8ToCp1252(filled);
}

} // namespace

std::vector<std::string> ReadWarnings(const ReadReport &report, bool dataListEmpty,
                                      Language language) {
    const MessageTexts &texts = MessagesFor(language);
    std::vector<std::string> warnings;
    for (const std::int32_t line : report.curveLinesTakenAsData)
        warnings.push_back(WithNumber(texts.curveLineTakenAsData, line));
    if (report.truncated)
        warnings.push_back(WithNumber(texts.cutShort, RawLineCapacity));
    if (dataListEmpty)
        warnings.push_back(Utf8ToCp1252(texts.noCurveLine));
    return warnings;
}

} // namespace qor
