// Times the solver on the kinds of two-port it meets (settling at once, settling late, never
// settling), the plain 100001-step loop it must never be slower than, and one whole "Calcola".
#include "ComandoCalcola.h"
#include "Immagine.h"
#include "PassoImmagine.h"
#include "ValoriIniziali.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// A window that holds the default texts and drops everything it is shown.
class SilentForm1 : public Form1Access {
public:
    std::u16string text(InputField field) const override
    {
        return texts[static_cast<std::size_t>(field)];
    }
    void setCaption(ResultField, const std::u16string &caption) override
    {
        benchmark::DoNotOptimize(caption.data());
    }
    void setFullValue(ResultField, const std::u16string &) override {}
    void focusField(InputField) override {}
    void showMessage(const std::u16string &) override {}

private:
    std::array<std::u16string, 8> texts = attesi::testiIniziali;
};

const ParametriZ startValues{{15, 2}, {3, 5}, {450, 660}, {115, -80}};
const ParametriZ nearK1{{1, 2}, {1, 0}, {0.9999995, 0}, {1, -3}}; // settles at step 7917
const ParametriZ noMatch{{15, 2}, {300, 500}, {450, 660}, {115, -80}};

void solve(benchmark::State &state, ParametriZ z)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        benchmark::DoNotOptimize(calcoloimmagine(z));
    }
}
BENCHMARK_CAPTURE(solve, startValues, startValues)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve, nearK1, nearK1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(solve, noMatch, noMatch)->Unit(benchmark::kMicrosecond);

// Every step, no shortcut: the cost of a run that never settles, whatever the solver does.
void plainLoop(benchmark::State &state, ParametriZ z)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        const immagine::Quadripolo q = immagine::conDeterminante(z);
        RisultatoImmagine r;
        r.ZI1 = immagine::inizioZI1;
        immagine::iteraSemplice(q, r.ZI1, r.ZI2, immagine::passi);
        r.verificata = immagine::verifica(q, r.ZI1, r.ZI2);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK_CAPTURE(plainLoop, noMatch, noMatch)->Unit(benchmark::kMicrosecond);

void wholeCommand(benchmark::State &state)
{
    SilentForm1 form;
    for (auto _ : state)
        eseguiCalcola(form);
}
BENCHMARK(wholeCommand)->Unit(benchmark::kMicrosecond);

} // namespace
