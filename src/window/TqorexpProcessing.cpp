// The processing options of the window: the dialog that sets them, and the data list as they
// make it for the curve view. The exports and the plot take it the same way (TqorexpCommands).
#include "core/Errors.h"
#include "view/ProcessingSummary.h"
#include "window/CurveWindow.h"
#include "window/TextConversion.h"
#include "window/Tqorexp.h"

#include <algorithm>
#include <ranges>

namespace qorwin {

// Asks for the options; what the user confirms holds for the session and shows in the curve view
// at once.
void Tqorexp::Aufbereitung1Click() {
    const std::optional<qor::ProcessingOptions> chosen =
        platform_.AskProcessing({processing_, CurveChoices(), ActiveLanguage()});
    if (!chosen)
        return;
    processing_ = *chosen;
    ShowCurvesOfData();
}

qor::ProcessingContext Tqorexp::ProcessingContextFor(qor::ValueKind kind) const {
    return {kind, store_.SystemDecimalSeparator, ActiveLanguage()};
}

// The number settings of the exports and the plot: the system's decimal separator and the
// decimal comma option as the window shows them now.
qor::NumberSettings Tqorexp::ShownNumberSettings() const {
    return {store_.SystemDecimalSeparator, store_.DecimalComma};
}

// The name of the curve line of a marker's curve; empty when there is none.
std::string Tqorexp::NameOfCurve(const std::string &marker) const {
    const std::optional<int> number = qor::CurveNumberOf(marker);
    if (!number || *number < 1 || static_cast<std::size_t>(*number) > store_.CurveNames.size())
        return {};
    return store_.CurveNames[static_cast<std::size_t>(*number - 1)];
}

// The curves of the data list with a number, each as its marker and the name of its curve line.
QList<CurveChoice> Tqorexp::CurveChoices() const {
    QList<CurveChoice> choices;
    for (const std::string &entry : store_.DataList) {
        const std::optional<int> number = qor::CurveNumberOf(entry);
        if (!number)
            continue;
        const QString name = FromCp1252(NameOfCurve(entry)).trimmed();
        choices.append(
            {*number, name.isEmpty() ? FromCp1252(entry) : FromCp1252(entry) + u' ' + name});
    }
    return choices;
}

// The curve window shows the data list as the options make it, with the options next to its
// legend. Data that the options cannot take is shown as read, with the reason below the options.
void Tqorexp::ShowCurves() {
    const QString note = FromUtf8(qor::ProcessingSummary(processing_, ActiveLanguage()));
    const qor::ValueKind kind = qor::ValueKindOfUnits(store_[qor::UnitsText]);
    try {
        const qor::ProcessedData processed(store_.DataList, processing_,
                                           ProcessingContextFor(kind));
        curveWindow_->ShowData(processed.List(), store_.CurveNames, kind, note, sourceName_);
    } catch (const qor::CommandError &error) {
        curveWindow_->ShowData(store_.DataList, store_.CurveNames, kind,
                               note + u'\n' + FromCp1252(qor::ErrorBoxText(error.message())),
                               sourceName_);
    }
}

} // namespace qorwin
