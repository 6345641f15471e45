// The minimum phase of a curve of linear FFT bins (16,000 points, 1.5 Hz apart, as a 48 kHz
// measurement of 32,768 samples gives them below 24 kHz): the whole processing step, on its
// log-spaced working grid. Goal: under 20 ms of CPU.
#include "core/processing/MinimumPhase.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int Bins = 16000;
constexpr double BinWidth = 48000.0 / 32768.0;

// A 2nd-order high-pass at 50 Hz with a ripple of a few dB, bin by bin from the first bin above
// 0 Hz.
std::vector<qor::CurvePoint> FftBins() {
    std::vector<qor::CurvePoint> points;
    for (int k = 1; k <= Bins; ++k) {
        const double f = k * BinWidth;
        const double x = f / 50.0;
        const double level =
            10.0 * std::log10(std::pow(x, 4) / (1.0 + std::pow(x, 4))) + 2.0 * std::sin(f / 300.0);
        points.push_back({f, level, std::nullopt});
    }
    return points;
}

void BM_MinimumPhaseOfFftBins(benchmark::State &state) {
    const std::vector<qor::CurvePoint> points = FftBins();
    for (auto _ : state)
        benchmark::DoNotOptimize(qor::MinimumPhaseDegrees(points));
    state.SetItemsProcessed(state.iterations() * Bins);
}
BENCHMARK(BM_MinimumPhaseOfFftBins)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
