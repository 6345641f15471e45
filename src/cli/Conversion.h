#pragma once
// The conversion of sources on the command line: each source's export command with an output
// name as the name typed into the save dialog, after the processing options, its rows built
// straight into the bytes of the files, since no window shows them; or its numeric output. Reading,
// building and writing files without names may run on any thread; the files get their names in
// the order of the sources, so that no file is written over that an earlier source wrote.
#include "core/LanguageTexts.h"
#include "core/files/KeptFiles.h"
#include "core/formats/ExportFormats.h"
#include "core/formats/ExportPlan.h"
#include "core/formats/NumericExport.h"
#include "core/formats/RowBuilders.h"
#include "core/formats/StagedExport.h"
#include "core/numbers/FormatNumber.h"
#include "core/processing/ProcessingOptions.h"
#include "core/reading/SourceContents.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qorcli {

struct ConvertSettings {
    bool comma;
    bool split;
    qor::Language language;
    qor::ProcessingOptions processing;
};

// A format of the command line: one of the nine export formats or a numeric output.
struct OutputFormat {
    const qor::ExportFormat *rows = nullptr;
    const qor::NumericOutput *numbers = nullptr;

    // The format of a command-line name; neither when there is none.
    static OutputFormat Named(std::string_view name);
    std::string_view Extension() const;
    // What the second values are: the export format's kind, or the units text's.
    qor::ValueKind KindFor(std::string_view unitsText) const;
};

// A source read, processed and its files built: the read's warnings, the plan of its files (an
// export format's) or its files (a numeric output's), or the failure that ended it; and the
// plan's files where they were written ahead of their turn.
struct PreparedConversion {
    std::vector<std::string> warnings;
    std::unique_ptr<qor::ExportPlan> plan;
    std::vector<qor::NumericFile> numericFiles;
    std::exception_ptr failure;
    qor::StagedExport staged;
};

class Converter {
  public:
    Converter(const OutputFormat &format, const ConvertSettings &settings);

    // Reads the source and builds its rows. Safe to run on several threads at once.
    PreparedConversion Prepare(const std::string &source) const;
    // The same, the rows of an export format streamed into the files of `output` as they are
    // built, where that can be done (ExportStream), instead of kept in a plan; Write then gives
    // those files their names.
    PreparedConversion Prepare(const std::string &source, const std::string &output) const;
    // Builds the rows of contents made by the command itself, with the warnings given.
    PreparedConversion Prepare(const qor::SourceContents &contents,
                               std::vector<std::string> warnings) const;

    // Writes the files of a prepared plan under `output` ahead of their turn, without names yet,
    // where that can be done (StagedExport); Write then gives them their names. Safe to run on
    // several threads at once.
    void Stage(PreparedConversion &prepared, const std::string &output) const;

    // Writes a prepared conversion under `output` and prints what it did: the warnings of its
    // read, then the names of the files written (none for standard output). Throws its failure,
    // and CommandError when a file to write is a kept file. Every file written joins the kept
    // files.
    void Write(PreparedConversion prepared, const std::string &source, const std::string &output,
               qor::KeptFiles &kept);

  private:
    // `streamTo`: the file name the rows are streamed into; empty for a plan.
    void Build(const std::string &source, const std::string &streamTo,
               PreparedConversion &prepared) const;
    template <class Lines>
    void Build(const Lines &dataList, const qor::TextList &curveNames,
               const qor::HeaderTexts &headers, const std::string &streamTo,
               PreparedConversion &prepared) const;
    template <class Lines>
    bool Stream(const Lines &rows, const std::string &fileName, PreparedConversion &prepared) const;
    void RequireAllColumns(qor::BuildOutcome outcome) const;
    static std::vector<std::string> FileNames(const PreparedConversion &prepared,
                                              const std::string &fileName);
    static std::vector<std::string> WriteFiles(PreparedConversion &prepared,
                                               const std::string &fileName, qor::KeptFiles &kept,
                                               const std::string &source);

    OutputFormat format_;
    bool split_;
    qor::Language language_;
    qor::ProcessingOptions processing_;
    qor::NumberSettings numbers_;
};

// Converts every source into outDir, made when missing, as DIR/<source name without
// extension>.<extension>; the sources are read and built, and their files written ahead without
// names, on a worker per core. Names and failures are printed in the order of the sources; a
// failing source is reported and the others go on. Returns the exit code: 0 when all succeeded, 2
// when a source could not take the processing options, otherwise 1 when any failed.
int ConvertBatch(const OutputFormat &format, const std::vector<std::string> &sources,
                 const std::string &outDir, const ConvertSettings &settings);

} // namespace qorcli
