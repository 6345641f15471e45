#include "cli/CliCommands.h"
#include "cli/SourceLoading.h"

#include "core/Errors.h"
#include "core/ExportCommand.h"
#include "core/ExportFormats.h"
#include "core/LanguageTexts.h"

#include <iostream>
#include <memory>

namespace qorcli {
namespace {

struct ConvertArguments {
    std::string format;
    std::string source;
    std::string output;
    bool comma = false;
    bool split = false;
    std::string language = "de";
};

struct ConvertSettings {
    bool comma;
    bool split;
    qor::Language language;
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

// One source's conversion: its export command with output as the name typed into the save
// dialog. Returns the files written. The too-many-values stop ends it with the message of the
// chosen language, before anything is written.
std::vector<std::string> ConvertSource(const qor::ExportFormat &format, const std::string &source,
                                       const std::string &output, const ConvertSettings &settings) {
    auto store = std::make_unique<qor::SessionStore>();
    LoadSource(*store, source);
    qor::ApplyLanguageSlots(*store, settings.language);
    store->DecimalComma = settings.comma;
    store->Split = settings.split;
    if (qor::BuildRows(*store, format) == qor::BuildOutcome::Stop)
        throw qor::CommandError((*store)[qor::TooManyColumnsMessage]);
    return qor::WriteExport(*store, format,
                            qor::WithDefaultExtension(output, format.defaultExtension));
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
    convert->add_option("SOURCE", arguments->source, "QOR-Precision ASCII export file")->required();
    convert->add_option("OUTPUT", arguments->output, "Output file name")->required();
    convert->add_flag("--comma", arguments->comma, "Comma as the decimal mark");
    convert->add_flag("--split", arguments->split,
                      "One file per curve, the curve's label before the extension");
    convert->add_option("--lang", arguments->language, "Language of messages")
        ->check(CLI::IsMember({"de", "en"}))
        ->capture_default_str();
    convert->footer(FormatList());
    app.footer(FormatList());
    app.failure_message([convert](const CLI::App *failing, const CLI::Error &error) {
        std::string message = CLI::FailureMessage::simple(failing, error);
        return convert->parsed() ? message + FormatList() : message;
    });

    return [arguments] {
        const ConvertSettings settings{arguments->comma, arguments->split,
                                       arguments->language == "en" ? qor::Language::English
                                                                   : qor::Language::German};
        const qor::ExportFormat &format = *qor::FindFormatByCliName(arguments->format);
        for (const std::string &name :
             ConvertSource(format, arguments->source, arguments->output, settings))
            std::cout << name << '\n';
        return 0;
    };
}

} // namespace qorcli
