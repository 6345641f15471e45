// A whole export on arbitrary source bytes: the read, then every format with and without the
// split option, each written to an empty directory. Every export must either end with the
// too-many-values stop (two-column format only, at the first line with more than two values,
// nothing written), with the invalid-number or overflow error of a rendering (nothing
// written), or build one row per data line and write exactly the files the write step's rules
// give, byte for byte, each file once: a file it finished is never opened again, and curve files
// lie in the chosen file's directory, and the names planned before the write are those files. A
// curve file that cannot be written ends the export with its I/O error (a label met twice with
// its own error), the files finished before it as written. Every file is closed in the end.
// Input: first byte the options (see FuzzInput.h), then the source file.
#include "core/Errors.h"
#include "core/formats/ExportWriter.h"
#include "core/formats/RowBuilders.h"
#include "core/reading/SourceContents.h"
#include "core/reading/SourceReader.h"
#include "support/ExportModel.h"
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"
#include "support/MemorySource.h"
#include "support/OutputDirectory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using qorfuzz::ExpectedExport;
using qorfuzz::Require;

bool HasMoreThanTwoValues(const std::string &line) {
    return std::count(line.begin(), line.end(), ';') >= 2;
}

// What the window hands an export: the data list read, the output list its rows are built into,
// and the options.
struct Session {
    qor::TextList DataList;
    qor::TextList OutputList;
    qor::NumberSettings numbers;
    bool Split = false;
};

// A stop or a failed rendering: the rows built before the line it came at, nothing written.
void CheckStop(const Session &store, const qor::ExportFormat &format) {
    Require(format.builder == qor::RowBuilder::TwoColumn, "a stop in a format that has none");
    const auto stopLine =
        std::find_if(store.DataList.begin(), store.DataList.end(), HasMoreThanTwoValues);
    Require(stopLine != store.DataList.end() &&
                store.OutputList.size() ==
                    static_cast<std::size_t>(stopLine - store.DataList.begin()),
            "the stop did not come at the first line with more than two values");
}

void CheckRows(const Session &store, const qor::ExportFormat &format) {
    Require(format.builder != qor::RowBuilder::TwoColumn ||
                std::none_of(store.DataList.begin(), store.DataList.end(), HasMoreThanTwoValues),
            "no stop at a line with more than two values");
    Require(store.OutputList.size() == store.DataList.size(), "not one row for every data line");
    for (std::size_t i = 0; i < store.DataList.size(); ++i)
        if (qor::IsCurveMarker(store.DataList[i]))
            Require(store.OutputList[i] == store.DataList[i], "a marker row is no copy");
}

std::map<std::string, std::string> ExpectedEntries(const ExpectedExport &expected,
                                                   const qorfuzz::OutputDirectory &out) {
    std::map<std::string, std::string> entries;
    for (const qorfuzz::ExpectedFile &file : expected.files) {
        Require(file.name.rfind('/') == out.Path().size() &&
                    file.name.compare(0, out.Path().size(), out.Path()) == 0,
                "a curve file outside the chosen file's directory");
        entries[file.name.substr(out.Path().size() + 1)] = file.bytes;
    }
    return entries;
}

void CheckWrite(Session &store, const qor::ExportFormat &format,
                const qorfuzz::OutputDirectory &out) {
    const std::string fileName = out.PathOf("Kurve." + std::string(format.defaultExtension));
    const qor::TextList rows = store.OutputList;
    const ExpectedExport expected =
        qorfuzz::ModelOfExport(rows, store.DataList, format, fileName, store.Split);
    std::vector<std::string> written;
    const qor::ExportPlan plan = qor::PlanOfRows(format, store.Split, rows, store.DataList);
    const std::vector<std::string> planned = qor::ExportFileNames(plan, fileName);
    const bool fails = expected.failureCode || expected.repeatedLabel;
    try {
        qor::WriteExport(plan, fileName, written, &store.OutputList);
        Require(!fails, "a curve file was written that should have failed");
    } catch (const qor::IoError &error) {
        Require(expected.failureCode == error.code(), "an export failed with the wrong error");
        Require(error.file() == expected.currentFileName, "the failure names the wrong file");
    } catch (const qor::RepeatedCurveLabelError &error) {
        Require(expected.repeatedLabel, "an export ended at a label that was not met twice");
        Require(error.file() == expected.currentFileName, "the failure names the wrong file");
    }
    Require(out.Entries() == ExpectedEntries(expected, out),
            "the files written are not the files of the write step, each written once");
    if (!fails) {
        std::vector<std::string> names;
        for (const qorfuzz::ExpectedFile &file : expected.files)
            names.push_back(file.name);
        Require(written == names, "the names reported are not the files written");
        Require(planned == names, "the names planned are not the files written");
    }
    qor::TextList rowsAfter = rows;
    for (const std::size_t row : expected.curveFileRows)
        rowsAfter[row].clear();
    Require(store.OutputList == rowsAfter, "rows changed other than the curve files' markers");
}

void CheckExport(Session &store, const qor::ExportFormat &format,
                 const qorfuzz::OutputDirectory &out) {
    qor::BuildOutcome outcome;
    try {
        outcome = qor::BuildRows(store.DataList, format, store.numbers, store.OutputList);
    } catch (const qor::InvalidNumberError &) {
        Require(store.OutputList.size() < store.DataList.size(), "a failed row was kept");
        return;
    } catch (const qor::OverflowError &) {
        Require(store.OutputList.size() < store.DataList.size(), "a failed row was kept");
        return;
    }
    if (outcome == qor::BuildOutcome::TooManyColumns) {
        CheckStop(store, format);
        return;
    }
    CheckRows(store, format);
    CheckWrite(store, format, out);
    out.Clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static qorfuzz::MemorySource source;
    static qorfuzz::OutputDirectory out;
    const qorfuzz::FuzzInput input = qorfuzz::SplitInput(data, size);
    source.Fill(input.source);
    qor::SourceContents contents;
    qor::ReadReport report;
    qor::ReadSource(contents, source.Name(), report);
    auto store = std::make_unique<Session>();
    store->DataList = std::move(contents.DataList);
    store->numbers = input.settings;
    for (const qor::ExportFormat &format : qor::ExportFormats)
        for (const bool split : {false, true}) {
            store->Split = split;
            CheckExport(*store, format, out);
        }
    return 0;
}
