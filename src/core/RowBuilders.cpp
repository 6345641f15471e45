#include "core/ExportCommand.h"

#include "core/RowRenderer.h"
#include "core/ValueSplit.h"

namespace qor {
namespace {

// One row for every line, so that output row i stays paired with data line i: a curve marker
// adds only its copy, a line without ";" an empty row, which the write step never writes.
void BuildThreeColumn(SessionStore &store, RowRenderer &renderer) {
    for (const std::string &line : store.DataList) {
        if (IsCurveMarker(line)) {
            store.OutputList.push_back(line);
        } else if (line.find(';') != std::string::npos) {
            const ThreeValues values = SplitThree(line);
            store.OutputList.push_back(renderer.Row({values.first, values.second, values.third}));
        } else {
            store.OutputList.emplace_back();
        }
    }
}

// The values are rendered before the curve marker test, so a marker with a broken number fails.
BuildOutcome BuildTwoColumn(SessionStore &store, RowRenderer &renderer) {
    for (const std::string &line : store.DataList) {
        const SplitText values = SplitAtFirstSemicolon(line);
        if (values.after.find(';') != std::string_view::npos)
            return BuildOutcome::TooManyColumns;
        const std::string &row = renderer.Row({values.before, values.after});
        store.OutputList.push_back(IsCurveMarker(line) ? line : row);
    }
    return BuildOutcome::Built;
}

void BuildClio(SessionStore &store, RowRenderer &renderer) {
    for (const std::string &line : store.DataList) {
        const ThreeValues values = SplitThree(line);
        const std::string &row = renderer.Row({values.first, values.second, values.third});
        store.OutputList.push_back(IsCurveMarker(line) ? line : row);
    }
}

} // namespace

BuildOutcome BuildRows(SessionStore &store, const ExportFormat &format) {
    store.OutputList.clear();
    store.OutputList.reserve(store.DataList.size());
    RowRenderer renderer(format.row, {store.SystemDecimalSeparator, store.DecimalComma});
    if (format.builder == RowBuilder::TwoColumn)
        return BuildTwoColumn(store, renderer);
    if (format.builder == RowBuilder::Clio)
        BuildClio(store, renderer);
    else
        BuildThreeColumn(store, renderer);
    return BuildOutcome::Built;
}

} // namespace qor
