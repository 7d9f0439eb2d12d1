#include "StabiliseBoxView.h"

#include "EngineeringText.h"
#include "FixedDecimals.h"
#include "FormattaRisultato.h"
#include "RepeatableMath.h"
#include "StabilisationTexts.h"
#include "StabiliseBoxTexts.h"

#include <cmath>

namespace analysis {

namespace {

constexpr double degreesPerRadian = 180.0 / 3.14159265358979323846;

std::u16string gainText(const StabilityFigures &f)
{
    return (f.matchable ? u"MAG = " : u"MSG = ") + figureText(f.gainDb, 1) + u" dB";
}

std::u16string deviceText(const StabiliseBoxInput &input, const StabilityFigures &f)
{
    std::u16string text =
        input.frequency.empty() ? std::u16string(u"Parametri dei campi") : u"A " + input.frequency;
    return text + u", R1 = " + ohmsText(input.reference[0]) + u", R2 = " +
           ohmsText(input.reference[1]) + u": K = " + figureText(f.k, 2) + u", μ = " +
           figureText(f.mu, 3) + u", " + gainText(f);
}

const StabilisedTwoPort &inUse(const Stabilisation &s, bool standard)
{
    return standard && s.standard ? *s.standard : s.exact;
}

StabiliseRow row(const Stabilisation &s, double margin, bool standard)
{
    StabiliseRow cells;
    cells.kind = stabilisingKindName(s.kind);
    if (s.outcome != StabilisingOutcome::Stabilised) {
        cells.exact = stabilisationText(s, margin);
        return cells;
    }
    cells.stabilises = true;
    cells.exact = ohmsText(s.exact.ohms);
    cells.standard = s.standard ? ohmsText(s.standard->ohms) : std::u16string(u"nessuno");
    const StabilisedTwoPort &t = inUse(s, standard);
    cells.k = figureText(t.figures.k, 2);
    cells.mu = figureText(t.figures.mu, 3);
    cells.gain = figureText(t.figures.gainDb, 1) + u" dB";
    cells.cost = figureText(t.gainCostDb, 1) + u" dB";
    return cells;
}

std::u16string typedOrigin(const std::array<double, 2> &reference)
{
    if (reference[0] == reference[1])
        return u"dai parametri z dei campi, R = " + testoCompleto(reference[0]) + u" Ω";
    return u"dai parametri z dei campi, R1 = " + testoCompleto(reference[0]) + u" Ω, R2 = " +
           testoCompleto(reference[1]) + u" Ω";
}

void fillFields(StabiliseBoxView &view, const StabiliseBoxInput &input)
{
    const ParametriZ &z = view.inserted->z;
    const Complesso parts[] = {z.z11, z.z12, z.z21, z.z22};
    const std::u16string source =
        input.origin.empty() ? typedOrigin(input.reference) : input.origin;
    for (std::size_t field = 0; field < view.fieldTexts.size(); ++field) {
        const Complesso &part = parts[field / 2];
        view.fieldTexts[field] = testoCompleto(field % 2 == 0 ? part.Reale : part.Immaginaria);
        view.fieldOrigins[field] = stabilisedFieldOrigin(field, view.resistor, source);
    }
}

void choose(StabiliseBoxView &view, const StabiliseBoxInput &input)
{
    const auto &kinds = view.result.kinds;
    if (input.chosen < kinds.size() && view.rows[input.chosen].stabilises)
        view.chosen = input.chosen;
    for (std::size_t i = 0; i < kinds.size() && !view.chosen; ++i) {
        if (view.rows[i].stabilises)
            view.chosen = i;
    }
    if (!view.chosen)
        return;
    const Stabilisation &s = kinds[*view.chosen];
    view.standardUsed = input.standard && s.standard.has_value();
    view.inserted = inUse(s, input.standard);
    view.resistor = resistorText(s.kind, view.inserted->ohms);
    view.insertedCircles = stabilityCircles(view.inserted->z, input.reference);
    fillFields(view, input);
}

void copyText(StabiliseBoxView &view)
{
    std::u16string &text = view.text;
    text = u"Stabilizza\n" + view.device + u"\nMargine: μ = " + fixedDecimals(view.margin, 3) +
           u"\nCerchio d'ingresso (ΓS): " + circleText(view.deviceCircles.source) +
           u"\nCerchio d'uscita (ΓL): " + circleText(view.deviceCircles.load) + u"\n";
    for (const Stabilisation &s : view.result.kinds) {
        text += std::u16string(stabilisingKindName(s.kind)) + u": " +
                stabilisationText(s, view.margin) + u"\n";
        if (s.outcome != StabilisingOutcome::Stabilised)
            continue;
        text += u"  valore esatto, " + stabilisedText(s.exact) + u"\n";
        if (s.standard)
            text += u"  valore E24, " + stabilisedText(*s.standard) + u"\n";
    }
    if (!view.failure.empty())
        text += view.failure + u"\n";
    if (!view.inserted)
        return;
    text += chosenLine(view.resistor, view.standardUsed) + u"\nCon la resistenza, " +
            stabilisedText(*view.inserted) + u"\nCerchio d'ingresso (ΓS) con la resistenza: " +
            circleText(view.insertedCircles->source) +
            u"\nCerchio d'uscita (ΓL) con la resistenza: " +
            circleText(view.insertedCircles->load) + u"\n";
}

} // namespace

std::u16string chosenLine(const std::u16string &resistor, bool standard)
{
    return std::u16string(stabilisebox::choice) + resistor +
           (standard ? u" (E24)" : u" (valore esatto)");
}

std::u16string resistorText(StabilisingKind kind, double ohms)
{
    return testoCompleto(ohms) + u" Ω" + std::u16string(stabilisingKindName(kind).substr(1));
}

std::u16string stabilisedFieldOrigin(std::size_t field, const std::u16string &resistor,
                                     const std::u16string &source)
{
    static constexpr std::u16string_view parameters[] = {u"z11", u"z12", u"z21", u"z22"};
    return (field % 2 == 0 ? u"parte reale di " : u"parte immaginaria di ") +
           std::u16string(parameters[(field / 2) % 4]) + u" con " + resistor + u", " + source;
}

std::u16string stabiliserInNetwork(const StabiliseBoxView &view)
{
    if (!view.inserted || !view.chosen)
        return {};
    const StabilisingKind kind = stabilisingKinds[*view.chosen];
    const bool portOne =
        kind == StabilisingKind::SeriesPort1 || kind == StabilisingKind::ShuntPort1;
    return u"La rete comprende la resistenza di stabilizzazione: " + view.resistor +
           (portOne ? u", tra la rete d'ingresso e il dispositivo."
                    : u", tra il dispositivo e la rete d'uscita.");
}

std::u16string circleText(const StabilityCircle &circle)
{
    const double x = circle.centre.Reale, y = circle.centre.Immaginaria;
    if (!(std::isfinite(x) && std::isfinite(y) && std::isfinite(circle.radius)))
        return std::isinf(circle.radius) ? u"una retta (raggio infinito)" : u"indefinito";
    std::u16string text = u"centro " + figureText(std::sqrt(x * x + y * y), 3) + u"∠" +
                          figureText(repeatable::angle(y, x) * degreesPerRadian, 1) +
                          u"°, raggio " + figureText(circle.radius, 3);
    switch (circle.stable) {
    case StableSide::Inside:
        return text + u", stabile all'interno";
    case StableSide::Outside:
        return text + u", stabile all'esterno";
    case StableSide::Unknown:
        break;
    }
    return text + u", lato stabile indefinito";
}

StabiliseBoxView stabiliseBoxView(const StabiliseBoxInput &input)
{
    StabiliseBoxView view;
    if (!takeStabilityMargin(input.margin, view.margin, view.message))
        return view;
    view.result = stabilise(input.z, input.reference, view.margin);
    if (view.result.error != StabilisationError::None) {
        view.message = stabilisationErrorText(view.result.error);
        return view;
    }
    view.device = deviceText(input, view.result.device);
    for (std::size_t i = 0; i < view.rows.size(); ++i)
        view.rows[i] = row(view.result.kinds[i], view.margin, input.standard);
    view.failure = noSingleResistorText(view.result);
    view.deviceCircles = stabilityCircles(input.z, input.reference);
    choose(view, input);
    view.chart = stabilityChart(view.deviceCircles, view.insertedCircles);
    copyText(view);
    return view;
}

} // namespace analysis
