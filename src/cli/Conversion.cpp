#include "cli/Conversion.h"

#include "cli/CliCommands.h"
#include "cli/SourceLoading.h"

#include "core/Errors.h"
#include "core/SourceReader.h"

#include <iostream>

namespace qorcli {

Converter::Converter(const qor::ExportFormat &format, const ConvertSettings &settings)
    : format_(format),
      plan_(format, settings.split), numbers_{SystemDecimalSeparatorFromEnvironment(),
                                              settings.comma} {
    qor::ApplyLanguageSlots(store_, settings.language);
}

ConversionOutcome Converter::Convert(const std::string &source, const std::string &output) {
    ConversionOutcome outcome;
    try {
        Run(source, output, outcome);
    } catch (...) {
        outcome.failure = std::current_exception();
    }
    return outcome;
}

// The too-many-values stop ends the conversion with the message of the chosen language, before
// anything is written.
void Converter::Run(const std::string &source, const std::string &output,
                    ConversionOutcome &outcome) {
    const qor::SourceView view(source, qor::SourceView::RawLines::Counted);
    outcome.cutShort = view.Report().truncated;
    plan_.Clear();
    if (qor::PlanExport(view.DataList(), numbers_, plan_) == qor::BuildOutcome::TooManyColumns)
        throw qor::CommandError(store_[qor::TooManyColumnsMessage]);
    outcome.written = qor::WriteExport(store_, plan_,
                                       qor::WithDefaultExtension(output, format_.defaultExtension));
}

void PrintOutcome(const ConversionOutcome &outcome, const std::string &source) {
    WarnIfCutShort(outcome.cutShort, source);
    if (outcome.failure)
        std::rethrow_exception(outcome.failure);
    for (const std::string &name : outcome.written)
        std::cout << name << '\n';
}

} // namespace qorcli
