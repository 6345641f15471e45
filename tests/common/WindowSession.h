#pragma once
// The values the window's export and plot commands work with, held together as the window holds
// them: the data list, the output list the rows go to, and the options. The routines hand them to
// the core as values, the way the window's commands do.
#include "core/formats/ExportWriter.h"
#include "core/formats/RowBuilders.h"
#include "hpgl/PlotWriter.h"

#include <string>
#include <vector>

namespace qortest {

struct WindowSession {
    qor::TextList DataList;
    qor::TextList OutputList;
    bool Split = false;
    bool DecimalComma = false;
    char SystemDecimalSeparator = '.';

    qor::NumberSettings Numbers() const { return {SystemDecimalSeparator, DecimalComma}; }
};

// The rows of `data` (the data list unless given) built into the output list.
inline qor::BuildOutcome BuildRows(WindowSession &session, const qor::ExportFormat &format,
                                   const qor::TextList &data) {
    return qor::BuildRows(data, format, session.Numbers(), session.OutputList);
}
inline qor::BuildOutcome BuildRows(WindowSession &session, const qor::ExportFormat &format) {
    return BuildRows(session, format, session.DataList);
}

// The names of the files the output list, built from `data`, would be written to.
inline std::vector<std::string> ExportFileNames(const WindowSession &session,
                                                const qor::ExportFormat &format,
                                                const std::string &fileName,
                                                const qor::TextList &data) {
    return qor::ExportFileNames(qor::PlanOfRows(format, session.Split, session.OutputList, data),
                                fileName);
}
inline std::vector<std::string> ExportFileNames(const WindowSession &session,
                                                const qor::ExportFormat &format,
                                                const std::string &fileName) {
    return ExportFileNames(session, format, fileName, session.DataList);
}

// Writes the output list, built from `data`, as the window does: the marker rows of the curve
// files begun show empty afterwards. Returns the names of the files written.
inline std::vector<std::string> WriteExport(WindowSession &session, const qor::ExportFormat &format,
                                            const std::string &fileName,
                                            const qor::TextList &data) {
    const qor::ExportPlan plan = qor::PlanOfRows(format, session.Split, session.OutputList, data);
    std::vector<std::string> finished;
    qor::WriteExport(plan, fileName, finished, &session.OutputList);
    return finished;
}
inline std::vector<std::string> WriteExport(WindowSession &session, const qor::ExportFormat &format,
                                            const std::string &fileName) {
    return WriteExport(session, format, fileName, session.DataList);
}

// The plot of the data list, its rows appended to the output list.
inline void WritePlot(WindowSession &session, const std::string &fileName,
                      const hpgl::PlotWindowTexts &window) {
    hpgl::WritePlot(session.DataList, {session.Numbers(), window}, fileName, session.OutputList);
}

} // namespace qortest
