#pragma once
// The axes of the curve view: each one's range, the step of its ticks, its title and its labels
// in a locale's way of writing numbers.
#include "view/CurveAxes.h"

#include <QList>
#include <QLocale>
#include <QString>

namespace qorwin {

// A label of an axis: its text and the value it stands at (log10 of the frequency on the
// frequency axis).
struct AxisLabel {
    QString text;
    double at;
    bool operator==(const AxisLabel &) const = default;
};

struct ChartAxis {
    double min = 0.0;
    double max = 0.0;
    double step = 0.0; // between the ticks of a linear axis, which stand on its multiples
    QString title;
    bool visible = true;
    QList<AxisLabel> labels;

    qor::ValueRange Range() const { return {min, max}; }
};

// Labels the frequency axis over log10 of the frequencies from min to max: the frequencies of
// FrequencyTicks, written by FrequencyLabel with the locale's decimal mark.
void LabelFrequencies(ChartAxis &axis, const QLocale &numbers);
// Labels a linear axis at the multiples of its step, with at most six significant digits.
void LabelValues(ChartAxis &axis, const QLocale &numbers);

} // namespace qorwin
