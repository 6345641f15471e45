/*
 * Fills an axis's labels from the qor tick generators, written in the locale's way; each call
 * replaces the labels already there.
 */
#include "window/ChartAxis.h"

#include <cmath>

namespace qorwin {
namespace {

// Plain numbers as labels: 85.5 rather than 85.50.
constexpr int LabelDigits = 6;

} // namespace

void LabelFrequencies(ChartAxis &axis, const QLocale &numbers) {
    const char decimalMark = numbers.decimalPoint().front().toLatin1();
    axis.labels.clear();
    for (const double frequency :
         qor::FrequencyTicks({std::pow(10.0, axis.min), std::pow(10.0, axis.max)}))
        axis.labels.append({QString::fromStdString(qor::FrequencyLabel(frequency, decimalMark)),
                            std::log10(frequency)});
}

void LabelValues(ChartAxis &axis, const QLocale &numbers) {
    axis.labels.clear();
    for (const double tick : qor::LinearTicks(axis.Range(), axis.step))
        // Adding 0 turns the tick at -0 into 0.
        axis.labels.append({numbers.toString(tick + 0.0, 'g', LabelDigits), tick});
}

} // namespace qorwin
