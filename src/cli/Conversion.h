#pragma once
// The conversion of sources on the command line: each source's export command with an output
// name as the name typed into the save dialog, its rows built straight into the bytes of the
// files, since no window shows them. A batch converts on a worker per core.
#include "core/ExportCommand.h"
#include "core/ExportFormats.h"
#include "core/LanguageTexts.h"
#include "core/SessionStore.h"

#include <exception>
#include <string>
#include <vector>

namespace qorcli {

struct ConvertSettings {
    bool comma;
    bool split;
    qor::Language language;
};

// What one conversion did: whether the capacity cut its read short, the files it wrote, and the
// failure that ended it (none when it succeeded).
struct ConversionOutcome {
    bool cutShort = false;
    std::vector<std::string> written;
    std::exception_ptr failure;
};

// Converts sources one after another, keeping its memory from one to the next.
class Converter {
  public:
    Converter(const qor::ExportFormat &format, const ConvertSettings &settings);

    ConversionOutcome Convert(const std::string &source, const std::string &output);

  private:
    void Run(const std::string &source, const std::string &output, ConversionOutcome &outcome);

    const qor::ExportFormat &format_;
    qor::SessionStore store_;
    qor::ExportPlan plan_;
    qor::NumberSettings numbers_;
};

// Prints what the conversion of `source` did: the warning when its read was cut short, then
// the names of the files written; rethrows its failure.
void PrintOutcome(const ConversionOutcome &outcome, const std::string &source);

// Converts every source into outDir, as DIR/<source name without extension>.<extension>, on a
// worker per core. Names and failures are printed in the order of the sources; a failing source
// is reported and the others go on. Returns the exit code: 0 when all succeeded, 1 when any
// failed.
int ConvertBatch(const qor::ExportFormat &format, const std::vector<std::string> &sources,
                 const std::string &outDir, const ConvertSettings &settings);

} // namespace qorcli
