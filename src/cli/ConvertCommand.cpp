#include "cli/CliCommands.h"
#include "cli/Conversion.h"

#include "core/Errors.h"
#include "core/ExportCommand.h"
#include "core/ExportFormats.h"
#include "core/KeptFiles.h"
#include "core/LanguageTexts.h"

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

// The formats with what each holds, as the usage text and the usage errors show them.
std::string FormatList() {
    std::string list = "FORMAT is one of:\n";
    for (const qor::ExportFormat &format : qor::ExportFormats) {
        std::string line = "  " + std::string(format.cliName);
        line.resize(CaptionColumn, ' ');
        line += WithoutAccessKey(format.caption);
        line.resize(ContentsColumn, ' ');
        list.append(line).append(format.contents).append("\n");
    }
    return list;
}

CLI::Validator KnownFormat() {
    return CLI::Validator(
        [](std::string &name) -> std::string {
            return qor::FindFormatByCliName(name) ? "" : "unknown format '" + name + "'";
        },
        "");
}

} // namespace

CommandRun AddConvertCommand(CLI::App &app) {
    auto arguments = std::make_shared<ConvertArguments>();
    CLI::App *convert = app.add_subcommand(
        "convert", "Reads SOURCE and writes it in FORMAT to OUTPUT (\".\" and the format's "
                   "extension appended when OUTPUT has none); prints every file written.");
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
    convert->footer(FormatList());
    // A callback, unlike a text, is not passed on to the commands added after this one.
    app.footer([] { return FormatList(); });
    app.failure_message([convert](const CLI::App *failing, const CLI::Error &error) {
        std::string message = CLI::FailureMessage::simple(failing, error);
        return convert->parsed() ? message + FormatList() : message;
    });

    convert->callback([arguments] {
        const std::size_t count = arguments->files.size();
        if (arguments->outDir.empty() ? count != 2 : count == 0)
            throw CLI::ArgumentMismatch(arguments->outDir.empty()
                                            ? "convert needs SOURCE and OUTPUT"
                                            : "convert --out-dir needs at least one SOURCE");
    });

    return [arguments] {
        const ConvertSettings settings{arguments->comma, arguments->split,
                                       arguments->language == "en" ? qor::Language::English
                                                                   : qor::Language::German};
        const qor::ExportFormat &format = *qor::FindFormatByCliName(arguments->format);
        if (arguments->outDir.empty()) {
            const std::string &source = arguments->files[0];
            return RunOnSource(source, [&] {
                qor::KeptFiles kept;
                kept.AddSource(source);
                Converter converter(format, settings);
                converter.Write(converter.Prepare(source), source, arguments->files[1], kept);
                return 0;
            });
        }
        return ConvertBatch(format, arguments->files, arguments->outDir, settings);
    };
}

} // namespace qorcli
