#include "GainCircles.h"
#include "NoiseFigure.h"
#include "NoiseGainTexts.h"
#include "SourceDesign.h"
#include "StabilityFigures.h"
#include "Touchstone.h"
#include "TwoPortOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <optional>
#include <string>
#include <vector>

// The noise figure, noise circles, gain circles and a source's design against the textbooks
// (Pozar, Microwave Engineering, 4th ed., Examples 12.3 and 12.5; a second noise example in the
// style of Ludwig and Bretchko) and against oracles written here from the definitions in long
// double: the noise figure from the source admittance, F = Fmin + (Rn / Gs) |Ys - Yopt|², not from
// the Γ form the code uses; the gains from their definitions on the S-matrix at points sampled on
// each circle, not from the circle's closed form.
namespace noise_gain_test {

using analysis::GammaCircle;
using analysis::NoiseParameters;
using analysis::SMatrix;
using Wide = std::complex<long double>;

using twoport_oracle::pi;
using twoport_oracle::polarValue;

Wide wide(const Complesso &c)
{
    return {c.Reale, c.Immaginaria};
}

long double decibels(long double ratio)
{
    return 10.0L * std::log10(ratio);
}

// F in dB from the source admittance Ys = (1 - Γs) / (Z0 (1 + Γs)).
long double figureFromAdmittance(const NoiseParameters &noise, Wide gammaS)
{
    const long double z0 = noise.reference;
    const Wide ys = (1.0L - gammaS) / (z0 * (1.0L + gammaS));
    const Wide optimum = wide(noise.optimum);
    const Wide yopt = (1.0L - optimum) / (z0 * (1.0L + optimum));
    const long double fmin = std::pow(10.0L, noise.minimumFigureDb / 10.0L);
    return decibels(fmin + noise.resistance / ys.real() * std::norm(ys - yopt));
}

struct WideS {
    Wide s11, s12, s21, s22;
};

WideS wide(const SMatrix &s)
{
    return {wide(s.s11), wide(s.s12), wide(s.s21), wide(s.s22)};
}

// Ga from its definition: the power available from the output over that available from the
// source, |S21|² (1 - |Γs|²) / (|1 - S11 Γs|² (1 - |Γout|²)).
long double availableGainDb(const WideS &s, Wide gammaS)
{
    const Wide out = s.s22 + s.s12 * s.s21 * gammaS / (1.0L - s.s11 * gammaS);
    return decibels(std::norm(s.s21) * (1.0L - std::norm(gammaS)) /
                    (std::norm(1.0L - s.s11 * gammaS) * (1.0L - std::norm(out))));
}

// Gp from its definition: the power delivered to the load over that into the input.
long double powerGainDb(const WideS &s, Wide gammaL)
{
    const Wide in = s.s11 + s.s12 * s.s21 * gammaL / (1.0L - s.s22 * gammaL);
    return decibels(std::norm(s.s21) * (1.0L - std::norm(gammaL)) /
                    (std::norm(1.0L - s.s22 * gammaL) * (1.0L - std::norm(in))));
}

// Points on circle, every 360/count degrees.
std::vector<Wide> sampled(const GammaCircle &circle, int count = 24)
{
    std::vector<Wide> points;
    for (int i = 0; i < count; ++i)
        points.push_back(wide(circle.centre) +
                         std::polar<long double>(circle.radius, 2.0L * pi * i / count));
    return points;
}

void expectPolar(const Complesso &got, double magnitude, double degrees, double tolerance,
                 const std::string &where)
{
    EXPECT_NEAR(std::hypot(got.Reale, got.Immaginaria), magnitude, tolerance) << where;
    EXPECT_NEAR(std::atan2(got.Immaginaria, got.Reale) * 180.0 / static_cast<double>(pi), degrees,
                100 * tolerance)
        << where;
}

// Pozar 12.5: Fmin = 1.6 dB, Γopt = 0.62∠100°, Rn = 20 Ω on 50 Ω.
const NoiseParameters pozarNoise{1.6, polarValue(0.62, 100), 20.0, 50.0};
// The second example: Fmin = 1.5 dB, Γopt = 0.5∠45°, Rn = 4 Ω on 50 Ω.
const NoiseParameters secondNoise{1.5, polarValue(0.5, 45), 4.0, 50.0};

// Pozar 12.3, the FET at 4 GHz (K = 1.195, MAG 16.7 dB); 12.2 (K = 0.607, potentially
// unstable); 12.5's transistor.
const SMatrix pozar123{polarValue(0.72, -116), polarValue(0.03, 57), polarValue(2.60, 76),
                       polarValue(0.73, -54)};
const SMatrix pozar122{polarValue(0.894, -60.6), polarValue(0.020, 62.4), polarValue(3.122, 123.6),
                       polarValue(0.781, -27.6)};
const SMatrix pozar125{polarValue(0.6, -60), polarValue(0.05, 26), polarValue(1.9, 81),
                       polarValue(0.5, -60)};

TEST(NoiseCircle, IsPozarsTwoDecibelCircle)
{
    const analysis::NoiseCircleResult c = analysis::noiseCircle(pozarNoise, 2.0);
    ASSERT_EQ(c.error, u"");
    EXPECT_NEAR(c.n, 0.1019, 5e-5) << "the book's N";
    EXPECT_NEAR(c.n, 0.101895, 5e-7);
    expectPolar(c.circle.centre, 0.5627, 100, 5e-5, "the book's centre");
    EXPECT_NEAR(c.circle.radius, 0.2454, 5e-5) << "the book's radius";
    EXPECT_NEAR(c.circle.radius, 0.245383, 5e-7);
}

TEST(NoiseCircle, IsTheSecondExamplesCircle)
{
    const analysis::NoiseCircleResult c = analysis::noiseCircle(secondNoise, 1.6);
    ASSERT_EQ(c.error, u"");
    expectPolar(c.circle.centre, 0.416240, 45, 5e-7, "centre");
    EXPECT_NEAR(c.circle.radius, 0.364218, 5e-7);
}

// Every source sampled on a circle gives the circle's figure, by the admittance form; inside it
// less, outside more.
TEST(NoiseCircle, SourcesOnItGiveItsFigureByTheAdmittanceForm)
{
    for (const NoiseParameters &noise : {pozarNoise, secondNoise}) {
        for (const double figure : {noise.minimumFigureDb + 0.01, noise.minimumFigureDb + 0.4,
                                    noise.minimumFigureDb + 3.0}) {
            const analysis::NoiseCircleResult c = analysis::noiseCircle(noise, figure);
            ASSERT_EQ(c.error, u"");
            for (const Wide &g : sampled(c.circle)) {
                EXPECT_NEAR(static_cast<double>(figureFromAdmittance(noise, g)), figure, 1e-12);
                const analysis::NoiseFigureResult f =
                    analysis::noiseFigure(noise, {double(g.real()), double(g.imag())});
                ASSERT_EQ(f.error, u"");
                EXPECT_NEAR(f.figureDb, figure, 1e-12);
            }
        }
    }
}

TEST(NoiseFigure, IsTheAdmittanceFormAnywhereInside)
{
    const std::vector<Complesso> sources = {{0, 0},
                                            polarValue(0.3, -150),
                                            polarValue(0.9, 10),
                                            polarValue(0.62, 100),
                                            polarValue(0.999, 200),
                                            {-0.5, 0.1}};
    for (const NoiseParameters &noise : {pozarNoise, secondNoise}) {
        for (const Complesso &g : sources) {
            const analysis::NoiseFigureResult f = analysis::noiseFigure(noise, g);
            ASSERT_EQ(f.error, u"");
            EXPECT_NEAR(f.figureDb, static_cast<double>(figureFromAdmittance(noise, wide(g))),
                        1e-11)
                << g.Reale << " " << g.Immaginaria;
        }
    }
    EXPECT_NEAR(analysis::noiseFigure(pozarNoise, pozarNoise.optimum).figureDb, 1.6, 1e-14)
        << "Γopt gives Fmin";
}

// A figure whose power ratio is beyond the doubles is said to be so, never shown as infinite dB:
// an Fmin of thousands of dB, or a huge Rn with the source far from an optimum near −1.
TEST(NoiseFigure, BeyondTheDoublesIsSaidSo)
{
    struct Row {
        const char *why;
        NoiseParameters noise;
        Complesso source;
    };
    const Row rows[] = {
        {"Fmin of 1e89 dB", {1e89, polarValue(0.25, 50), 20.0, 50.0}, {0, 0}},
        {"Fmin of 3100 dB, just past the largest double",
         {3100.0, polarValue(0.25, 50), 20.0, 50.0},
         {0, 0}},
        {"Rn of 1e307 ohms, the source across from Γopt",
         {1.6, polarValue(0.999, 180), 1e307, 50.0},
         {0.9, 0}},
    };
    for (const Row &row : rows) {
        const analysis::NoiseFigureResult f = analysis::noiseFigure(row.noise, row.source);
        EXPECT_EQ(f.error, analysis::noisetexts::figureBeyondDoubles()) << row.why;
    }
    const analysis::NoiseFigureResult ordinary =
        analysis::noiseFigure({3000.0, polarValue(0.25, 50), 20.0, 50.0}, {0, 0});
    EXPECT_EQ(ordinary.error, u"") << "3000 dB is a double's power ratio still";
}

// Pozar 12.3 at 4 GHz: the 15 dB available-gain circle, worked out from the definitions.
TEST(GainCircles, AvailableGainIsPozarsFetsCircle)
{
    const analysis::GammaCircleResult c = analysis::availableGainCircle(pozar123, 15.0);
    ASSERT_EQ(c.error, u"");
    expectPolar(c.circle.centre, 0.7491, 123.41, 5e-5, "centre");
    EXPECT_NEAR(c.circle.radius, 0.2210, 5e-5);
}

struct GainCase {
    const char *name;
    SMatrix s;
    std::vector<double> gainsDb;
};

// Sources on each Ga circle and loads on each Gp circle give its gain by the definitions: on a
// matchable FET up to near its MAG, on a potentially unstable one beyond its MSG, on the
// low-noise transistor. A circle drawn on the wrong port's plane gives other gains.
TEST(GainCircles, PointsOnEachGiveItsGainByTheDefinitions)
{
    const std::vector<GainCase> cases = {
        {"Pozar 12.3", pozar123, {0.0, 8.0, 12.0, 15.0, 16.5}},
        {"Pozar 12.2", pozar122, {5.0, 10.0, 15.0, 25.0}},
        {"Pozar 12.5", pozar125, {3.0, 6.0, 8.0}},
    };
    for (const GainCase &c : cases) {
        const WideS s = wide(c.s);
        for (const double gain : c.gainsDb) {
            const std::string where = std::string(c.name) + " at " + std::to_string(gain) + " dB";
            const analysis::GammaCircleResult available = analysis::availableGainCircle(c.s, gain);
            const analysis::GammaCircleResult power = analysis::powerGainCircle(c.s, gain);
            ASSERT_EQ(available.error, u"") << where;
            ASSERT_EQ(power.error, u"") << where;
            for (const Wide &g : sampled(available.circle))
                EXPECT_NEAR(static_cast<double>(availableGainDb(s, g)), gain, 1e-9)
                    << where << ": Ga at Γs = " << g.real() << " " << g.imag();
            for (const Wide &g : sampled(power.circle))
                EXPECT_NEAR(static_cast<double>(powerGainDb(s, g)), gain, 1e-9)
                    << where << ": Gp at ΓL = " << g.real() << " " << g.imag();
        }
    }
}

// For a source on Pozar 12.5's 2 dB noise circle, and for 12.3's simultaneous match: the output
// match is the conjugate of Γout, the gains those of the definitions, and at 12.3's Γ_MS the
// load is Γ_ML and the gain its MAG.
TEST(SourceDesign, MatchesTheOutputAndGivesTheDefinitionsGains)
{
    const analysis::NoiseCircleResult circle = analysis::noiseCircle(pozarNoise, 2.0);
    const WideS s = wide(pozar125);
    for (const Wide &g : sampled(circle.circle, 8)) {
        const Complesso gammaS{double(g.real()), double(g.imag())};
        const analysis::SourceDesign d = analysis::sourceDesign(pozar125, gammaS, pozarNoise);
        ASSERT_EQ(d.error, u"");
        const Wide out = s.s22 + s.s12 * s.s21 * g / (1.0L - s.s11 * g);
        EXPECT_NEAR(d.gammaL.Reale, double(out.real()), 1e-14);
        EXPECT_NEAR(d.gammaL.Immaginaria, double(-out.imag()), 1e-14) << "ΓL = Γout*";
        const long double ga = availableGainDb(s, g);
        EXPECT_NEAR(d.availableGainDb, double(ga), 1e-11);
        // GT with ΓL = Γout*, from its own definition.
        const Wide load = std::conj(out);
        const Wide in = s.s11 + s.s12 * s.s21 * load / (1.0L - s.s22 * load);
        const long double gt =
            decibels(std::norm(s.s21) * (1.0L - std::norm(g)) * (1.0L - std::norm(load)) /
                     (std::norm(1.0L - g * in) * std::norm(1.0L - s.s22 * load)));
        EXPECT_NEAR(d.transducerGainDb, double(gt), 1e-11);
        EXPECT_NEAR(double(gt), double(ga), 1e-11) << "a matched output gives GT = Ga";
        ASSERT_TRUE(d.noiseFigureDb.has_value());
        EXPECT_NEAR(*d.noiseFigureDb, 2.0, 1e-12);
    }

    const analysis::SourceDesign match =
        analysis::sourceDesign(pozar123, polarValue(0.872, 123.0), std::nullopt);
    ASSERT_EQ(match.error, u"");
    expectPolar(match.gammaL, 0.876, 61.0, 3e-3, "Pozar's Γ_L of the match");
    EXPECT_NEAR(match.transducerGainDb, 16.7, 0.05) << "Pozar's G_T,max";
    EXPECT_FALSE(match.noiseFigureDb.has_value());
}

struct RefusalCase {
    const char *reason;
    std::u16string got;
    std::u16string expected;
    bool whole = true; // false: the message begins with expected
};

TEST(Refusals, SayWhatIsWrongInItalian)
{
    const std::vector<RefusalCase> cases = {
        {"a source outside the unit circle",
         analysis::noiseFigure(pozarNoise, polarValue(1.02, 30)).error,
         u"La sorgente è fuori dal cerchio unitario: |Γs| = 1.02, ma una sorgente passiva ha "
         u"|Γs| minore di 1."},
        {"a source on the unit circle", analysis::sourceDesign(pozar125, {0.0, 1.0}).error,
         u"La sorgente è fuori dal cerchio unitario: |Γs| = 1.00, ma una sorgente passiva ha "
         u"|Γs| minore di 1."},
        {"an impedance with negative resistance",
         analysis::sourceReflection({-10.0, 25.0}, 50.0).error,
         u"La resistenza della sorgente deve essere positiva, non -10.00 Ω: una sorgente "
         u"passiva ha Re Zs maggiore di 0."},
        {"a figure below Fmin", analysis::noiseCircle(pozarNoise, 1.5).error,
         u"Nessuna sorgente dà una cifra di rumore di 1.50 dB: la minima del quadripolo è Fmin = "
         u"1.60 dB."},
        {"any figure above Fmin without Rn",
         analysis::noiseCircle({1.0, {0.1, 0.2}, 0.0, 50.0}, 2.0).error,
         u"Con Rn = 0 ogni sorgente dà Fmin = 1.00 dB: nessuna dà 2.00 dB."},
        {"Γopt on the unit circle", analysis::noiseFigure({1.0, {0.0, 1.0}, 5.0, 50.0}, {}).error,
         u"I parametri di rumore non sono quelli di un quadripolo: servono Fmin di almeno 0 dB, "
         u"|Γopt| minore di 1, Rn di almeno 0 Ω e una resistenza di riferimento positiva."},
        {"an available gain above the MAG", analysis::availableGainCircle(pozar123, 17.0).error,
         u"Nessun Γs dà un guadagno disponibile Ga di 17.00 dB: è più di quanto il quadripolo "
         u"dia."},
        {"a power gain above the MAG", analysis::powerGainCircle(pozar123, 17.0).error,
         u"Nessun ΓL dà un guadagno operativo Gp di 17.00 dB: è più di quanto il quadripolo dia."},
        // Inside Pozar 12.2's input stability circle, 1.132∠68.5° of radius 0.199.
        {"a source that makes the output unstable",
         analysis::sourceDesign(pozar122, polarValue(0.95, 68.5)).error,
         u"Con questa sorgente l'uscita è instabile: |Γout| = ", false},
    };
    for (const RefusalCase &c : cases) {
        if (!c.whole) {
            EXPECT_EQ(c.got.substr(0, c.expected.size()), c.expected) << c.reason;
            continue;
        }
        EXPECT_EQ(c.got, c.expected) << c.reason;
    }
    // Fmin itself is Γopt alone; a positive resistance is a source inside.
    const analysis::NoiseCircleResult point = analysis::noiseCircle(pozarNoise, 1.6);
    EXPECT_EQ(point.error, u"");
    EXPECT_EQ(point.circle.radius, 0.0);
    const analysis::SourceReflection fifty = analysis::sourceReflection({50.0, 0.0}, 50.0);
    EXPECT_EQ(fifty.error, u"");
    EXPECT_EQ(fifty.gammaS.Reale, 0.0);
}

// The noise of a network point is the line at its own frequency, never a neighbour's; version
// 1's Rn / R and version 2.0's ohms give the same figure.
TEST(NoiseAtPoint, IsTheLineAtThePointsFrequencyInEitherVersion)
{
    const touchstone::Reading v1 = touchstone::read(
        u"# GHz S MA R 50\n1 .5 0 2 0 .1 0 .5 0\n2 .5 0 2 0 .1 0 .5 0\n1 .7 .64 69 .38\n"
        u"1.5 .8 .6 70 .4\n");
    const touchstone::Reading v2 = touchstone::read(
        u"[Version] 2.0\n# GHz S MA R 50\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
        u"[Network Data]\n1 .5 0 2 0 .1 0 .5 0\n2 .5 0 2 0 .1 0 .5 0\n[Noise Data]\n"
        u"1 .7 .64 69 19\n");
    ASSERT_EQ(v1.error, u"");
    ASSERT_EQ(v2.error, u"");
    const std::optional<NoiseParameters> first = analysis::noiseAtPoint(v1, 0);
    const std::optional<NoiseParameters> second = analysis::noiseAtPoint(v2, 0);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(analysis::noiseAtPoint(v1, 1)) << "1.5 GHz is no point's noise";
    const Complesso source = polarValue(0.3, -40);
    const NoiseParameters expected{0.7, polarValue(0.64, 69), 19.0, 50.0};
    const double figure = static_cast<double>(figureFromAdmittance(expected, wide(source)));
    EXPECT_NEAR(analysis::noiseFigure(*first, source).figureDb, figure, 1e-12) << "version 1";
    EXPECT_NEAR(analysis::noiseFigure(*second, source).figureDb, figure, 1e-12) << "version 2.0";
}

} // namespace noise_gain_test
