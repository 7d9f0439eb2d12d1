// Times one solver run and one whole "Calcola" on the default input.
#include "ComandoCalcola.h"
#include "Immagine.h"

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
    void setText(InputField, const std::u16string &) override {}
    void setCaption(ResultField, const std::u16string &caption) override
    {
        benchmark::DoNotOptimize(caption.data());
    }
    void setFullValue(ResultField, const std::u16string &) override {}
    void focusField(InputField) override {}
    void showMessage(const std::u16string &) override {}
    void quit() override {}

private:
    std::array<std::u16string, 8> texts{u"15", u"2", u"3", u"5", u"450", u"660", u"115", u"-80"};
};

void solver(benchmark::State &state)
{
    ParametriZ z{{15, 2}, {3, 5}, {450, 660}, {115, -80}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        benchmark::DoNotOptimize(calcoloimmagine(z));
    }
}
BENCHMARK(solver)->Unit(benchmark::kMillisecond);

void wholeCommand(benchmark::State &state)
{
    SilentForm1 form;
    for (auto _ : state)
        runCalculation(form);
}
BENCHMARK(wholeCommand)->Unit(benchmark::kMillisecond);

} // namespace
