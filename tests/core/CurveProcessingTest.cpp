/*
 * Tests ProcessData, which applies processing options to a data list of marker and point lines,
 * and returns a new list. The tests pin down each step on its own and the order in which the steps
 * run. Smoothing, minimum phase and resampling see whole curves before the range cuts them, and
 * offset and polarity come last. The tests also check the errors, with their exact messages in
 * English and German, and the count of points that a logarithmic axis cannot hold. Last come the
 * helpers that name curves, wrap phases and hand back the list unchanged when no option is set.
 */
#include "core/processing/CurveProcessing.h"
#include "core/Errors.h"
#include "core/processing/Phase.h"
#include "core/reading/DataPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace qor {
namespace {

// Level curves, '.' as the system separator and English messages: the context most tests run with.
const ProcessingContext LevelContext{ValueKind::Level, '.', Language::English};

// Lets a test leave out the context when the default level context will do.
TextList Process(const TextList &data, const ProcessingOptions &options,
                 const ProcessingContext &context = LevelContext) {
    return ProcessData(data, options, context);
}

// One named case: the options and the data going in, and the list expected out. `what` labels a
// failure.
struct StepCase {
    const char *what;
    ProcessingOptions options;
    TextList data;
    TextList processed;
};

// Each step on its own, against lines worked out by hand. Values a step does not change keep
// their text, so frequencies, commas and trailing zeros stay as the source wrote them.
TEST(ProcessData, EveryStepOnItsOwn) {
    // Worked numbers for the polarity case: 0 becomes 180, 180 + 180 = 360 wraps to 0, 170.5 + 180
    // = 350.5 wraps to -9.5, and a line without a phase keeps none. In the offset case, 80,5 + 3
    // is written as "83.5" with a point, and -3 + 3 gives "0".
    const StepCase cases[] = {
        {"curve choice leaves the other curves out, markers included",
         {.curves = {1, 3}},
         {"V1", "20;1", "V2", "20;2", "V3", "20;3"},
         {"V1", "20;1", "V3", "20;3"}},
        {"curve choice of a curve without lines keeps its marker",
         {.curves = {1, 2}},
         {"V1", "20;1", "V2"},
         {"V1", "20;1", "V2"}},
        {"range keeps from <= f <= to, lines as they stood",
         {.from = 20.0, .to = 30.0},
         {"V1", "10;1,50;0", "20;2,50;0", "25.00;3;0", "30;4;0", "31;5;0"},
         {"V1", "20;2,50;0", "25.00;3;0", "30;4;0"}},
        {"range leaves out lines that hold no point",
         {.from = 0.0},
         {"V1", "20;1", "", "Hz;dB", "20;1;2;3", "30;x", "V2", "40;1"},
         {"V1", "20;1", "V2", "40;1"}},
        {"a lower limit alone", {.from = 25.0}, {"V1", "20;1", "30;2"}, {"V1", "30;2"}},
        {"offset adds to the level, written as its shortest text",
         {.offset = 3.0},
         {"V1", "20,000;80,5;-12.50", "1000;-3", "30;0.1"},
         {"V1", "20,000;83.5;-12.50", "1000;0", "30;3.1"}},
        {"offset leaves lines without a point as they are",
         {.offset = -1.5},
         {"V1", "", "x", "20;1;2;3", "0;1"},
         {"V1", "", "x", "20;1;2;3", "0;-0.5"}},
        {"polarity adds 180 degrees, wrapped to (-180, 180]",
         {.invert = true},
         {"V1", "20;1;0", "20;1;180", "20;1;-90", "20;1;170.5", "20;1;-10", "20;1"},
         {"V1", "20;1;180", "20;1;0", "20;1;90", "20;1;-9.5", "20;1;170", "20;1"}},
    };
    // Each case runs and reports on its own, so a failure names its case by `what`.
    for (const StepCase &c : cases)
        EXPECT_EQ(Process(c.data, c.options), c.processed) << c.what;
}

TEST(ProcessData, LinesBeforeTheFirstMarkerAreACurveOfTheirOwn) {
    // The offset reaches the lines before V1 as well. Choosing curve 1 drops them, because they
    // are not curve 1.
    EXPECT_EQ(Process({"20;1", "V1", "20;2"}, {.offset = 1.0}), (TextList{"20;2", "V1", "20;3"}));
    EXPECT_EQ(Process({"20;1", "V1", "20;2"}, {.curves = {1}}), (TextList{"V1", "20;2"}));
}

// The value of a line "f;value;phase" as processing writes it.
double ValueOfLine(const std::string &line) {
    // Reads with '.', since processing writes the values it changes with a point. NaN for a line
    // without a point makes EXPECT_NEAR fail.
    const std::optional<DataPoint> point = ReadDataPoint(line, '.');
    return point ? point->point.value : std::nan("");
}

TEST(ProcessData, TheStepsRunInTheirOrder) {
    // Smoothing and resampling see the whole curve, 250 Hz included, before the range cuts it;
    // offset and polarity come last. A line of 1 dB per octave is raised by the power mean of a
    // full 1/1-octave window, 10 * log10(sinh(a) / a) with a = 0.5 * ln(10) / 10; the last point
    // keeps its value.
    const ProcessingOptions options{.curves = {2},
                                    .from = 500.0,
                                    .offset = 10.0,
                                    .invert = true,
                                    .smoothing = 1,
                                    .pointsPerOctave = 1};
    const TextList processed =
        Process({"V1", "1000;0;0", "V2", "250;1;0", "500;2;10", "1000;3;20", "2000;4;30"}, options);
    // Choosing curve 2 drops V1, and the range from 500 Hz drops the 250 Hz point, which leaves
    // the marker and three points.
    ASSERT_EQ(processed.size(), 4u);
    EXPECT_EQ(processed[0], "V2");
    const double a = 0.5 * std::log(10.0) / 10.0;
    const double raised = 10.0 * std::log10(std::sinh(a) / a);
    EXPECT_NEAR(ValueOfLine(processed[1]), 12.0 + raised, 1e-12);
    EXPECT_EQ(processed[1].substr(0, 4), "500;");
    // The phase 10 at 500 Hz plus 180 is 190, which wraps to -170.
    EXPECT_EQ(processed[1].substr(processed[1].rfind(';')), ";-170");
    EXPECT_NEAR(ValueOfLine(processed[2]), 13.0 + raised, 1e-12);
    // The last point is not raised: 4 + 10 = 14. Its phase, 30 + 180 = 210, wraps to -150.
    EXPECT_EQ(processed[3], "2000;14;-150");
}

// Property: the range cuts the smoothed or resampled curve; the points outside it count.
TEST(ProcessData, SmoothingWithARangeIsSmoothingThenCutting) {
    TextList data{"V1"};
    for (int i = 0; i < 200; ++i) {
        // 200 frequencies rising by 3.7 % each, from 20 Hz to about 27.6 kHz. The levels swing
        // around 80 dB, and remainder keeps each phase within one turn.
        const double f = 20.0 * std::pow(1.037, i);
        data.push_back(std::to_string(f) + ";" + std::to_string(80.0 + 6.0 * std::sin(i * 0.3)) +
                       ";" + std::to_string(std::remainder(i * 23.0, 360.0)));
    }
    // A range inside the data, one at its lower end that spans only a few points, and one that
    // runs past its top.
    const std::pair<double, double> ranges[] = {{100.0, 1000.0}, {20.0, 25.0}, {500.0, 1e6}};
    for (const auto &[from, to] : ranges) {
        for (const ProcessingOptions &whole :
             {ProcessingOptions{.smoothing = 1}, ProcessingOptions{.smoothing = 6},
              ProcessingOptions{.smoothing = 3, .pointsPerOctave = 12}}) {
            TextList cut;
            // The cut done by hand: markers and lines without a point stay, and points stay only
            // when from <= f <= to.
            for (const std::string &line : Process(data, whole)) {
                const std::optional<DataPoint> point = ReadDataPoint(line, '.');
                if (!point || (point->point.frequency >= from && point->point.frequency <= to))
                    cut.push_back(line);
            }
            ProcessingOptions ranged = whole;
            ranged.from = from;
            ranged.to = to;
            // Equal lists show that the range changes nothing but which lines are kept.
            EXPECT_EQ(Process(data, ranged), cut) << from << " " << *whole.smoothing;
        }
    }
}

TEST(ProcessData, ValuesReadLikeTheExportsReadThem) {
    // A comma or a point, a number without a mark; the system separator only names the mark
    // in the message of a broken number.
    EXPECT_EQ(Process({"V1", "20;8,5", "21;8.5", "22; 8 "}, {.offset = 1.0},
                      {ValueKind::Level, ',', Language::German}),
              (TextList{"V1", "20;9.5", "21;9.5", "22;9"}));
    // A value with two decimal marks is an InvalidNumberError. The "x" in the offset case, by
    // contrast, is left as it stands.
    EXPECT_THROW(Process({"V1", "21.0;8.5.3;-13.0"}, {.offset = 1.0}), InvalidNumberError);
    // A phase beyond the double range is an OverflowError when polarity has to change it.
    EXPECT_THROW(Process({"V1", "20;1;1E999"}, {.invert = true}), OverflowError);
}

TEST(ProcessData, AValueCarriedBeyondTheDoubleRangeIsAnOverflow) {
    // 1.7E308 + 1e308 goes past the largest double, about 1.8E308, so the sum overflows and is
    // refused.
    EXPECT_THROW(Process({"V1", "20;1.7E308"}, {.offset = 1e308}), OverflowError);
}

// One case that must fail: the options, the data, and the exact message expected.
struct ErrorCase {
    ProcessingOptions options;
    TextList data;
    std::string message;
};

TEST(ProcessData, SmoothingAndResamplingNameTheLineWhoseFrequencyDoesNotRise) {
    const std::string needs =
        "Smoothing and points per octave need frequencies that rise along each curve. Data line ";
    const ErrorCase cases[] = {
        {{.smoothing = 3}, {"V1", "100;1", "100;2"}, needs + "3: '100;2'"},
        {{.pointsPerOctave = 12},
         {"V1", "100;1", "V2", "0;1", "100;2", "50;1"},
         needs + "6: '50;1'"},
        {{.smoothing = 1}, {"V1", "200;1", "x", "100;2"}, needs + "4: '100;2'"},
        {{.from = 150.0, .smoothing = 1}, {"V1", "200;1", "100;2"}, needs + "3: '100;2'"},
    };
    for (const ErrorCase &c : cases) {
        try {
            Process(c.data, c.options);
            // Reached only when nothing is thrown. Any other exception type escapes the catch and
            // fails the test.
            ADD_FAILURE() << c.message;
        } catch (const ProcessingError &error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
}

TEST(ProcessData, FrequenciesThatDoNotRiseStayWhenNoOptionNeedsThem) {
    // The fall from 100 to 0 Hz is accepted when no step needs rising frequencies. 0 lies inside a
    // range from 0, each level gains 1, and polarity gives no phase to lines that have none.
    const TextList data{"V1", "100;1", "0;2", "50;3"};
    EXPECT_EQ(Process(data, {.from = 0.0, .offset = 1.0, .invert = true}),
              (TextList{"V1", "100;2", "0;3", "50;4"}));
}

// A flat curve keeps its level exactly; the 0 Hz bin and a negative frequency, which a
// logarithmic axis cannot hold, are left out and counted for the warning.
TEST(ProcessData, PointsAtZeroHertzAreLeftOutOfSmoothingAndCounted) {
    const TextList data{"V1", "0;80", "1.46;80", "2.93;80", "4.39;80", "V2", "-5;1", "0;1", "7;1"};
    EXPECT_EQ(Process(data, {.smoothing = 3}),
              (TextList{"V1", "1.46;80", "2.93;80", "4.39;80", "V2", "7;1"}));
    // The resampled grid falls on octaves of 1000 Hz: 1000 / 512 = 1.953125 and 1000 / 256 =
    // 3.90625 lie within 1.46 to 4.39. V2 keeps only 7 Hz, and no grid point falls on it, so V2 is
    // left empty.
    EXPECT_EQ(Process(data, {.pointsPerOctave = 1}),
              (TextList{"V1", "1.953125;80", "3.90625;80", "V2"}));
    // Three points are counted: the 0 Hz point of V1, and the -5 Hz and 0 Hz points of V2.
    EXPECT_EQ(PointsLeftOffTheLogAxis(data, {.smoothing = 3}, '.'), 3u);
    // With curve 1 chosen, only the 0 Hz point of V1 counts.
    EXPECT_EQ(PointsLeftOffTheLogAxis(data, {.curves = {1}, .pointsPerOctave = 1}, '.'), 1u);
    // A range alone needs no logarithmic axis, so nothing is counted.
    EXPECT_EQ(PointsLeftOffTheLogAxis(data, {.from = 1.0}, '.'), 0u);
}

TEST(ProcessData, ACurveChoiceOrRangeThatLeavesNoPointIsAnError) {
    // V2 has no points, so each case below empties the data through the options alone.
    const TextList data{"V1", "100;1", "300;2", "V2"};
    const struct {
        ProcessingOptions options;
        Language language;
        std::string message;
    } cases[] = {
        {{.from = 250.0, .to = 260.0},
         Language::English,
         "The processing leaves no point: range 250 Hz to 260 Hz."},
        {{.from = 1000.0},
         Language::English,
         "The processing leaves no point: range from 1000 Hz."},
        {{.to = 50.5, .smoothing = 3},
         Language::German,
         "Die Aufbereitung l\xE4"
         "sst keinen Punkt \xFC"
         "brig: Bereich bis 50.5 Hz."},
        {{.curves = {2}}, Language::English, "The processing leaves no point: curves 2."},
        {{.curves = {1, 2}, .from = 400.0},
         Language::English,
         "The processing leaves no point: curves 1,2; range from 400 Hz."},
    };
    // The message names only the options that were set. A range shows both ends, only "from" or
    // only "to"; curve numbers are joined with a comma, and the parts with "; ".
    for (const auto &c : cases) {
        try {
            Process(data, c.options, {ValueKind::Level, '.', c.language});
            ADD_FAILURE() << c.message;
        } catch (const ProcessingError &error) {
            EXPECT_EQ(error.message(), c.message);
        }
    }
    // Data without any point has none to lose.
    EXPECT_EQ(Process({"V1", "x"}, {.from = 250.0}), (TextList{"V1"}));
}

TEST(ProcessData, OffsetForImpedanceIsRefusedInTheMessageLanguage) {
    try {
        Process({"V1", "20;6"}, {.offset = 1.0}, {ValueKind::Impedance, '.', Language::German});
        ADD_FAILURE();
    } catch (const ProcessingError &error) {
        EXPECT_EQ(error.message(), "Ein Pegelversatz gilt nur f\xFCr Pegelkurven (dB), nicht "
                                   "f\xFCr Impedanzkurven (Ohm).");
    }
}

TEST(ProcessData, MinimumPhaseForImpedanceIsRefusedInTheMessageLanguage) {
    try {
        Process({"V1", "20;6"}, {.minimumPhase = true},
                {ValueKind::Impedance, '.', Language::English});
        ADD_FAILURE();
    } catch (const ProcessingError &error) {
        EXPECT_EQ(error.message(), "Minimum phase applies to level curves (dB) only, not to "
                                   "impedance curves (Ohm).");
    }
}

// Minimum phase comes after smoothing and before resampling, the range and polarity; it gives a
// phase to lines without one and leaves the other values' texts as they stood.
TEST(ProcessData, MinimumPhaseReplacesThePhaseBeforeResamplingAndRange) {
    const TextList data{"V1", "0;80", "100;80,0;33", "200;80", "400;80.00;-7", "800;80"};
    // A flat level has a minimum phase of 0 at every point, and lines without a phase get one. The
    // 0 Hz line is dropped, while "80,0" and "80.00" keep their texts.
    EXPECT_EQ(Process(data, {.minimumPhase = true}),
              (TextList{"V1", "100;80,0;0", "200;80;0", "400;80.00;0", "800;80;0"}));
    // Polarity then turns each phase 0 into 180, and the range to 300 Hz keeps only 100 and 200
    // Hz.
    EXPECT_EQ(Process(data, {.to = 300.0, .invert = true, .minimumPhase = true}),
              (TextList{"V1", "100;80,0;180", "200;80;180"}));
    // The octaves of 1000 Hz between 100 and 800 Hz are 125, 250 and 500.
    EXPECT_EQ(Process(data, {.minimumPhase = true, .pointsPerOctave = 1}),
              (TextList{"V1", "125;80;0", "250;80;0", "500;80;0"}));
    // The 0 Hz line is the one point that minimum phase counts as left off.
    EXPECT_EQ(PointsLeftOffTheLogAxis(data, {.minimumPhase = true}, '.'), 1u);
    try {
        // Once minimum phase is set, it joins the names in the message's opening sentence.
        Process({"V1", "200;80", "100;80"}, {.minimumPhase = true});
        ADD_FAILURE();
    } catch (const ProcessingError &error) {
        EXPECT_EQ(error.message(), "Smoothing, points per octave and minimum phase need "
                                   "frequencies that rise along each curve. Data line 3: "
                                   "'100;80'");
    }
}

// With every option off, the result is the input list itself, the same object, and even broken
// lines pass untouched. Any option, even a curve choice that keeps everything, gives a separate
// list.
TEST(ProcessedData, IsTheDataListItselfWithEveryOptionOff) {
    const TextList data{"V1", "20;1;x", "21.0;8.5.3"};
    EXPECT_EQ(&ProcessedData(data, {}, LevelContext).List(), &data);
    const ProcessedData chosen(data, {.curves = {1}}, LevelContext);
    EXPECT_NE(&chosen.List(), &data);
    EXPECT_EQ(chosen.List(), data);
}

TEST(CurveNumbers, OfMarkersAsTheReaderWritesThem) {
    EXPECT_EQ(CurveNumberOf("V1"), 1);
    EXPECT_EQ(CurveNumberOf("V12"), 12);
    // Only "V" followed by decimal digits and nothing more gives a number. Signs, trailing
    // letters, lower case and a bare "V" do not.
    for (const char *other : {"V", "Vx", "V-1", "V+1", "V1a", "v1", "1", ""})
        EXPECT_EQ(CurveNumberOf(other), std::nullopt) << other;
    // Points and "Vx" are skipped, and the numbers keep their order in the list.
    EXPECT_EQ(CurveNumbersIn(TextList{"V1", "20;1", "V3", "Vx", "V12"}), (std::vector{1, 3, 12}));
}

TEST(WrappedPhase, BringsEveryAngleIntoOneTurnExactly) {
    // -180 maps to 180, so the range is (-180, 180]. 1e17 is exactly 280 past a whole number of
    // turns, so it wraps to -80.
    const std::pair<double, double> cases[] = {
        {0.0, 0.0},     {180.0, 180.0},  {-180.0, 180.0}, {181.0, -179.0}, {-181.0, 179.0},
        {540.0, 180.0}, {359.0, -1.0},   {-359.5, 0.5},   {720.0, 0.0},    {-179.9, -179.9},
        {1e17, -80.0},  {180.1, -179.9}, {-0.25, -0.25},  {36000.5, 0.5},  {-540.0, 180.0},
    };
    // Compared exactly, so the wrap may leave no rounding error: -359.5 must give 0.5 itself.
    for (const auto &[angle, wrapped] : cases)
        EXPECT_EQ(WrappedPhase(angle), wrapped) << angle;
}

} // namespace
} // namespace qor
