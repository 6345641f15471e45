/*
 * Picks the numbered curves of a loaded source for commands that work on single curves, refusing
 * with a SourceUsageError when none fits. OneCurveOfSource builds on CurvesOfSource and adds the
 * rule that exactly one curve must remain.
 */
#include "cli/SourceCurves.h"

#include "cli/ProcessingArguments.h"

#include "core/Cp1252.h"
#include "core/processing/CurveProcessing.h"

namespace qorcli {
namespace {

// Each refusal is converted to CP1252 and names the file.
[[noreturn]] void Refuse(const std::string &message, const std::string &file) {
    throw SourceUsageError(qor::Utf8ToCp1252(message), file);
}

} // namespace

std::vector<NumberedCurve> CurvesOfSource(const qor::SourceContents &source,
                                          std::optional<int> chosen, std::string_view option,
                                          const CliTexts &texts, const std::string &file) {
    std::vector<NumberedCurve> curves;
    for (qor::Curve &curve : qor::CurvesFromData(source.DataList)) {
        const std::optional<int> number = qor::CurveNumberOf(curve.marker);
        if (!number || (chosen && *number != *chosen))
            continue;
        // A curve numbered 3 takes CurveNames[2], and a number past the end of the list gets an
        // empty name.
        const auto index = static_cast<std::size_t>(*number - 1);
        std::string name = index < source.CurveNames.size() ? source.CurveNames[index] : "";
        curves.push_back({*number, std::move(name), std::move(curve.points)});
    }
    // The chosen case is tested first, so its message names the option and the number rather than
    // only saying that no curve is held.
    if (chosen && curves.empty())
        Refuse(Fill(texts.optionCurveNotHeld, {option, std::to_string(*chosen)}), file);
    if (curves.empty())
        Refuse(std::string(texts.noCurveHeld), file);
    return curves;
}

NumberedCurve OneCurveOfSource(const qor::SourceContents &source, std::optional<int> chosen,
                               std::string_view option, const CliTexts &texts,
                               const std::string &file) {
    std::vector<NumberedCurve> curves = CurvesOfSource(source, chosen, option, texts, file);
    if (curves.size() > 1)
        Refuse(Fill(texts.curveToBeNamed, {std::to_string(curves.size()), option}), file);
    // CurvesOfSource never returns an empty list, so front() here is the only curve.
    return std::move(curves.front());
}

} // namespace qorcli
