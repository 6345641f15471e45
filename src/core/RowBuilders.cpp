#include "core/ExportCommand.h"

#include "core/FormatNumber.h"
#include "core/ValueSplit.h"

namespace qor {
namespace {

class RowRenderer {
  public:
    RowRenderer(const SessionStore &store, const ExportFormat &format)
        : format_(format), settings_{store.SystemDecimalSeparator, store.DecimalComma} {}

    std::string Render(std::string_view value, std::size_t column) const {
        const ColumnRendering &rendering = format_.columns[column];
        return FormatNumber(value, rendering.width, rendering.digits, settings_);
    }

    // The renderings joined by the format's column separator.
    std::string Join(std::initializer_list<std::string_view> renderings) const {
        std::string row;
        row.reserve(40);
        bool firstColumn = true;
        for (const std::string_view rendering : renderings) {
            if (!firstColumn)
                row += format_.separator;
            row += rendering;
            firstColumn = false;
        }
        return row;
    }

  private:
    const ExportFormat &format_;
    NumberSettings settings_;
};

// first, second and third value of a line; values 3 onwards stay together in third, and a line
// of two values gives an empty second.
struct ThreeValues {
    std::string_view first, second, third;
};

ThreeValues SplitThree(std::string_view line) {
    const SplitText head = SplitAtFirstSemicolon(line);
    const SplitText tail = SplitAtFirstSemicolon(head.after);
    return {head.before, tail.before, tail.after};
}

std::string ThreeColumnRow(const RowRenderer &renderer, std::string_view line) {
    const ThreeValues values = SplitThree(line);
    return renderer.Join({renderer.Render(values.first, 0), renderer.Render(values.second, 1),
                          renderer.Render(values.third, 2)});
}

// One row for every line, so that output row i stays paired with data line i: a curve marker
// adds only its copy, a line without ";" an empty row, which the write step never writes.
void BuildThreeColumn(SessionStore &store, const RowRenderer &renderer) {
    for (const std::string &line : store.DataList) {
        if (IsCurveMarker(line))
            store.OutputList.push_back(line);
        else if (line.find(';') != std::string::npos)
            store.OutputList.push_back(ThreeColumnRow(renderer, line));
        else
            store.OutputList.emplace_back();
    }
}

BuildOutcome BuildTwoColumn(SessionStore &store, const RowRenderer &renderer) {
    for (const std::string &line : store.DataList) {
        const SplitText values = SplitAtFirstSemicolon(line);
        if (values.after.find(';') != std::string_view::npos)
            return BuildOutcome::Stop;
        const std::string first = renderer.Render(values.before, 0);
        const std::string second = renderer.Render(values.after, 1);
        store.OutputList.push_back(IsCurveMarker(line) ? line : renderer.Join({first, second}));
    }
    return BuildOutcome::Go;
}

void BuildClio(SessionStore &store, const RowRenderer &renderer) {
    for (const std::string &line : store.DataList) {
        const ThreeValues values = SplitThree(line);
        const std::string first = renderer.Render(values.first, 0);
        const std::string second = renderer.Render(values.second, 1);
        const std::string third = renderer.Render(values.third, 2);
        store.OutputList.push_back(IsCurveMarker(line) ? line
                                                       : renderer.Join({first, second, third}));
    }
}

} // namespace

BuildOutcome BuildRows(SessionStore &store, const ExportFormat &format) {
    store.OutputList.clear();
    store.OutputList.reserve(store.DataList.size());
    const RowRenderer renderer(store, format);
    if (format.builder == RowBuilder::TwoColumn)
        return BuildTwoColumn(store, renderer);
    if (format.builder == RowBuilder::Clio)
        BuildClio(store, renderer);
    else
        BuildThreeColumn(store, renderer);
    return BuildOutcome::Go;
}

} // namespace qor
