#include "cli/ConvertCommand.h"

#include "cli/CommandRun.h"
#include "cli/Conversion.h"
#include "cli/Diagnostics.h"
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
    std::string outDir;
    bool comma = false;
    bool split = false;
    std::string language = "de";
    ProcessingArguments processing;
};

// Strips the access key mark from a menu caption.
std::string WithoutAccessKey(std::string_view caption) {
    std::string text;
    for (const char c : caption)
        if (c != '&')
            text += c;
    return text;
}

// Where the caption and the contents begin in a line of the format list.
constexpr std::size_t CaptionColumn = 14;
constexpr std::size_t ContentsColumn = 34;

std::string FormatLine(std::string_view name, std::string_view caption, std::string_view contents) {
    std::string line = "  " + std::string(name);
    line.resize(CaptionColumn, ' ');
    line += WithoutAccessKey(caption);
    line.resize(ContentsColumn, ' ');
    return line.append(contents).append("\n");
}

// The formats with what each holds, as the usage text and the usage errors show them.
std::string FormatList() {
    std::string list = "FORMAT is one of:\n";
    for (const qor::ExportFormat &format : qor::ExportFormats)
        list += FormatLine(format.cliName, format.caption, format.contents);
    for (const qor::NumericOutput &output : qor::NumericOutputs)
        list += FormatLine(output.cliName, output.caption, output.contents);
    return list;
}

CLI::Validator KnownFormat() {
    return CLI::Validator(
        [](std::string &name) -> std::string {
            const OutputFormat format = OutputFormat::Named(name);
            return format.rows || format.numbers ? "" : "unknown format '" + name + "'";
        },
        "");
}

// The usage errors that the words show: the number of files, standard input and output where
// they cannot serve, a range that falls.
void CheckArguments(const ConvertArguments &arguments) {
    const std::size_t count = arguments.files.size();
    const bool batch = !arguments.outDir.empty();
    if (batch ? count == 0 : count != 2)
        throw CLI::ArgumentMismatch(batch ? "convert --out-dir needs at least one SOURCE"
                                          : "convert needs SOURCE and OUTPUT");
    if (arguments.outDir == StandardStream)
        throw CLI::ValidationError("--out-dir", "- (standard output) is no folder");
    if (batch && std::ranges::find(arguments.files, StandardStream) != arguments.files.end())
        throw CLI::ValidationError("--out-dir", "- (standard input) is no source of a batch");
    if (!batch && arguments.files[1] == StandardStream && arguments.split)
        throw CLI::ValidationError("--split", "writes files, not standard output (-)");
    ProcessingOptionsOf(arguments.processing);
}

} // namespace

CommandRun AddConvertCommand(CLI::App &app) {
    auto arguments = std::make_shared<ConvertArguments>();
    CLI::App *convert = app.add_subcommand(
        "convert", "Reads SOURCE and writes it in FORMAT to OUTPUT (\".\" and the format's "
                   "extension appended when OUTPUT has none); prints every file written. - as "
                   "SOURCE reads standard input, - as OUTPUT writes standard output.");
    convert->add_option("FORMAT", arguments->format, "Export format, see below")
        ->required()
        ->check(KnownFormat());
    convert
        ->add_option("SOURCE OUTPUT", arguments->files,
                     "QOR-Precision ASCII export file and output file name; with --out-dir "
                     "any number of export files")
        ->required();
    convert->add_option("--out-dir", arguments->outDir,
                        "Write each SOURCE to DIR/<its name without extension>.<format's "
                        "extension>; a failing source is reported and the others go on");
    convert->add_flag("--comma", arguments->comma, "Comma as the decimal mark");
    convert->add_flag("--split", arguments->split,
                      "One file per curve, the curve's label before the extension");
    convert->add_option("--lang", arguments->language, "Language of messages")
        ->check(CLI::IsMember({"de", "en"}))
        ->capture_default_str();
    AddProcessingOptions(*convert, arguments->processing);
    convert->footer(FormatList());
    // A callback, unlike a text, is not passed on to the commands added after this one.
    app.footer([] { return FormatList(); });
    app.failure_message([convert](const CLI::App *failing, const CLI::Error &error) {
        std::string message = CLI::FailureMessage::simple(failing, error);
        return convert->parsed() ? message + FormatList() : message;
    });
    convert->callback([arguments] { CheckArguments(*arguments); });

    return [arguments] {
        const ConvertSettings settings{arguments->comma, arguments->split,
                                       arguments->language == "en" ? qor::Language::English
                                                                   : qor::Language::German,
                                       ProcessingOptionsOf(arguments->processing)};
        const OutputFormat format = OutputFormat::Named(arguments->format);
        if (arguments->outDir.empty()) {
            const std::string &source = arguments->files[0];
            return RunOnSource(source, [&] {
                qor::KeptFiles kept;
                kept.AddSource(SourcePath(source));
                Converter converter(format, settings);
                converter.Write(converter.Prepare(source), source, arguments->files[1], kept);
                return 0;
            });
        }
        return ConvertBatch(format, arguments->files, arguments->outDir, settings);
    };
}

} // namespace qorcli
