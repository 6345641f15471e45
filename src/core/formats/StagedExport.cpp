/*
 * Stages each file of an export plan as an unnamed, synced replacement file, then gives them their
 * names in order on Commit. The constructor opens and writes every file ahead of time; if any file
 * fails, every file staged so far is dropped, so Staged() reports false and the export must be
 * written another way. OpenAhead writes the format's header line before the plan's row bytes,
 * adding a line end only when the format asks for one and the header is not empty. Commit applies
 * the curve-label check to each file after the first and records each committed name.
 */
#include "core/formats/StagedExport.h"

#include "core/Errors.h"
#include "core/files/WriteAll.h"
#include "core/formats/ExportWriter.h"

namespace qor {

StagedExport::StagedExport(const ExportPlan &plan, const std::string &fileName) {
    const std::vector<ExportPlan::File> &files = plan.Files();
    files_.reserve(files.size());
    for (std::size_t file = 0; file < files.size(); ++file) {
        // The first file takes fileName itself; each later one takes a name derived from its curve
        // label.
        const std::string name = file == 0 ? fileName : CurveFileName(fileName, files[file].label);
        if (!Stage(plan, file, name)) {
            // Clearing drops every file staged so far, so a partial stage is never committed.
            files_.clear();
            return;
        }
    }
}

std::optional<FileReplacement> StagedExport::OpenAhead(const std::string &name,
                                                       std::string_view label,
                                                       const ExportFormat &format) {
    // A label with a slash or NUL names no file of its own, so that file is not staged.
    if (label.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
        return std::nullopt;
    try {
        std::optional<FileReplacement> replacement = FileReplacement::Ahead(name);
        const std::string_view lineEnd = format.headerNeedsLineEnd && !format.headerLine.empty()
                                             ? format.lineEnd
                                             : std::string_view();
        if (!replacement || WriteAll(replacement->Descriptor(), format.headerLine) != 0 ||
            WriteAll(replacement->Descriptor(), lineEnd) != 0)
            return std::nullopt;
        return replacement;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

void StagedExport::Add(std::string name, std::string label, FileReplacement replacement) {
    files_.push_back({std::move(name), std::move(label), std::move(replacement)});
}

// Writes the rows of one file without a name and syncs it; false when that cannot be done ahead
// of its turn.
bool StagedExport::Stage(const ExportPlan &plan, std::size_t file, const std::string &name) {
    const std::string &label = plan.Files()[file].label;
    std::optional<FileReplacement> replacement = OpenAhead(name, label, plan.Format());
    if (!replacement || WriteAll(replacement->Descriptor(), plan.BytesOf(file)) != 0 ||
        replacement->Sync() != 0)
        return false;
    Add(name, label, std::move(*replacement));
    return true;
}

std::vector<std::string> StagedExport::Names() const {
    std::vector<std::string> names;
    names.reserve(files_.size());
    for (const File &file : files_)
        names.push_back(file.name);
    return names;
}

void StagedExport::Commit(std::vector<std::string> &finished) {
    std::vector<File> files;
    // Swapping first leaves files_ empty even when a throw ends the loop, so nothing is committed
    // twice.
    files.swap(files_);
    for (std::size_t file = 0; file < files.size(); ++file) {
        if (file > 0)
            RequireCurveFileOfItsOwn(files[file].label, files[file].name, finished);
        if (const int err = files[file].replacement.Commit())
            throw IoError(IoCodeFromErrno(err), files[file].name);
        finished.push_back(files[file].name);
    }
}

} // namespace qor
