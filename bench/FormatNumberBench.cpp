// FormatNumber on value texts as they come from measurement files, against the library's own
// conversions on the same texts: std::from_chars and std::to_chars with 18 significant digits.
#include "core/numbers/FormatNumber.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 12> ValueTexts{
    "20.000",   "85.347",  "-12.3456",  "1234.567", "0.0123456", ",5",
    "20000.00", "-179.96", "12345.678", "5.5",      "-0.00004",  "123456.7"};

void BM_FormatNumber(benchmark::State &state) {
    const qor::NumberSettings settings{'.', state.range(0) != 0};
    for (auto _ : state)
        for (const std::string_view text : ValueTexts)
            benchmark::DoNotOptimize(qor::FormatNumber(text, 6, 4, settings));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(ValueTexts.size()));
}
BENCHMARK(BM_FormatNumber)->Arg(0)->Arg(1);

void BM_FromCharsToChars(benchmark::State &state) {
    char digits[32];
    for (auto _ : state) {
        for (const std::string_view text : ValueTexts) {
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
            benchmark::DoNotOptimize(std::to_chars(digits, digits + sizeof digits, value,
                                                   std::chars_format::scientific, 17));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(ValueTexts.size()));
}
BENCHMARK(BM_FromCharsToChars);

void BM_ParseNumber(benchmark::State &state) {
    for (auto _ : state)
        for (const std::string_view text : ValueTexts)
            benchmark::DoNotOptimize(qor::ParseNumber(text, text.front() == ',' ? ',' : '.'));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(ValueTexts.size()));
}
BENCHMARK(BM_ParseNumber);

} // namespace

BENCHMARK_MAIN();
