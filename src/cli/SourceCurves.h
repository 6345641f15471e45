#pragma once
// The curves a command that works on single curves takes from a source: every curve with its
// number and name, or the one an option names.
#include "cli/CliTexts.h"

#include "core/reading/CurveData.h"
#include "core/reading/SourceContents.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorcli {

struct NumberedCurve {
    int number;       // as in its marker ("V3" is 3)
    std::string name; // the name part of its curve line, in the system's code page
    std::vector<qor::CurvePoint> points;
};

// The curves of the source that have a number, in order; only the one `chosen` names when
// given. Throws SourceUsageError, naming `file`, when the source holds no curve of that number
// (the message names `option`) or none at all.
std::vector<NumberedCurve> CurvesOfSource(const qor::SourceContents &source,
                                          std::optional<int> chosen, std::string_view option,
                                          const CliTexts &texts, const std::string &file);

// The source's only curve, or the one `chosen` names. Throws SourceUsageError, naming `file`,
// as CurvesOfSource does, and when the source holds several curves and none is chosen.
NumberedCurve OneCurveOfSource(const qor::SourceContents &source, std::optional<int> chosen,
                               std::string_view option, const CliTexts &texts,
                               const std::string &file);

} // namespace qorcli
