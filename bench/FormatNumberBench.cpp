// FormatNumber on value texts as they come from measurement files, against the library's own
// conversions on the same texts: std::from_chars and std::to_chars with 18 significant digits;
// and the values of a generated measurement source appended to a row as the conversion does.
#include "MeasurementSource.h"
#include "core/numbers/FormatNumber.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Twelve texts of differing sign, magnitude and digit count; only ",5" starts with a comma, and
// BM_ParseNumber passes ',' as the separator for it.
constexpr std::array<std::string_view, 12> ValueTexts{
    "20.000",   "85.347",  "-12.3456",  "1234.567", "0.0123456", ",5",
    "20000.00", "-179.96", "12345.678", "5.5",      "-0.00004",  "123456.7"};

void BM_FormatNumber(benchmark::State &state) {
    // Arg(0) and Arg(1) run the same twelve texts once with each value of the settings' second
    // field.
    const qor::NumberSettings settings{'.', state.range(0) != 0};
    for (auto _ : state)
        for (const std::string_view text : ValueTexts)
            benchmark::DoNotOptimize(qor::FormatNumber(text, 6, 4, settings));
    // Each iteration formats all twelve texts, so the reported rate is per text.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(ValueTexts.size()));
}
BENCHMARK(BM_FormatNumber)->Arg(0)->Arg(1);

void BM_FromCharsToChars(benchmark::State &state) {
    // Scientific with precision 17 gives 18 significant digits: sign, one digit, point, 17 digits
    // and an exponent of at most five characters fill at most 25 of the 32 bytes.
    char digits[32];
    for (auto _ : state) {
        for (const std::string_view text : ValueTexts) {
            double value = 0;
            // On ",5" std::from_chars matches no number and leaves value at 0.
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
            benchmark::DoNotOptimize(std::to_chars(digits, digits + sizeof digits, value,
                                                   std::chars_format::scientific, 17));
            // Keeps the writes into digits from being dropped as never read.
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

// The frequency, level and phase texts of the data lines of a 32,700-line source.
std::vector<std::string> MeasurementValues() {
    const std::string source = bench::MeasurementSource(32700, 10, 0);
    std::vector<std::string> values;
    std::string_view rest = source;
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        const std::string_view line = rest.substr(0, end);
        // A last line without CR LF is taken whole, which empties rest and ends the loop.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
        // Header and curve lines are skipped, but the column line "Hz;dB;deg" has semicolons and
        // no "//", so its three names are kept as values too.
        if (line.find(';') == std::string_view::npos || line.starts_with("//"))
            continue;
        // Running while start <= size keeps the field after the last ';': "20.000;86.000;170.000"
        // is cut at 6, 13 and 21, then start 22 ends it.
        for (std::size_t start = 0; start <= line.size();) {
            const std::size_t next = std::min(line.find(';', start), line.size());
            values.emplace_back(line.substr(start, next - start));
            start = next + 1;
        }
    }
    return values;
}

void BM_AppendFormatNumberMeasurement(benchmark::State &state) {
    const std::vector<std::string> values = MeasurementValues();
    const qor::NumberSettings settings{'.', false};
    std::string row;
    row.reserve(64);
    for (auto _ : state) {
        for (const std::string &value : values) {
            // Clearing the row makes each append format a single value into the capacity reserved
            // once above.
            row.clear();
            qor::AppendFormatNumber(row, value, 6, 4, settings);
            benchmark::DoNotOptimize(row.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_AppendFormatNumberMeasurement);

} // namespace

BENCHMARK_MAIN();
