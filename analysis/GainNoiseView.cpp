#include "GainNoiseView.h"

#include "AritmeticaComplessa.h"
#include "FixedDecimals.h"
#include "GainCircles.h"
#include "RepeatableMath.h"

#include <cmath>

namespace analysis {

namespace {

constexpr double pi = 3.14159265358979323846;

std::u16string decibelText(double x)
{
    return figureText(x, 2) + u" dB";
}

// r + jx in ohms: "86.60 + j50.00 Ω", "12.00 − j3.50 Ω".
std::u16string impedanceText(const Complesso &z)
{
    const bool negative = z.Immaginaria < 0.0;
    return figureText(z.Reale, 2) + (negative ? u" − j" : u" + j") +
           figureText(negative ? -z.Immaginaria : z.Immaginaria, 2) + u" Ω";
}

// Z = R (1 + Γ) / (1 − Γ).
Complesso impedanceOf(const Complesso &gamma, double reference)
{
    using namespace complexops;
    return scaled(overDirect(plus({1.0, 0.0}, gamma), oneMinus(gamma)), reference);
}

std::u16string stabilityText(const StabilityFigures &f, bool unconditional)
{
    std::u16string text =
        u"K = " + (std::isfinite(f.k) ? decimalsApartFromOne(f.k, 2) : figureText(f.k, 2)) +
        u"   |Δ| = " +
        (std::isfinite(f.deltaMagnitude) ? decimalsApartFromOne(f.deltaMagnitude, 3)
                                         : figureText(f.deltaMagnitude, 3)) +
        (unconditional ? u"   MAG = " : u"   MSG = ") + figureText(f.gainDb, 1) + u" dB: ";
    text += unconditional ? u"incondizionatamente stabile."
                          : u"potenzialmente instabile: i cerchi di stabilità sono sulla carta.";
    return text;
}

std::u16string noiseText(const std::optional<NoiseParameters> &noise)
{
    if (!noise)
        return u"Nessun dato di rumore a questa frequenza: nessun cerchio di rumore.";
    return u"Fmin = " + decibelText(noise->minimumFigureDb) + u"   Γopt = " +
           polarText(noise->optimum) + u"   Rn = " + figureText(noise->resistance, 2) + u" Ω";
}

void addNoiseCircles(GainNoiseSetting &setting)
{
    if (!setting.input.noise)
        return;
    for (double above : {0.25, 0.5, 1.0, 2.0}) {
        const double f = setting.input.noise->minimumFigureDb + above;
        const NoiseCircleResult r = noiseCircle(*setting.input.noise, f);
        setting.circles.push_back({GainNoiseCircleKind::Noise, u"F = " + decibelText(f), r.circle,
                                   StableSide::Unknown, r.error, decibelText(f), Ink::Source});
    }
}

void addGainCircles(GainNoiseSetting &setting)
{
    const std::u16string most = setting.unconditional ? u"MAG" : u"MSG";
    for (int below = 1; below <= 3; ++below) {
        const double g = setting.figures.gainDb - below;
        const GammaCircleResult r = availableGainCircle(setting.s, g);
        setting.circles.push_back({GainNoiseCircleKind::Gain,
                                   u"Ga = " + decibelText(g) + u" (" + most + u" − " +
                                       std::u16string(1, char16_t(u'0' + below)) + u" dB)",
                                   r.circle, StableSide::Unknown, r.error, decibelText(g),
                                   Ink::Load});
    }
}

std::u16string stabilityCircleError(const StabilityCircle &c)
{
    if (!std::isfinite(c.radius) || !std::isfinite(c.centre.Reale) ||
        !std::isfinite(c.centre.Immaginaria))
        return u"Il cerchio è una retta o non si può calcolare.";
    return {};
}

// " le sorgenti instabili sono dentro il cerchio |Γout| = 1": where a circle's unstable side is.
std::u16string unstableSide(StableSide stable, std::u16string_view which, std::u16string_view name)
{
    if (stable == StableSide::Unknown)
        return {};
    return u" " + std::u16string(which) + u" instabili sono " +
           (stable == StableSide::Inside ? u"fuori dal" : u"dentro il") + u" cerchio " +
           std::u16string(name) + u".";
}

void addStabilityCircles(GainNoiseSetting &setting)
{
    if (setting.unconditional)
        return;
    const StabilityCircles c = stabilityCircles(setting.s);
    setting.stability += unstableSide(c.source.stable, u"Le sorgenti", u"|Γout| = 1") +
                         unstableSide(c.load.stable, u"I carichi", u"|Γin| = 1");
    setting.circles.push_back({GainNoiseCircleKind::SourceStability,
                               u"|Γout| = 1 (stabilità d'uscita, piano Γs)",
                               {c.source.centre, c.source.radius},
                               c.source.stable,
                               stabilityCircleError(c.source),
                               u"|Γout| = 1",
                               Ink::Chosen});
    setting.circles.push_back({GainNoiseCircleKind::LoadStability,
                               u"|Γin| = 1 (stabilità d'ingresso, piano ΓL)",
                               {c.load.centre, c.load.radius},
                               c.load.stable,
                               stabilityCircleError(c.load),
                               u"|Γin| = 1",
                               Ink::Chosen});
}

void addGrid(SmithChart &chart)
{
    chart.circles.push_back({{0.0, 0.0}, 1.0, Ink::Frame, true});
    chart.circles.push_back({{0.5, 0.0}, 0.5, Ink::Grid, false});  // r = 1
    chart.circles.push_back({{-0.5, 0.0}, 0.5, Ink::Grid, false}); // g = 1
    chart.polylines.push_back({{{-1.0, 0.0}, {1.0, 0.0}}, Ink::Grid, false});
}

} // namespace

std::u16string polarText(const Complesso &gamma)
{
    const double degrees = repeatable::angle(gamma.Immaginaria, gamma.Reale) * (180.0 / pi);
    return figureText(complexops::magnitude(gamma), 3) + u"∠" + figureText(degrees, 1) + u"°";
}

GainNoiseSetting gainNoiseSetting(const GainNoiseInput &input)
{
    GainNoiseSetting setting;
    setting.input = input;
    setting.s = sFromZ(input.z, input.reference);
    setting.figures = stabilityFigures(input.z, input.reference);
    setting.unconditional = setting.figures.matchable;
    setting.title = input.frequency.empty() ? std::u16string(u"Guadagno e rumore")
                                            : u"Guadagno e rumore a " + input.frequency;
    setting.conditions = u"R1 = " + figureText(input.reference[0], 2) + u" Ω, R2 = " +
                         figureText(input.reference[1], 2) + u" Ω";
    setting.stability = stabilityText(setting.figures, setting.unconditional);
    setting.noise = noiseText(input.noise);
    addNoiseCircles(setting);
    addGainCircles(setting);
    addStabilityCircles(setting);
    addGrid(setting.chart);
    for (const GainNoiseCircle &c : setting.circles) {
        if (!c.error.empty())
            continue;
        std::vector<ChartPoint> arc = visibleArc(c.circle);
        if (arc.size() > 1)
            setting.chart.polylines.push_back({std::move(arc), c.ink, false});
    }
    std::vector<Complesso> candidates;
    if (input.noise)
        candidates.push_back(input.noise->optimum);
    if (setting.unconditional)
        candidates.push_back(setting.figures.gammaMS);
    candidates.push_back({0.0, 0.0});
    setting.start = candidates.back();
    for (const Complesso &g : candidates) {
        if (pickSource(setting, g).design.error.empty()) {
            setting.start = g;
            break;
        }
    }
    return setting;
}

GainNoisePick pickSource(const GainNoiseSetting &setting, Complesso gammaS)
{
    GainNoisePick pick;
    pick.design = sourceDesign(setting.s, gammaS, setting.input.noise);
    pick.source = u"Γs = " + polarText(gammaS);
    if (!pick.design.error.empty())
        return pick;
    const SourceDesign &d = pick.design;
    pick.source += u"   Zs = " + impedanceText(impedanceOf(gammaS, setting.input.reference[0]));
    pick.figure = d.noiseFigureDb ? u"F = " + decibelText(*d.noiseFigureDb)
                                  : u"F: nessun dato di rumore a questa frequenza";
    pick.gain = u"Ga = " + decibelText(d.availableGainDb);
    pick.load = u"ΓL = Γout* = " + polarText(d.gammaL) + u"   ZL = " +
                impedanceText(impedanceOf(d.gammaL, setting.input.reference[1]));
    pick.transducer = u"GT = " + decibelText(d.transducerGainDb);
    return pick;
}

MatchingTargets gainNoiseTargets(const GainNoiseSetting &setting, const GainNoisePick &pick)
{
    const SourceDesign &d = pick.design;
    MatchingTargets t;
    t.source = impedanceOf(d.gammaS, setting.input.reference[0]);
    t.load = impedanceOf(d.gammaL, setting.input.reference[1]);
    t.sourceWhat = u"Zs di Γs = " + polarText(d.gammaS);
    t.loadWhat = u"Z di ΓL = Γout* = " + polarText(d.gammaL);
    t.title = u"Rete di adattamento per Γs = " + polarText(d.gammaS) + u" e ΓL = Γout*";
    t.line = u"Obiettivi da «Guadagno e rumore»: la sorgente Γs = " + polarText(d.gammaS) + u" (" +
             (d.noiseFigureDb ? pick.figure + u", " : std::u16string()) + pick.gain +
             u") e l'uscita adattata ΓL = Γout* = " + polarText(d.gammaL) + u" (" +
             pick.transducer + u"), non ZI1* e ZI2*.";
    return t;
}

std::u16string gainNoiseText(const GainNoiseSetting &setting, const GainNoisePick &pick)
{
    std::u16string text = setting.title + u"\n" + setting.conditions + u"\n" + setting.stability +
                          u"\n" + setting.noise + u"\n" + pick.source + u"\n";
    if (!pick.design.error.empty()) {
        text += pick.design.error + u"\n";
    } else {
        for (const std::u16string *line : {&pick.figure, &pick.gain, &pick.load, &pick.transducer})
            text += *line + u"\n";
    }
    text += u"Cerchi (centro modulo∠angolo, raggio):\n";
    for (const GainNoiseCircle &c : setting.circles) {
        text += c.name + u": ";
        if (!c.error.empty()) {
            text += u"nessuno. " + c.error + u"\n";
            continue;
        }
        text +=
            u"centro " + polarText(c.circle.centre) + u", raggio " + figureText(c.circle.radius, 3);
        if (c.stable == StableSide::Inside)
            text += u", stabile dentro";
        else if (c.stable == StableSide::Outside)
            text += u", stabile fuori";
        text += u"\n";
    }
    return text;
}

} // namespace analysis
