// Times reading a pasted Touchstone file of 2000 two-port S-parameter points (what a network
// analyser's sweep exports) into z-parameters: it must take well under 50 ms.
#include "Touchstone.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int pointCount = 2000;

void appendNumber(std::u16string &text, double value)
{
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

// A version 1 export with a comment header, CRLF line ends and numbers to 15 digits or so: a
// reflection of about 0.3 and a transmission of about 0.9, turning with frequency.
std::u16string sweep()
{
    std::u16string text = u"! Exported sweep, 2000 points\r\n! Date: today\r\n# MHz S MA R 50\r\n"
                          u"! freq magS11 angS11 magS21 angS21 magS12 angS12 magS22 angS22\r\n";
    for (int i = 0; i < pointCount; ++i) {
        const double f = 100.0 + 2.5 * i;
        appendNumber(text, f);
        const double turn = std::fmod(-0.173 * i, 360.0);
        const double pairs[8] = {0.3 + 1e-4 * i, turn,        0.9 - 1e-4 * i,  turn - 90.0,
                                 0.05,           turn + 12.5, 0.31 - 5e-5 * i, turn - 33.3};
        for (const double value : pairs) {
            text += u' ';
            appendNumber(text, value);
        }
        text += u"\r\n";
    }
    return text;
}

void TouchstoneRead2000Points(benchmark::State &state)
{
    const std::u16string text = sweep();
    for (auto _ : state) {
        const touchstone::Reading reading = touchstone::read(text);
        if (reading.points.size() != pointCount) {
            state.SkipWithError("the sweep was not read whole");
            break;
        }
        benchmark::DoNotOptimize(reading.points.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size() * 2));
}
BENCHMARK(TouchstoneRead2000Points)->Unit(benchmark::kMillisecond);

} // namespace
