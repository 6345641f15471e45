#pragma once
// The files of an export written ahead of their turn, on any thread: each file of a plan goes to
// a new file without a name in its target's folder and is synced there; it gets its name only in
// its turn (Commit), as WriteExport gives it. Staging is only a head start: where any step fails,
// or where a file would not be written without a name (a device, a FIFO, a file system without
// unnamed files, a curve label that names no file of its own), nothing is staged, and the export
// is written by WriteExport, which meets that failure in its order.
#include "core/files/FileReplacement.h"
#include "core/formats/ExportPlan.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

class StagedExport {
  public:
    StagedExport() = default;
    // Stages the files of the plan under fileName.
    StagedExport(const ExportPlan &plan, const std::string &fileName);

    // A new file without a name for `name`, its header line written: none where the label names
    // no file of its own, the target is not replaced by a new file, or a step fails.
    static std::optional<FileReplacement> OpenAhead(const std::string &name, std::string_view label,
                                                    const ExportFormat &format);
    // Adds a file opened ahead, written and synced, as the next file of the export.
    void Add(std::string name, std::string label, FileReplacement replacement);

    bool Staged() const noexcept { return !files_.empty(); }
    // The names the staged files will have, in order.
    std::vector<std::string> Names() const;
    // The files staged, each holding a descriptor until it is committed or dropped.
    std::size_t Count() const noexcept { return files_.size(); }

    // Gives the staged files their names in order, with WriteExport's checks and errors, and
    // appends each name to `finished` once it has it. Throws IoError or
    // RepeatedCurveLabelError; the files after a failure are dropped, those before it stay.
    void Commit(std::vector<std::string> &finished);

  private:
    struct File {
        std::string name;
        std::string label; // a curve file's; empty for the chosen file
        FileReplacement replacement;
    };

    bool Stage(const ExportPlan &plan, std::size_t file, const std::string &name);

    std::vector<File> files_;
};

} // namespace qor
