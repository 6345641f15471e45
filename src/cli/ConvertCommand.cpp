#include "cli/CliCommands.h"
#include "cli/SourceLoading.h"

#include "core/Errors.h"
#include "core/ExportCommand.h"
#include "core/ExportFormats.h"
#include "core/KeptFiles.h"
#include "core/LanguageTexts.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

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

// The output folder's permissions before the umask, as mkdir gives them.
constexpr mode_t OutDirMode = 0777;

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
// dialog. Returns the files written, which join the kept files. The too-many-values stop ends it
// with the message of the chosen language, before anything is written; so does an output that
// would replace a kept file.
std::vector<std::string> ConvertSource(const qor::ExportFormat &format, const std::string &source,
                                       const std::string &output, const ConvertSettings &settings,
                                       qor::KeptFiles &kept) {
    auto store = std::make_unique<qor::SessionStore>();
    LoadSource(*store, source);
    qor::ApplyLanguageSlots(*store, settings.language);
    store->DecimalComma = settings.comma;
    store->Split = settings.split;
    if (qor::BuildRows(*store, format) == qor::BuildOutcome::TooManyColumns)
        throw qor::CommandError((*store)[qor::TooManyColumnsMessage]);
    const std::string fileName = qor::WithDefaultExtension(output, format.defaultExtension);
    kept.RequireNoneKept(qor::ExportFileNames(*store, format, fileName));
    std::vector<std::string> finished;
    try {
        qor::WriteExport(*store, format, fileName, finished);
    } catch (const std::exception &) {
        kept.AddWritten(finished, source);
        throw;
    }
    kept.AddWritten(finished, source);
    return finished;
}

// The output name of a source in batch mode: DIR/<source name without extension>.<extension>.
std::string BatchOutput(const std::string &source, const std::string &outDir,
                        std::string_view extension) {
    const std::filesystem::path stem = std::filesystem::path(source).stem();
    return (std::filesystem::path(outDir) / stem).string() + "." + std::string(extension);
}

// Creates the output folder of a batch when it does not exist, as mkdir does: its parent must
// exist. Throws IoError.
void CreateOutDir(const std::string &outDir) {
    if (::mkdir(outDir.c_str(), OutDirMode) != 0 && errno != EEXIST)
        throw qor::IoError(qor::IoCodeFromErrno(errno));
}

// Converts every source into outDir, made when missing; a failing source is reported and the
// others go on. No source is written over, nor a file written for an earlier source. Returns the
// exit code: 0 when all succeeded, 1 when any failed.
int ConvertBatch(const qor::ExportFormat &format, const std::vector<std::string> &sources,
                 const std::string &outDir, const ConvertSettings &settings) {
    try {
        CreateOutDir(outDir);
    } catch (const qor::CommandError &error) {
        ReportFailure(error, outDir);
        return 1;
    }
    qor::KeptFiles kept;
    for (const std::string &source : sources)
        kept.AddSource(source);
    int exitCode = 0;
    for (const std::string &source : sources) {
        const std::string output = BatchOutput(source, outDir, format.defaultExtension);
        exitCode =
            std::max(exitCode, RunOnSource(source, [&] {
                         PrintFileNames(ConvertSource(format, source, output, settings, kept));
                         return 0;
                     }));
    }
    return exitCode;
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
                PrintFileNames(ConvertSource(format, source, arguments->files[1], settings, kept));
                return 0;
            });
        }
        return ConvertBatch(format, arguments->files, arguments->outDir, settings);
    };
}

} // namespace qorcli
