/*
 * Splits a data line at its first and second semicolons and reads each piece with ValueOfText. It
 * keeps views into the line beside the numbers, so the result must not outlive the line's text.
 */
#include "core/reading/DataPoint.h"

#include "core/numbers/FormatNumber.h"
#include "core/reading/ValueSplit.h"

namespace qor {

std::optional<DataPoint> ReadDataPoint(std::string_view line, char systemSeparator) {
    const SplitText head = SplitAtFirstSemicolon(line);
    if (head.after.size() == line.size())
        return std::nullopt; // no ";": a single value
    const SplitText tail = SplitAtFirstSemicolon(head.after);
    // As with the whole line, an unchanged remainder means the second piece held no ';'; a ';' in
    // the third piece means four or more values.
    const bool hasPhase = tail.after.size() != head.after.size();
    if (hasPhase && tail.after.find(';') != std::string_view::npos)
        return std::nullopt;
    const std::string_view valueText = hasPhase ? tail.before : head.after;
    const std::optional<double> frequency = ValueOfText(head.before, systemSeparator);
    const std::optional<double> value = ValueOfText(valueText, systemSeparator);
    const std::optional<double> phase =
        hasPhase ? ValueOfText(tail.after, systemSeparator) : std::nullopt;
    if (!frequency || !value || (hasPhase && !phase))
        return std::nullopt;
    return DataPoint{{*frequency, *value, phase},
                     head.before,
                     valueText,
                     hasPhase ? tail.after : std::string_view()};
}

} // namespace qor
