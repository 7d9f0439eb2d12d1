#include "GainNoiseView.h"
#include "NoiseGainTexts.h"
#include "TwoPortOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

// The box "Guadagno e rumore" as its view gives it: every circle's points give the figure its
// name states, worked out here from S in long double (the noise figure by the admittance form,
// the gains and reflections by their definitions), the picked point's figures against the same
// oracle and against Pozar's Example 12.5, the visible arcs, the stability circles where the
// two-port is not unconditionally stable, the copy, and the typed point with its refusals.
namespace gain_noise_view_test {

using analysis::GainNoiseCircleKind;
using analysis::NoiseParameters;
using twoport_oracle::cx;

using twoport_oracle::pi;
using twoport_oracle::polarValue;

using twoport_oracle::of;

Complesso back(const cx &c)
{
    return {static_cast<double>(c.real()), static_cast<double>(c.imag())};
}

struct WideS {
    cx s11, s12, s21, s22;
};

// z in ohms of S on 50 Ω at both ports: Z = R (I + S)(I − S)^-1.
ParametriZ zOf(const WideS &s)
{
    using twoport_oracle::Matrix;
    const Matrix plus{1.0L + s.s11, s.s12, s.s21, 1.0L + s.s22};
    const Matrix minus{1.0L - s.s11, -s.s12, -s.s21, 1.0L - s.s22};
    const Matrix z = twoport_oracle::product(plus, twoport_oracle::inverse(minus));
    return {back(50.0L * z.a11), back(50.0L * z.a12), back(50.0L * z.a21), back(50.0L * z.a22)};
}

WideS sOf(const ParametriZ &z)
{
    const twoport_oracle::Matrix s = twoport_oracle::sOf(twoport_oracle::ofZ(z), {50.0, 50.0});
    return {s.a11, s.a12, s.a21, s.a22};
}

long double decibels(long double ratio)
{
    return 10.0L * std::log10(ratio);
}

cx gammaOut(const WideS &s, cx gs)
{
    return s.s22 + s.s12 * s.s21 * gs / (1.0L - s.s11 * gs);
}

cx gammaIn(const WideS &s, cx gl)
{
    return s.s11 + s.s12 * s.s21 * gl / (1.0L - s.s22 * gl);
}

long double availableGainDb(const WideS &s, cx gs)
{
    return decibels(std::norm(s.s21) * (1.0L - std::norm(gs)) /
                    (std::norm(1.0L - s.s11 * gs) * (1.0L - std::norm(gammaOut(s, gs)))));
}

// GT from the powers: delivered to ΓL over available from Γs.
long double transducerGainDb(const WideS &s, cx gs, cx gl)
{
    const cx in = gammaIn(s, gl);
    return decibels(std::norm(s.s21) * (1.0L - std::norm(gs)) * (1.0L - std::norm(gl)) /
                    (std::norm(1.0L - gs * in) * std::norm(1.0L - s.s22 * gl)));
}

// F from the source admittance: Fmin + (Rn / Gs) |Ys − Yopt|².
long double figureDb(const NoiseParameters &n, cx gs)
{
    const long double z0 = n.reference;
    const cx ys = (1.0L - gs) / (z0 * (1.0L + gs));
    const cx yopt = (1.0L - of(n.optimum)) / (z0 * (1.0L + of(n.optimum)));
    return decibels(std::pow(10.0L, n.minimumFigureDb / 10.0L) +
                    n.resistance / ys.real() * std::norm(ys - yopt));
}

// Pozar's low-noise transistor (Example 12.5) and the potentially unstable one (Example 12.2).
const WideS pozar125{of(polarValue(0.6, -60)), of(polarValue(0.05, 26)), of(polarValue(1.9, 81)),
                     of(polarValue(0.5, -60))};
const WideS pozar122{of(polarValue(0.894, -60.6)), of(polarValue(0.020, 62.4)),
                     of(polarValue(3.122, 123.6)), of(polarValue(0.781, -27.6))};
const NoiseParameters pozarNoise{1.6, polarValue(0.62, 100), 20.0, 50.0};

analysis::GainNoiseSetting lowNoise()
{
    return analysis::gainNoiseSetting({zOf(pozar125), {50.0, 50.0}, u"4 GHz", pozarNoise});
}

analysis::GainNoiseSetting unstable()
{
    return analysis::gainNoiseSetting({zOf(pozar122), {50.0, 50.0}, u"", std::nullopt});
}

std::vector<cx> sampled(const analysis::GammaCircle &c, int count = 24)
{
    std::vector<cx> points;
    for (int i = 0; i < count; ++i)
        points.push_back(of(c.centre) + std::polar<long double>(c.radius, 2.0L * pi * i / count));
    return points;
}

// The figure a circle's name states, from its label: "1.85 dB" → 1.85, of the stated figure
// computed from S (MAG here, MSG for the unstable one) as the test knows it.
TEST(GainNoiseView, EachCirclesPointsGiveItsFigure)
{
    for (const bool noisy : {true, false}) {
        const analysis::GainNoiseSetting setting = noisy ? lowNoise() : unstable();
        const WideS s = sOf(setting.input.z);
        // MAG of the low-noise one from K; MSG = |S21 / S12| of the other.
        const long double k = (1.0L - std::norm(s.s11) - std::norm(s.s22) +
                               std::norm(s.s11 * s.s22 - s.s12 * s.s21)) /
                              (2.0L * std::abs(s.s12 * s.s21));
        const long double most =
            noisy ? decibels(std::abs(s.s21 / s.s12) * (k - std::sqrt(k * k - 1.0L)))
                  : decibels(std::abs(s.s21 / s.s12));
        std::vector<long double> expectedNoise{1.85L, 2.1L, 2.6L, 3.6L};
        int noiseSeen = 0, gainSeen = 0, stabilitySeen = 0;
        for (const analysis::GainNoiseCircle &c : setting.circles) {
            ASSERT_EQ(c.error, u"") << std::string(c.name.begin(), c.name.end());
            for (const cx &g : sampled(c.circle)) {
                switch (c.kind) {
                case GainNoiseCircleKind::Noise:
                    EXPECT_NEAR(double(figureDb(pozarNoise, g)), double(expectedNoise[noiseSeen]),
                                1e-10);
                    break;
                case GainNoiseCircleKind::Gain:
                    EXPECT_NEAR(double(availableGainDb(s, g)), double(most - (gainSeen + 1)), 1e-9);
                    break;
                case GainNoiseCircleKind::SourceStability:
                    EXPECT_NEAR(double(std::abs(gammaOut(s, g))), 1.0, 1e-9);
                    break;
                case GainNoiseCircleKind::LoadStability:
                    EXPECT_NEAR(double(std::abs(gammaIn(s, g))), 1.0, 1e-9);
                    break;
                }
            }
            noiseSeen += c.kind == GainNoiseCircleKind::Noise;
            gainSeen += c.kind == GainNoiseCircleKind::Gain;
            stabilitySeen += c.kind == GainNoiseCircleKind::SourceStability ||
                             c.kind == GainNoiseCircleKind::LoadStability;
        }
        EXPECT_EQ(noiseSeen, noisy ? 4 : 0) << "noise circles only with noise data";
        EXPECT_EQ(gainSeen, 3);
        EXPECT_EQ(stabilitySeen, noisy ? 0 : 2) << "stability circles only where K < 1";
    }
}

TEST(GainNoiseView, StableSidesAreWhereTheOtherPortIsStable)
{
    const analysis::GainNoiseSetting setting = unstable();
    const WideS s = sOf(setting.input.z);
    for (const analysis::GainNoiseCircle &c : setting.circles) {
        if (c.kind != GainNoiseCircleKind::SourceStability &&
            c.kind != GainNoiseCircleKind::LoadStability)
            continue;
        ASSERT_NE(c.stable, analysis::StableSide::Unknown);
        // A point a little inside the circle, towards its centre from its nearest point to 0.
        const cx centre = of(c.circle.centre);
        const cx inside = centre * (1.0L - (c.circle.radius - 0.01L) / std::abs(centre));
        const bool source = c.kind == GainNoiseCircleKind::SourceStability;
        const long double reflected = std::abs(source ? gammaOut(s, inside) : gammaIn(s, inside));
        EXPECT_EQ(reflected < 1.0L, c.stable == analysis::StableSide::Inside);
    }
}

TEST(GainNoiseView, PickedPointIsTheOraclesAndPozars)
{
    const analysis::GainNoiseSetting setting = lowNoise();
    const WideS s = sOf(setting.input.z);
    for (const Complesso &g : {polarValue(0.53, 75), polarValue(0.3, -20), Complesso{0.0, 0.0},
                               polarValue(0.9, 150), pozarNoise.optimum}) {
        const analysis::GainNoisePick pick = analysis::pickSource(setting, g);
        ASSERT_EQ(pick.design.error, u"");
        const cx gl = std::conj(gammaOut(s, of(g)));
        EXPECT_NEAR(pick.design.gammaL.Reale, double(gl.real()), 1e-12);
        EXPECT_NEAR(pick.design.gammaL.Immaginaria, double(gl.imag()), 1e-12);
        EXPECT_NEAR(pick.design.availableGainDb, double(availableGainDb(s, of(g))), 1e-11);
        EXPECT_NEAR(pick.design.transducerGainDb, double(transducerGainDb(s, of(g), gl)), 1e-11);
        ASSERT_TRUE(pick.design.noiseFigureDb.has_value());
        EXPECT_NEAR(*pick.design.noiseFigureDb, double(figureDb(pozarNoise, of(g))), 1e-11);
    }
    // Pozar's design: Γs = 0.53∠75°, on his 2 dB noise circle and near his 8 dB gain circle as
    // the book reads them through its rounded point.
    const analysis::GainNoisePick pozar = analysis::pickSource(setting, polarValue(0.53, 75));
    EXPECT_NEAR(*pozar.design.noiseFigureDb, 2.0, 0.05);
    EXPECT_NEAR(pozar.design.availableGainDb, 8.0, 0.5);
    EXPECT_NEAR(pozar.design.transducerGainDb, pozar.design.availableGainDb, 1e-12);
    EXPECT_EQ(pozar.figure, u"F = 1.98 dB");
    EXPECT_EQ(pozar.source.substr(0, 16), u"Γs = 0.530∠75.0°");
}

TEST(GainNoiseView, StartsAtGammaOptElseTheMatchElseTheCentre)
{
    EXPECT_EQ(lowNoise().start.Reale, pozarNoise.optimum.Reale);
    const analysis::GainNoiseSetting noNoise =
        analysis::gainNoiseSetting({zOf(pozar125), {50.0, 50.0}, u"", std::nullopt});
    EXPECT_EQ(noNoise.start.Reale, noNoise.figures.gammaMS.Reale);
    EXPECT_EQ(unstable().start.Reale, 0.0);
}

// Out of the unit circle, and where the output with that source is unstable, the point is
// refused with the texts that say so.
TEST(GainNoiseView, RefusesSourcesOutsideOrUnstable)
{
    const analysis::GainNoiseSetting setting = unstable();
    const WideS s = sOf(setting.input.z);
    const Complesso outside{1.0, 0.0};
    EXPECT_EQ(analysis::pickSource(setting, outside).design.error,
              analysis::noisetexts::sourceOutside(outside));
    // A source in the unstable region of the source circle, found here from the definition.
    int refused = 0;
    for (int i = 0; i < 40; ++i) {
        const Complesso g = polarValue(0.95, 9.0 * i);
        if (std::abs(gammaOut(s, of(g))) > 1.001L) {
            const analysis::GainNoisePick pick = analysis::pickSource(setting, g);
            EXPECT_NE(pick.design.error.find(u"l'uscita è instabile"), std::u16string::npos);
            EXPECT_EQ(pick.gain, u"");
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(GainNoiseView, VisibleArcsLieOnTheirCirclesInsideTheChart)
{
    const std::vector<analysis::GammaCircle> circles = {
        {{0.2, 0.1}, 0.3},       // wholly inside
        {{0.9, 0.4}, 0.5},       // across the edge
        {{-3.0, 0.0}, 2.5},      // across, most of it outside
        {{0.0, 1e6}, 1e6 - 0.5}, // nearly a line
        {{0.0, 20.5}, 20.0},     // large: each step a long chord
    };
    for (const analysis::GammaCircle &c : circles) {
        const std::vector<analysis::ChartPoint> arc = analysis::visibleArc(c);
        ASSERT_GT(arc.size(), 2u);
        for (const analysis::ChartPoint &p : arc) {
            EXPECT_LE(std::hypot(p.x, p.y), 1.0 + 1e-12);
            const long double off =
                std::hypot(static_cast<long double>(p.x) - c.centre.Reale,
                           static_cast<long double>(p.y) - c.centre.Immaginaria);
            EXPECT_NEAR(double(off / c.radius), 1.0, 1e-9);
        }
        // Each segment's middle within a pixel of a 500-pixel chart of the circle.
        for (std::size_t i = 1; i < arc.size(); ++i) {
            const long double x = (arc[i].x + arc[i - 1].x) / 2.0L - c.centre.Reale;
            const long double y = (arc[i].y + arc[i - 1].y) / 2.0L - c.centre.Immaginaria;
            EXPECT_LT(double(c.radius - std::hypot(x, y)), 0.005);
        }
    }
    EXPECT_TRUE(analysis::visibleArc({{3.0, 0.0}, 1.0}).empty()) << "outside";
    EXPECT_TRUE(analysis::visibleArc({{0.1, 0.0}, 2.0}).empty()) << "round the chart";
    EXPECT_TRUE(analysis::visibleArc({{0.1, 0.0}, INFINITY}).empty());
}

TEST(GainNoiseView, CopyHasEveryCircleAndTheFigures)
{
    const analysis::GainNoiseSetting setting = lowNoise();
    const analysis::GainNoisePick pick = analysis::pickSource(setting, polarValue(0.53, 75));
    const std::u16string text = analysis::gainNoiseText(setting, pick);
    for (const std::u16string *line : {&pick.source, &pick.figure, &pick.gain, &pick.load,
                                       &pick.transducer, &setting.stability, &setting.noise})
        EXPECT_NE(text.find(*line + u"\n"), std::u16string::npos);
    for (const analysis::GainNoiseCircle &c : setting.circles)
        EXPECT_NE(text.find(c.name + u": centro " + analysis::polarText(c.circle.centre)),
                  std::u16string::npos);
    EXPECT_NE(text.find(u"F = 2.10 dB: centro "), std::u16string::npos);
    EXPECT_EQ(text.back(), u'\n');
}

TEST(GainNoiseView, ChartMarksTheMatchThePickAndItsLoad)
{
    const analysis::GainNoiseSetting setting =
        analysis::gainNoiseSetting({zOf(pozar125), {50.0, 50.0}, u"", pozarNoise});
    const analysis::GainNoisePick pick = analysis::pickSource(setting, polarValue(0.53, 75));
    const analysis::SmithChart chart = analysis::gainNoiseChart(setting, pick);
    ASSERT_EQ(chart.markers.size(), 4u); // Γopt, Γ_MS, Γs, ΓL
    EXPECT_EQ(chart.markers[2].at.x, pick.design.gammaS.Reale);
    EXPECT_EQ(chart.markers[3].at.y, pick.design.gammaL.Immaginaria);
    EXPECT_EQ(chart.polylines.size(), 1u + 7u) << "the axis, four noise and three gain circles";
}

// The networks' box for the picked point designs for Zs and the load of ΓL themselves, names them
// in its headings and says so on its report's second line.
TEST(GainNoiseView, NetworksAreForThePickedSourceAndItsOutputMatch)
{
    const analysis::GainNoiseSetting setting = lowNoise();
    const analysis::GainNoisePick pick = analysis::pickSource(setting, polarValue(0.53, 75));
    const analysis::MatchingTargets targets = analysis::gainNoiseTargets(setting, pick);
    const analysis::MatchingReport report =
        analysis::matchingReport(setting.input.z, targets, 50.0, 4e9);
    ASSERT_EQ(report.error, u"");
    const cx zs = 50.0L * (1.0L + of(pick.design.gammaS)) / (1.0L - of(pick.design.gammaS));
    const cx zl = 50.0L * (1.0L + of(pick.design.gammaL)) / (1.0L - of(pick.design.gammaL));
    EXPECT_NEAR(report.sides[0].target.Reale, double(zs.real()), 1e-12);
    EXPECT_NEAR(report.sides[0].target.Immaginaria, double(zs.imag()), 1e-12);
    EXPECT_NEAR(report.sides[1].target.Reale, double(zl.real()), 1e-12);
    EXPECT_NEAR(report.sides[1].target.Immaginaria, double(zl.imag()), 1e-12);
    EXPECT_NE(report.sides[0].heading.find(u"diventa Ze = Zs di Γs = 0.530∠75.0° = "),
              std::u16string::npos);
    EXPECT_NE(report.sides[1].heading.find(u"diventa ZL = Z di ΓL = Γout* = "),
              std::u16string::npos);
    const std::size_t second = report.text.find(u'\n') + 1;
    EXPECT_EQ(report.text.substr(second, targets.line.size() + 1), targets.line + u"\n");
    EXPECT_EQ(report.targets, targets.line);
    EXPECT_NE(targets.line.find(u"F = 1.98 dB"), std::u16string::npos);
    EXPECT_FALSE(report.sides[0].lines.empty());
}

struct TypedCase {
    const char16_t *text;
    bool good;
    Complesso gamma; // when good
    const char *why;
};

TEST(SourcePointInput, ReadsPolarOrImpedanceAndRefusesTheRest)
{
    const Complesso polar30 = polarValue(0.5, 30);
    // (25 + j10 − 50) / (25 + j10 + 50), worked out: (−25 + j10)(75 − j10) / (75² + 10²).
    const Complesso z25{(-25.0 * 75.0 + 100.0) / 5725.0, (250.0 + 750.0) / 5725.0};
    const std::vector<TypedCase> cases = {
        {u"0.5∠30", true, polar30, "angle sign"},
        {u"0.5<30", true, polar30, "ASCII angle sign"},
        {u" 0.5 ∠ 30° ", true, polar30, "spaces and a degree sign"},
        {u"5e-1<3e1", true, polar30, "exponents"},
        {u"25+j10", true, z25, "impedance"},
        {u"25 + j 10", true, z25, "impedance with spaces"},
        {u"25-j10", true, {z25.Reale, -z25.Immaginaria}, "negative reactance"},
        {u"25−j10", true, {z25.Reale, -z25.Immaginaria}, "minus sign"},
        {u"-5+j10", false, {}, "negative resistance"},
        {u"0+j10", false, {}, "no resistance"},
        {u"-0.5∠30", false, {}, "negative magnitude"},
        {u"0.5", false, {}, "one number"},
        {u"0.5 30", false, {}, "two numbers without a sign between"},
        {u"0.5∠", false, {}, "no angle"},
        {u"25+10", false, {}, "no j"},
        {u"0,5∠30", false, {}, "decimal comma"},
        {u"1e999∠0", false, {}, "beyond a double"},
        {u"0.5∠30x", false, {}, "text after the angle"},
        {u"", false, {}, "empty"},
    };
    for (const TypedCase &c : cases) {
        const analysis::SourcePointInput r = analysis::readSourcePoint(c.text, 50.0);
        EXPECT_EQ(r.error.empty(), c.good) << c.why;
        if (c.good) {
            EXPECT_NEAR(r.gammaS.Reale, c.gamma.Reale, 1e-15) << c.why;
            EXPECT_NEAR(r.gammaS.Immaginaria, c.gamma.Immaginaria, 1e-15) << c.why;
        }
    }
    EXPECT_NE(analysis::readSourcePoint(u"0.5", 50.0).error.find(analysis::sourcePointReminder()),
              std::u16string::npos);
    EXPECT_EQ(analysis::readSourcePoint(u"-5+j10", 50.0).error,
              analysis::noisetexts::sourceResistance({-5.0, 10.0}));
}

} // namespace gain_noise_view_test
