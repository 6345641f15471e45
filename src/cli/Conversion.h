#pragma once
// The conversion of sources on the command line: each source's export command with an output
// name as the name typed into the save dialog, its rows built straight into the bytes of the
// files, since no window shows them. Reading and building may run on any thread; the files are
// written in the order of the sources, so that no file is written over that an earlier source
// wrote.
#include "core/ExportCommand.h"
#include "core/ExportFormats.h"
#include "core/KeptFiles.h"
#include "core/LanguageTexts.h"
#include "core/SessionStore.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace qorcli {

struct ConvertSettings {
    bool comma;
    bool split;
    qor::Language language;
};

// A source read and its rows built: the read's warnings, the plan of its files, or the failure
// that ended it.
struct PreparedConversion {
    std::vector<std::string> warnings;
    std::unique_ptr<qor::ExportPlan> plan;
    std::exception_ptr failure;
};

class Converter {
  public:
    Converter(const qor::ExportFormat &format, const ConvertSettings &settings);

    // Reads the source and builds its rows. Safe to run on several threads at once.
    PreparedConversion Prepare(const std::string &source) const;

    // Writes a prepared conversion under `output` and prints what it did: the warnings of its
    // read, then the names of the files written. Throws its failure, and CommandError when a
    // file to write is a kept file. Every file written joins the kept files.
    void Write(const PreparedConversion &prepared, const std::string &source,
               const std::string &output, qor::KeptFiles &kept);

  private:
    void Build(const std::string &source, PreparedConversion &prepared) const;

    const qor::ExportFormat &format_;
    bool split_;
    qor::NumberSettings numbers_;
    qor::SessionStore store_; // the language's texts; the file variable of every file written
};

// Converts every source into outDir, made when missing, as DIR/<source name without
// extension>.<extension>; the sources are read and built on a worker per core. Names and
// failures are printed in the order of the sources; a failing source is reported and the others
// go on. Returns the exit code: 0 when all succeeded, 1 when any failed.
int ConvertBatch(const qor::ExportFormat &format, const std::vector<std::string> &sources,
                 const std::string &outDir, const ConvertSettings &settings);

} // namespace qorcli
