#include "core/formats/RowBuilders.h"

#include "core/formats/RowRenderer.h"
#include "core/reading/ValueSplit.h"

#include <array>

namespace qor {
namespace {

// The builders take the data lines of any list of texts and hand each row, with its data line,
// to `rows` (the output list, a plan or a stream): as a text (Add), or as the values that the
// renderer renders, the row of a curve marker being its line (AddValues), so that a plan or a
// stream renders them straight among its bytes.

// One row for every line, so that output row i stays paired with data line i: a curve marker
// adds only its copy, a line without ";" an empty row, which the write step never writes. The
// split tells a line without ";": only there does the third value hold the whole line.
template <class Lines, class Rows>
void BuildThreeColumn(const Lines &data, RowRenderer &renderer, Rows &rows) {
    for (const std::string_view line : data) {
        if (IsCurveMarker(line)) {
            rows.Add(line, line);
            continue;
        }
        const ThreeValues values = SplitThree(line);
        if (values[2].size() == line.size())
            rows.Add(line, {});
        else
            rows.AddValues(line, renderer, values);
    }
}

// The values are rendered before the curve marker test, so a marker with a broken number fails.
template <class Lines, class Rows>
BuildOutcome BuildTwoColumn(const Lines &data, RowRenderer &renderer, Rows &rows) {
    for (const std::string_view line : data) {
        const SplitText values = SplitAtFirstSemicolon(line);
        if (values.after.find(';') != std::string_view::npos)
            return BuildOutcome::TooManyColumns;
        rows.AddValues(line, renderer, std::array{values.before, values.after});
    }
    return BuildOutcome::Built;
}

template <class Lines, class Rows>
void BuildClio(const Lines &data, RowRenderer &renderer, Rows &rows) {
    for (const std::string_view line : data) {
        rows.AddValues(line, renderer, SplitThree(line));
    }
}

template <class Lines, class Rows>
BuildOutcome Build(const Lines &data, const ExportFormat &format, const NumberSettings &settings,
                   Rows &rows) {
    RowRenderer renderer(format.row, settings);
    if (format.builder == RowBuilder::TwoColumn)
        return BuildTwoColumn(data, renderer, rows);
    if (format.builder == RowBuilder::Clio)
        BuildClio(data, renderer, rows);
    else
        BuildThreeColumn(data, renderer, rows);
    return BuildOutcome::Built;
}

// The output list as the builders' rows.
struct OutputRows {
    TextList &list;
    void Add(std::string_view, std::string_view row) { list.emplace_back(row); }
    void AddValues(std::string_view line, RowRenderer &renderer, RowValues values) {
        const std::string &row = renderer.Row(values);
        list.emplace_back(IsCurveMarker(line) ? line : std::string_view(row));
    }
};

} // namespace

BuildOutcome BuildRows(const TextList &data, const ExportFormat &format,
                       const NumberSettings &settings, TextList &rows) {
    rows.clear();
    rows.reserve(data.size());
    OutputRows output{rows};
    return Build(data, format, settings, output);
}

BuildOutcome PlanExport(const LineViews &data, const NumberSettings &settings, ExportPlan &plan) {
    plan.Reserve(data.size());
    return Build(data, plan.Format(), settings, plan);
}

BuildOutcome PlanExport(const TextList &data, const NumberSettings &settings, ExportPlan &plan) {
    plan.Reserve(data.size());
    return Build(data, plan.Format(), settings, plan);
}

BuildOutcome StreamExport(const LineViews &data, const NumberSettings &settings,
                          ExportStream &stream) {
    return Build(data, stream.Format(), settings, stream);
}

BuildOutcome StreamExport(const TextList &data, const NumberSettings &settings,
                          ExportStream &stream) {
    return Build(data, stream.Format(), settings, stream);
}

} // namespace qor
