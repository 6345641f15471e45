#include "core/ExportCommand.h"

#include "core/FormatNumber.h"
#include "core/ValueSplit.h"

namespace qor {
namespace {

// Renders the values of a row straight into one buffer that serves every row.
class RowRenderer {
  public:
    RowRenderer(const SessionStore &store, const ExportFormat &format)
        : format_(format), settings_{store.SystemDecimalSeparator, store.DecimalComma} {
        row_.reserve(RowCapacity);
    }

    // The values rendered with the columns' renderings and joined by the format's separator;
    // valid until the next call.
    const std::string &Row(std::initializer_list<std::string_view> values) {
        row_.clear();
        std::size_t column = 0;
        for (const std::string_view value : values) {
            if (column > 0)
                row_ += format_.row.separator;
            const ColumnRendering &rendering = format_.row.columns[column++];
            AppendFormatNumber(row_, value, rendering.width, rendering.digits, settings_);
        }
        return row_;
    }

  private:
    static constexpr std::size_t RowCapacity = 64; // three columns of (6, 4) take 39 characters

    const ExportFormat &format_;
    NumberSettings settings_;
    std::string row_;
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

// One row for every line, so that output row i stays paired with data line i: a curve marker
// adds only its copy, a line without ";" an empty row, which the write step never writes.
void BuildThreeColumn(SessionStore &store, const TextList &data, RowRenderer &renderer) {
    for (const std::string &line : data) {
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
BuildOutcome BuildTwoColumn(SessionStore &store, const TextList &data, RowRenderer &renderer) {
    for (const std::string &line : data) {
        const SplitText values = SplitAtFirstSemicolon(line);
        if (values.after.find(';') != std::string_view::npos)
            return BuildOutcome::TooManyColumns;
        const std::string &row = renderer.Row({values.before, values.after});
        store.OutputList.push_back(IsCurveMarker(line) ? line : row);
    }
    return BuildOutcome::Built;
}

void BuildClio(SessionStore &store, const TextList &data, RowRenderer &renderer) {
    for (const std::string &line : data) {
        const ThreeValues values = SplitThree(line);
        const std::string &row = renderer.Row({values.first, values.second, values.third});
        store.OutputList.push_back(IsCurveMarker(line) ? line : row);
    }
}

} // namespace

BuildOutcome BuildRows(SessionStore &store, const ExportFormat &format, const TextList &data) {
    store.OutputList.clear();
    store.OutputList.reserve(data.size());
    RowRenderer renderer(store, format);
    if (format.builder == RowBuilder::TwoColumn)
        return BuildTwoColumn(store, data, renderer);
    if (format.builder == RowBuilder::Clio)
        BuildClio(store, data, renderer);
    else
        BuildThreeColumn(store, data, renderer);
    return BuildOutcome::Built;
}

} // namespace qor
