#include "cli/Conversion.h"

#include "cli/CliCommands.h"
#include "cli/SourceLoading.h"

#include "core/Errors.h"
#include "core/SourceReader.h"

namespace qorcli {

Converter::Converter(const qor::ExportFormat &format, const ConvertSettings &settings)
    : format_(format),
      split_(settings.split), numbers_{SystemDecimalSeparatorFromEnvironment(), settings.comma} {
    qor::ApplyLanguageSlots(store_, settings.language);
}

PreparedConversion Converter::Prepare(const std::string &source) const {
    PreparedConversion prepared;
    try {
        Build(source, prepared);
    } catch (...) {
        prepared.failure = std::current_exception();
    }
    return prepared;
}

// The too-many-values stop ends the conversion with the message of the chosen language, before
// anything is written.
void Converter::Build(const std::string &source, PreparedConversion &prepared) const {
    const qor::SourceView view(source, qor::SourceView::RawLines::Counted);
    prepared.warnings = ReadWarnings(view.Report(), view.DataList().empty());
    prepared.plan = std::make_unique<qor::ExportPlan>(format_, split_);
    if (qor::PlanExport(view.DataList(), numbers_, *prepared.plan) ==
        qor::BuildOutcome::TooManyColumns)
        throw qor::CommandError(store_[qor::TooManyColumnsMessage]);
}

void Converter::Write(const PreparedConversion &prepared, const std::string &source,
                      const std::string &output, qor::KeptFiles &kept) {
    PrintWarnings(prepared.warnings, source);
    if (prepared.failure)
        std::rethrow_exception(prepared.failure);
    const std::string fileName = qor::WithDefaultExtension(output, format_.defaultExtension);
    kept.RequireNoneKept(qor::ExportFileNames(*prepared.plan, fileName));
    std::vector<std::string> finished;
    try {
        qor::WriteExport(store_, *prepared.plan, fileName, finished);
    } catch (const std::exception &) {
        kept.AddWritten(finished, source);
        throw;
    }
    kept.AddWritten(finished, source);
    PrintFileNames(finished);
}

} // namespace qorcli
