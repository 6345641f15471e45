/*
 * Registers the `convert` subcommand on a CLI11 app and returns the work that runs once parsing
 * has succeeded. The parser fills a ConvertArguments shared by the check callback and the returned
 * run, so both see the same parsed words. The callback throws usage errors before any file is
 * read. The run builds ConvertSettings and then either converts one SOURCE into one OUTPUT through
 * a Converter, or hands all sources to ConvertBatch when `--out-dir` is given. FormatList and
 * KnownFormat both go through the tables of export formats and numeric outputs, so the listed
 * formats and the accepted ones match.
 */
#include "cli/ConvertCommand.h"

#include "cli/CommandLine.h"
#include "cli/CommandRun.h"
#include "cli/Conversion.h"
#include "cli/Diagnostics.h"
#include "cli/HelpFormatter.h"
#include "cli/ProcessingArguments.h"
#include "cli/SourceLoading.h"

#include "core/Errors.h"
#include "core/LanguageTexts.h"
#include "core/files/KeptFiles.h"
#include "core/formats/ExportFormats.h"
#include "core/formats/NumericExport.h"

#include <algorithm>
#include <memory>

namespace qorcli {
namespace {

struct ConvertArguments {
    std::string format;
    // SOURCE OUTPUT, or with --out-dir any number of sources.
    std::vector<std::string> files;
    // Empty when `--out-dir` is not given; any non-empty value switches the command to batch
    // conversion.
    std::string outDir;
    bool comma = false;
    bool split = false;
    std::string language;
    ProcessingArguments processing;
};

// Strips the access key mark from a menu caption.
std::string WithoutAccessKey(std::string_view caption) {
    // Every '&' is dropped, so "&Text" becomes "Text", and a doubled "&&" loses both marks.
    std::string text;
    for (const char c : caption)
        if (c != '&')
            text += c;
    return text;
}

// Where the caption and the contents begin in a line of the format list.
constexpr std::size_t CaptionColumn = 14;
constexpr std::size_t ContentsColumn = 34;

// The name follows two blanks; `resize` pads it with blanks to column 14, or cuts it there when it
// is longer. The caption is padded or cut the same way at column 34, and the contents wrap from
// column 34 up to HelpWidth.
std::string FormatLine(std::string_view name, std::string_view caption, std::string_view contents) {
    std::string line = "  " + std::string(name);
    line.resize(CaptionColumn, ' ');
    line += WithoutAccessKey(caption);
    line.resize(ContentsColumn, ' ');
    return line + Wrapped(contents, ContentsColumn, ContentsColumn, HelpWidth) + "\n";
}

// The usage errors that the words show: the number of files, standard input and output where
// they cannot serve, a range that falls.
void CheckArguments(const ConvertArguments &arguments, const CliTexts &texts) {
    const std::size_t count = arguments.files.size();
    const bool batch = !arguments.outDir.empty();
    // Without `--out-dir` exactly two words are needed (SOURCE and OUTPUT); with it, at least one.
    // For example, three files without `--out-dir` throw needsSourceAndOutput.
    if (batch ? count == 0 : count != 2)
        throw CLI::ValidationError(
            std::string(batch ? texts.outDirNeedsSource : texts.needsSourceAndOutput));
    if (arguments.outDir == StandardStream)
        throw CLI::ValidationError(std::string(texts.outDirNotStandardOutput));
    // In batch mode, "-" may not stand among the sources.
    if (batch && std::ranges::find(arguments.files, StandardStream) != arguments.files.end())
        throw CLI::ValidationError(std::string(texts.batchNotStandardInput));
    if (!batch && arguments.files[1] == StandardStream && arguments.split)
        throw CLI::ValidationError(std::string(texts.splitNotStandardOutput));
    // Called only for the usage errors it throws; the run builds the options again from the same
    // arguments.
    ProcessingOptionsOf(arguments.processing, texts);
}

} // namespace

// A title line, then one line per export format and then one per numeric output, all in the same
// column layout.
std::string FormatList(const CliTexts &texts) {
    std::string list = std::string(texts.formatListTitle) + "\n";
    for (const qor::ExportFormat &format : qor::ExportFormats)
        list += FormatLine(format.cliName, format.caption, format.contents);
    for (const qor::NumericOutput &output : qor::NumericOutputs)
        list += FormatLine(output.cliName, output.caption, output.contents);
    return list;
}

CLI::Validator KnownFormat(const CliTexts &texts) {
    return CLI::Validator(
        [&texts](std::string &name) -> std::string {
            const OutputFormat format = OutputFormat::Named(name);
            // CLI11 takes an empty result as valid and any other text as the error message.
            // `texts` is captured by reference, so it must outlive the app.
            return format.rows || format.numbers ? "" : Fill(texts.unknownFormat, {name});
        },
        "");
}

CommandRun AddConvertCommand(CLI::App &app, const CliTexts &texts) {
    // Held by a shared pointer because the options bind to its members and both lambdas keep it
    // alive after this function returns.
    auto arguments = std::make_shared<ConvertArguments>();
    CLI::App *convert = app.add_subcommand("convert", std::string(texts.convertDescription));
    convert->add_option("FORMAT", arguments->format, std::string(texts.convertFormat))
        ->type_name("")
        ->required()
        ->check(KnownFormat(texts));
    convert->add_option("SOURCE OUTPUT", arguments->files, std::string(texts.convertFiles))
        ->type_name("")
        ->required();
    convert->add_option("--out-dir", arguments->outDir, std::string(texts.convertOutDir))
        ->type_name("DIR");
    convert->add_flag("--comma", arguments->comma, std::string(texts.convertComma));
    convert->add_flag("--split", arguments->split, std::string(texts.convertSplit));
    AddLanguageOption(*convert, arguments->language, texts);
    AddProcessingOptions(*convert, arguments->processing, texts);
    convert->footer([&texts] { return FormatList(texts); });
    // A callback, unlike a text, is not passed on to the commands added after this one.
    app.footer([&texts] { return FormatList(texts); });
    // Runs after this subcommand is parsed, so a usage error is raised as a CLI11 validation error
    // before the run starts.
    convert->callback([arguments, &texts] { CheckArguments(*arguments, texts); });

    return [arguments, &texts] {
        // A language of "en" gives English; any other value gives German.
        const ConvertSettings settings{arguments->comma, arguments->split,
                                       arguments->language == "en" ? qor::Language::English
                                                                   : qor::Language::German,
                                       ProcessingOptionsOf(arguments->processing, texts)};
        const OutputFormat format = OutputFormat::Named(arguments->format);
        if (arguments->outDir.empty()) {
            const std::string &source = arguments->files[0];
            return RunOnSource(source, settings.language, [&] {
                qor::KeptFiles kept;
                // Putting the source among the kept files makes Write refuse to write over it, for
                // example when OUTPUT names the source itself.
                kept.AddSource(SourcePath(source));
                Converter converter(format, settings);
                const std::string &output = arguments->files[1];
                converter.Write(converter.Prepare(source, output), source, output, kept);
                return 0;
            });
        }
        return ConvertBatch(format, arguments->files, arguments->outDir, settings);
    };
}

} // namespace qorcli
