// Times planPaste on what a user pastes: a 2000-point Touchstone file (S in RI, a datasheet's or
// an analyser's export), a 1000-point one in MA, a row of eight numbers, one cell, and texts far
// too long for a field (refused), the largest of them 30 MB.
#include "PastePlan.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::u16string touchstoneText(int points, const char *format)
{
    std::string text = std::string("! bench\n# Hz S ") + format + " R 50\n";
    for (int f = 1; f <= points; ++f) {
        text += std::to_string(1000000 + 1000 * f) +
                " 0.812 -0.235 0.0123 0.75 4.56 -1.89 0.617 -0.412\n";
    }
    return std::u16string(text.begin(), text.end());
}

void plan(benchmark::State &state, const std::u16string &text)
{
    for (auto _ : state) {
        PastePlan p = planPaste(text, 0);
        benchmark::DoNotOptimize(p);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()) * 2);
}

const std::u16string touchstone2000 = touchstoneText(2000, "RI");
const std::u16string touchstone1000ma = touchstoneText(1000, "MA");
const std::u16string row = u"15\t2\t3\t5\t450\t660\t115\t-80\r\n";
const std::u16string cell = u"1,5\r\n";
const std::u16string digits100k(100'000, u'7');
const std::u16string text30mb(15'000'000, u'7'); // 15 M code units, 30 MB of UTF-16

} // namespace

BENCHMARK_CAPTURE(plan, touchstone_2000_points_RI, touchstone2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plan, touchstone_1000_points_MA, touchstone1000ma)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plan, row_of_eight, row);
BENCHMARK_CAPTURE(plan, cell_with_decimal_comma, cell);
BENCHMARK_CAPTURE(plan, refused_100000_digits, digits100k);
BENCHMARK_CAPTURE(plan, refused_30MB, text30mb);
