/*
 * Turns one source into the files of an output format in two phases: a Prepare reads and processes
 * the source into a PreparedConversion, and a later Write prints its warnings and writes its
 * files. A row format is either streamed into staged files during Prepare, or built into a plan
 * that Stage can stage and Write can write; a numeric format is always planned as numeric files.
 * Any exception during preparation is caught into the PreparedConversion and rethrown by Write,
 * after the warnings are printed. The KeptFiles passed to Write records each file written, even
 * when a write fails partway.
 */
#include "cli/Conversion.h"

#include "cli/Diagnostics.h"
#include "cli/ProcessingArguments.h"
#include "cli/SourceLoading.h"
#include "cli/SystemDecimalSeparator.h"

#include "core/Cp1252.h"
#include "core/Errors.h"
#include "core/files/FolderSync.h"
#include "core/formats/ExportWriter.h"
#include "core/formats/RowBuilders.h"
#include "core/processing/CurveProcessing.h"
#include "core/reading/ReadWarnings.h"
#include "core/reading/SourceReader.h"

namespace qorcli {

OutputFormat OutputFormat::Named(std::string_view name) {
    return {qor::FindFormatByCliName(name), qor::FindNumericOutput(name)};
}

// Falls back to the numeric output's CLI name when the format has no row form, so at least one of
// the two lookups in Named must have succeeded.
std::string_view OutputFormat::Extension() const {
    return rows ? rows->defaultExtension : numbers->cliName;
}

// The units header decides the kind; without a recognisable one, a row format's own kind is used,
// or Level for a numeric format.
qor::ValueKind OutputFormat::KindFor(std::string_view unitsText) const {
    return qor::ValueKindOfUnits(unitsText, rows ? rows->values : qor::ValueKind::Level);
}

Converter::Converter(const OutputFormat &format, const ConvertSettings &settings)
    : format_(format), split_(settings.split), language_(settings.language),
      processing_(settings.processing), numbers_{SystemDecimalSeparatorFromEnvironment(),
                                                 settings.comma} {}

PreparedConversion Converter::Prepare(const std::string &source) const {
    PreparedConversion prepared;
    // Catching here rather than letting the exception pass keeps the read warnings together with
    // the failure, so Write can show them before reporting it.
    try {
        Build(source, {}, prepared);
    } catch (...) {
        prepared.failure = std::current_exception();
    }
    return prepared;
}

PreparedConversion Converter::Prepare(const std::string &source, const std::string &output) const {
    PreparedConversion prepared;
    try {
        // Only a row format streams; an empty path tells Build to plan instead.
        Build(source, format_.rows ? OutputPath(output, format_.Extension()) : std::string(),
              prepared);
    } catch (...) {
        prepared.failure = std::current_exception();
    }
    return prepared;
}

PreparedConversion Converter::Prepare(const qor::SourceContents &contents,
                                      std::vector<std::string> warnings) const {
    PreparedConversion prepared;
    prepared.warnings = std::move(warnings);
    try {
        Build(contents.DataList, contents.CurveNames, contents.Headers, {}, prepared);
    } catch (...) {
        prepared.failure = std::current_exception();
    }
    return prepared;
}

void Converter::Build(const std::string &source, const std::string &streamTo,
                      PreparedConversion &prepared) const {
    const qor::SourceView view(SourcePath(source), qor::SourceView::RawLines::Counted);
    // Warnings are taken from the view's report before any processing, so they survive a later
    // throw in the template Build.
    prepared.warnings = qor::ReadWarnings(view.Report(), view.DataList().empty(), language_);
    Build(view.DataList(), view.CurveNames(), view.Headers(), streamTo, prepared);
}

// The too-many-values stop ends the conversion with the message of the chosen language, before
// anything is written.
template <class Lines>
void Converter::Build(const Lines &dataList, const qor::TextList &curveNames,
                      const qor::HeaderTexts &headers, const std::string &streamTo,
                      PreparedConversion &prepared) const {
    const qor::ValueKind kind = format_.KindFor(headers[qor::UnitsText]);
    // Throws before any warning is added or any line processed when the source cannot take the
    // processing for this kind.
    RequireSourceTakes(dataList, processing_, kind, language_);
    for (std::string &warning : LeftOffTheLogAxisWarnings(
             qor::PointsLeftOffTheLogAxis(dataList, processing_, numbers_.systemSeparator),
             processing_.minimumPhase, language_))
        prepared.warnings.push_back(std::move(warning));
    const qor::ProcessedData lines(dataList, processing_,
                                   {kind, numbers_.systemSeparator, language_});
    // A numeric format never streams or builds a row plan, whatever streamTo holds.
    if (format_.numbers) {
        prepared.numericFiles = qor::PlanNumericExport(
            *format_.numbers,
            qor::NumericCurvesOf(lines.List(), curveNames, numbers_.systemSeparator), kind, headers,
            split_);
        return;
    }
    // When streaming fails to open, the rows are built again into a plan below, so a fallback plan
    // can follow a failed stream.
    if (!streamTo.empty() && Stream(lines.List(), streamTo, prepared))
        return;
    prepared.plan = std::make_unique<qor::ExportPlan>(*format_.rows, split_);
    RequireAllColumns(qor::PlanExport(lines.List(), numbers_, *prepared.plan));
}

// Streams the rows into the files of fileName; false when they could not be written so, after
// a build without errors: the rows are then built again into a plan.
template <class Lines>
bool Converter::Stream(const Lines &rows, const std::string &fileName,
                       PreparedConversion &prepared) const {
    qor::ExportStream stream(*format_.rows, split_, fileName);
    // A stream that could not be opened is reported as false before any row is written, so the
    // caller falls back to a plan.
    if (stream.Failed())
        return false;
    RequireAllColumns(qor::StreamExport(rows, numbers_, stream));
    prepared.staged = stream.Finish();
    // False when Finish staged nothing, which also sends the caller to the plan.
    return prepared.staged.Staged();
}

void Converter::RequireAllColumns(qor::BuildOutcome outcome) const {
    if (outcome == qor::BuildOutcome::TooManyColumns)
        throw qor::CommandError(qor::Utf8ToCp1252(qor::MessagesFor(language_).tooManyColumns));
}

void Converter::Stage(PreparedConversion &prepared, const std::string &output) const {
    // Streamed conversions already hold staged files and a failed preparation holds no plan worth
    // staging; both are left untouched.
    if (prepared.plan && !prepared.failure)
        prepared.staged =
            qor::StagedExport(*prepared.plan, OutputPath(output, format_.Extension()));
}

void Converter::Write(PreparedConversion prepared, const std::string &source,
                      const std::string &output, qor::KeptFiles &kept) {
    PrintWarnings(prepared.warnings, source, language_);
    // Warnings go out first, so a failed conversion still shows what its read found.
    if (prepared.failure)
        std::rethrow_exception(prepared.failure);
    const std::vector<std::string> finished =
        WriteFiles(prepared, OutputPath(output, format_.Extension()), kept, source);
    // Names of written files are listed only when the output is not the standard stream, keeping
    // that stream holding data alone.
    if (output != StandardStream)
        PrintFileNames(finished);
}

// The names of the files a prepared conversion writes under fileName, in order.
std::vector<std::string> Converter::FileNames(const PreparedConversion &prepared,
                                              const std::string &fileName) {
    // Staged files take precedence over a plan, and a plan over numeric files, matching the order
    // in which WriteFiles picks its writer.
    if (prepared.staged.Staged())
        return prepared.staged.Names();
    if (prepared.plan)
        return qor::ExportFileNames(*prepared.plan, fileName);
    return qor::NumericFileNames(prepared.numericFiles, fileName);
}

std::vector<std::string> Converter::WriteFiles(PreparedConversion &prepared,
                                               const std::string &fileName, qor::KeptFiles &kept,
                                               const std::string &source) {
    // Every name is checked against the kept files before the first is written, so a clash stops
    // the conversion with nothing written.
    kept.RequireNoneKept(FileNames(prepared, fileName));
    // The files of a split share their folder: it is synced once, after the last is named.
    qor::FolderSyncBatch folders;
    std::vector<std::string> finished;
    try {
        if (prepared.staged.Staged())
            prepared.staged.Commit(finished);
        else if (prepared.plan)
            qor::WriteExport(*prepared.plan, fileName, finished);
        else
            qor::WriteNumericFiles(prepared.numericFiles, fileName, finished);
        folders.Finish();
    } catch (const std::exception &) {
        // Files finished before the failure are still recorded with their source; the folder sync
        // is skipped on this path.
        kept.AddWritten(finished, source);
        throw;
    }
    kept.AddWritten(finished, source);
    return finished;
}

} // namespace qorcli
