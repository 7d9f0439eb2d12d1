// The matching networks at extreme ratios of R to the target and on a kind's boundary: every
// design the program returns is held, from its parts as it holds them (henries and farads at f,
// degrees), to the impedance it presents computed here from the definitions in 256-bit GMP
// floating point (about 77 digits), with π and the sine and cosine written out as series: none
// of the program's arithmetic. Also the repeatable sine and cosine, whose accuracy the program's
// check takes as given, against the same series.
#include "MatchingNetwork.h"
#include "MatchingReport.h"
#include "MatchingTexts.h"
#include "RepeatableMath.h"

#include "Utf8Text.h"
#include <gmpxx.h>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace matching_extremes_test {

using analysis::MatchingDesign;
using analysis::MatchingKind;
using analysis::Part;

constexpr mp_bitcnt_t bits = 256;

mpf_class number(double x)
{
    return mpf_class(x, bits);
}

const mpf_class &pi()
{
    static const mpf_class value(
        "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899863",
        bits);
    return value;
}

// sin and cos of x radians, |x| <= 4, by their Taylor series to far below 2^-256.
void sineCosine(const mpf_class &x, mpf_class &s, mpf_class &c)
{
    s = mpf_class(0, bits);
    c = mpf_class(0, bits);
    mpf_class term(1, bits); // x^n / n!
    for (int n = 0; n < 120; ++n) {
        switch (n % 4) {
        case 0:
            c += term;
            break;
        case 1:
            s += term;
            break;
        case 2:
            c -= term;
            break;
        case 3:
            s -= term;
            break;
        }
        term = term * x / (n + 1);
    }
}

void sineCosineDegrees(double degrees, mpf_class &s, mpf_class &c)
{
    sineCosine(number(degrees) * pi() / 180, s, c);
}

struct Exact {
    mpf_class re{0, bits}, im{0, bits};
};

Exact operator+(const Exact &a, const Exact &b)
{
    return {a.re + b.re, a.im + b.im};
}
Exact operator*(const Exact &a, const Exact &b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
Exact inverse(const Exact &a)
{
    const mpf_class d = a.re * a.re + a.im * a.im;
    return {a.re / d, -a.im / d};
}
Exact operator/(const Exact &a, const Exact &b)
{
    return a * inverse(b);
}

// The reactance of a series part and the susceptance of a shunt one at ω.
mpf_class seriesReactance(const analysis::Element &e, const mpf_class &w)
{
    const mpf_class v = number(e.value);
    switch (e.part) {
    case Part::Inductor:
        return w * v;
    case Part::Capacitor:
        return -1 / (w * v);
    case Part::None:
        break;
    }
    return mpf_class(0, bits);
}
mpf_class shuntSusceptance(const analysis::Element &e, const mpf_class &w)
{
    const mpf_class v = number(e.value);
    switch (e.part) {
    case Part::Capacitor:
        return w * v;
    case Part::Inductor:
        return -1 / (w * v);
    case Part::None:
        break;
    }
    return mpf_class(0, bits);
}

// What the design, terminated in r, presents at f: shunt first 1/(1/R + jB) + jX; series first
// 1/(1/(R + jX) + jB); a stub across R (jB = j tan l / R open, -j cot l / R short) and a line of
// impedance R and d degrees: R (Zp cos d + jR sin d) / (R cos d + j Zp sin d).
Exact presented(const MatchingDesign &d, double r, double f)
{
    const mpf_class w = 2 * pi() * number(f), R = number(r);
    const Exact one{mpf_class(1, bits), mpf_class(0, bits)};
    switch (d.kind) {
    case MatchingKind::ShuntFirst:
        return inverse(Exact{1 / R, shuntSusceptance(d.shunt, w)}) +
               Exact{mpf_class(0, bits), seriesReactance(d.series, w)};
    case MatchingKind::SeriesFirst:
        return inverse(inverse(Exact{R, seriesReactance(d.series, w)}) +
                       Exact{mpf_class(0, bits), shuntSusceptance(d.shunt, w)});
    case MatchingKind::OpenStub:
    case MatchingKind::ShortStub: {
        mpf_class s(0, bits), c(0, bits);
        sineCosineDegrees(d.stubDegrees, s, c);
        const mpf_class b =
            d.kind == MatchingKind::OpenStub ? mpf_class(s / c / R) : mpf_class(-c / s / R);
        const Exact zp = inverse(Exact{1 / R, b});
        sineCosineDegrees(d.lineDegrees, s, c);
        const Exact top = zp * Exact{c, mpf_class(0, bits)} + Exact{mpf_class(0, bits), R * s};
        const Exact bottom = Exact{R * c, mpf_class(0, bits)} + zp * Exact{mpf_class(0, bits), s};
        return Exact{R, mpf_class(0, bits)} * (top / bottom);
    }
    }
    return one;
}

// |presented - target| / |target|, in doubles for the message.
double miss(const MatchingDesign &d, const Complesso &target, double r, double f)
{
    const Exact z = presented(d, r, f);
    const mpf_class dr = z.re - number(target.Reale), di = z.im - number(target.Immaginaria);
    const mpf_class t = number(target.Reale) * number(target.Reale) +
                        number(target.Immaginaria) * number(target.Immaginaria);
    return std::sqrt(mpf_class((dr * dr + di * di) / t).get_d());
}

std::string describe(const MatchingDesign &d)
{
    return "kind " + std::to_string(int(d.kind)) + " shunt " + std::to_string(int(d.shunt.part)) +
           ":" + std::to_string(d.shunt.value) + " series " + std::to_string(int(d.series.part)) +
           ":" + std::to_string(d.series.value) + " stub " + std::to_string(d.stubDegrees) +
           " line " + std::to_string(d.lineDegrees);
}

// Every design of every family within the tolerance of the target, computed from its parts;
// returns how many designs there were.
int expectEveryDesignPresents(const Complesso &target, double r, double f, const std::string &why)
{
    const auto n = analysis::matchingNetworks(target, r, f);
    EXPECT_EQ(n.error, analysis::MatchingError::None) << why;
    int count = 0;
    for (const analysis::MatchingFamily &family : n.families) {
        for (const MatchingDesign &d : family.designs) {
            ++count;
            EXPECT_LE(miss(d, target, r, f), analysis::matchingTolerance)
                << why << ": " << describe(d);
        }
    }
    return count;
}

// ---------------------------------------------------------------------------------------------

struct Shape {
    const char *reason;
    double re, im; // the target as a multiple of its size
};

// clang-format off
const Shape shapes[] = {
    {"a real target", 1.0, 0.0},
    {"an inductive target", 0.6, 0.8},
    {"a capacitive target with little resistance", 0.05, -1.0},
    {"a nearly real target", 1.0, 1e-7},
};
// clang-format on

// R / |Zt| = 10^e for e from -300 to 300, at five sizes of the target: every design shown holds
// (the check before showing it must not share the rounding of the design); out to 1e±12, where
// the held parts still carry the target within the tolerance, the L-section of the side is shown
// wherever its parts are normal doubles.
TEST(MatchingExtremes, EveryDesignShownPresentsItsTargetAtEveryRatio)
{
    for (const double size : {1e-300, 1e-150, 50.0, 1e150, 1e300}) {
        for (int e = -300; e <= 300; e += 6) {
            for (const Shape &shape : shapes) {
                const double r = size * std::pow(10.0, e);
                if (!(r > 0.0) || !std::isfinite(r))
                    continue;
                const Complesso target{size * shape.re, size * shape.im};
                const std::string why = std::string(shape.reason) +
                                        ", |Zt| = " + std::to_string(size) + ", R/|Zt| = 1e" +
                                        std::to_string(e);
                const int designs = expectEveryDesignPresents(target, r, 1e9, why);
                // At 1e±300 Ω the parts (henries, farads at 1 GHz) fall out of the normal range.
                if (std::abs(e) <= 12 && size >= 1e-150 && size <= 1e150) {
                    EXPECT_GE(designs, 2) << why;
                }
            }
        }
    }
}

// Ratios near where the design's doubles stop carrying the target, finely.
TEST(MatchingExtremes, EveryDesignShownPresentsItsTargetNearTheLimits)
{
    std::mt19937_64 random(20270102);
    std::uniform_real_distribution<double> exponent(-40.0, 40.0), angle(-1.5, 1.5);
    for (int i = 0; i < 400; ++i) {
        const double e = exponent(random), a = angle(random);
        const Complesso target{50.0 * std::cos(a), 50.0 * std::sin(a)};
        expectEveryDesignPresents(target, 50.0 * std::pow(10.0, e), 2e9,
                                  "R/|Zt| = 10^" + std::to_string(e) + ", arg " +
                                      std::to_string(a));
    }
}

// At ordinary ratios the check keeps what it kept before: both kinds' designs and the stubs.
TEST(MatchingExtremes, OrdinaryRatiosKeepEveryDesign)
{
    for (const double ratio : {1e-4, 0.02, 0.5, 1.7, 40.0, 1e4}) {
        for (const Shape &shape : shapes) {
            const Complesso target{50.0 * shape.re, 50.0 * shape.im};
            const auto n = analysis::matchingNetworks(target, 50.0 * ratio, 1e9);
            for (const analysis::MatchingFamily &family : n.families) {
                EXPECT_EQ(family.rejected, 0) << shape.reason << " at " << ratio;
                EXPECT_NE(family.absence, analysis::Absence::Unverified)
                    << shape.reason << " at " << ratio;
            }
        }
    }
}

using testtext::utf8;

const ParametriZ symmetric{{100, 0}, {50, 0}, {50, 0}, {100, 0}}; // ZI1 = ZI2 = 86.60 Ω
const Complesso symmetricPair{86.60254037844388, 0.0};

// R = 1e-36 against 86.60 Ω: no double-precision design presents it; the box lists none and
// says why, once a side.
TEST(MatchingExtremes, ARatioNoDesignSurvivesIsSaidOnce)
{
    const auto report =
        analysis::matchingReport(symmetric, symmetricPair, symmetricPair, 1e-36, 2e9);
    for (const analysis::MatchingSide &side : report.sides) {
        ASSERT_FALSE(side.lines.empty());
        for (const analysis::MatchingLine &line : side.lines)
            EXPECT_LT(line.design, 0) << utf8(line.text);
        EXPECT_EQ(utf8(side.lines.back().text).rfind("nessuna rete affidabile: con R/|", 0), 0u)
            << utf8(side.lines.back().text);
    }
    EXPECT_EQ(report.text.find(u"L serie-parallelo:"), std::u16string::npos) << utf8(report.text);
}

// ---------------------------------------------------------------------------------------------
// The boundary: Ze = 50 + j30 and ZL = 50 on R = 50 Ω at 1 GHz, as the solver finds them for
// z11 = z22 = 53.85… − j30 (their real parts a rounding below 50).

const ParametriZ onBoundary{{53.85164807134504, -30}, {20, 0}, {20, 0}, {53.85164807134504, 0}};

TEST(MatchingBoundary, NoPartWhereNoneIsNeeded)
{
    const Complesso ze{49.999999999999993, 30}, zl{49.999999999999993, 0};
    for (const Complesso &target : {ze, zl})
        expectEveryDesignPresents(target, 50, 1e9, "on the boundary");
    const auto n = analysis::matchingNetworks(zl, 50, 1e9);
    for (const analysis::MatchingFamily &family : n.families) {
        ASSERT_EQ(family.designs.size(), 1u) << int(family.kind);
        const MatchingDesign &d = family.designs[0];
        EXPECT_EQ(d.shunt.part, Part::None) << int(family.kind);
        EXPECT_EQ(d.series.part, Part::None) << int(family.kind);
        EXPECT_EQ(d.lineDegrees, 0.0) << int(family.kind);
        if (family.kind == MatchingKind::OpenStub) {
            EXPECT_EQ(d.stubDegrees, 0.0);
        }
    }
    const auto input = analysis::matchingNetworks(ze, 50, 1e9);
    const auto &shuntFirst = input.families[0];
    ASSERT_EQ(shuntFirst.designs.size(), 1u);
    EXPECT_EQ(shuntFirst.designs[0].shunt.part, Part::None);
    EXPECT_EQ(shuntFirst.designs[0].series.part, Part::Inductor);
}

TEST(MatchingBoundary, TheBoxShowsNoTinyPartAndNoContradiction)
{
    const Complesso zi1{49.999999999999993, -30}, zi2{49.999999999999993, 0};
    const std::string text = utf8(analysis::matchingReport(onBoundary, zi1, zi2, 50, 1e9).text);
    for (const char *absurd : {"e-1", "e-2", "mH", "µF", "supera", "aperto di 0.0°"})
        EXPECT_EQ(text.find(absurd), std::string::npos) << absurd << " in\n" << text;
    EXPECT_NE(text.find("stub aperto: nessuno stub, nessuna linea"), std::string::npos) << text;
}

// Just beyond a boundary by more than the tolerance lets the design on it pass: no design, and
// where four digits cannot show the excess the text says how much it is.
TEST(MatchingBoundary, BeyondItTheTextSaysByHowMuch)
{
    const Complesso above{50.0000002, 0.0}; // 2e-7 Ω: 4e-9 of |Zt|
    const auto n = analysis::matchingNetworks(above, 50, 1e9);
    EXPECT_EQ(n.families[0].absence, analysis::Absence::ResistanceAboveR);
    const std::string text = utf8(analysis::absenceText(n.families[0], above, u"ZL", 50));
    EXPECT_EQ(text, "nessuna: Re ZL = 50.00 Ω supera R = 50.00 Ω di 200.0 nΩ");
    const Complesso below{49.9999998, 0.0};
    const auto m = analysis::matchingNetworks(below, 50, 1e9);
    EXPECT_EQ(m.families[1].absence, analysis::Absence::ConductanceAboveG);
    const std::string g = utf8(analysis::absenceText(m.families[1], below, u"ZL", 50));
    EXPECT_EQ(g.rfind("nessuna: Re(1/ZL) = 20.00 mS supera 1/R = 20.00 mS di 80.00 pS", 0), 0u)
        << g;
    // Within the tolerance of the boundary, its one design.
    const Complesso just{50.00000002, 0.0}; // 4e-10 of |Zt|
    const auto j = analysis::matchingNetworks(just, 50, 1e9);
    EXPECT_EQ(j.families[0].designs.size(), 1u);
    expectEveryDesignPresents(just, 50, 1e9, "within the tolerance of the boundary");
}

// A target whose resistance is below the tolerance of its size: the design on the boundary
// (no shunt, the series reactance alone) would pass the check from R = 5 Ω, but the shunt the two
// designs need is not small beside R (B R = 2): they stay, each presenting the target.
TEST(MatchingBoundary, AHighQTargetKeepsItsTwoDesigns)
{
    const Complesso target{1.0, 1e10};
    const auto n = analysis::matchingNetworks(target, 5.0, 1e9);
    ASSERT_EQ(n.families[0].designs.size(), 2u);
    EXPECT_NE(n.families[0].designs[0].shunt.part, Part::None);
    expectEveryDesignPresents(target, 5.0, 1e9, "1 + j1e10 on 5");
    // Just beyond the boundary, R a rounding below Re Zt: the one design.
    const auto beyond = analysis::matchingNetworks(target, 0.99999, 1e9);
    EXPECT_EQ(beyond.families[0].designs.size(), 1u);
    expectEveryDesignPresents(target, 0.99999, 1e9, "1 + j1e10 on 0.99999");
}

// ---------------------------------------------------------------------------------------------

// The repeatable sine and cosine of degrees within 16 units in the last place of the exact ones,
// as the program's check of the stubs takes them.
TEST(MatchingExtremes, RepeatableSineAndCosineOfDegreesAreWithinSixteenUlps)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> degrees(0.0, 180.0), tiny(-30.0, 0.0);
    for (int i = 0; i < 3000; ++i) {
        double d = degrees(random);
        if (i % 3 == 1)
            d = std::pow(10.0, tiny(random)); // near 0
        if (i % 3 == 2)
            d = 90.0 - std::pow(10.0, tiny(random) / 3); // near 90
        double s = 0.0, c = 0.0;
        repeatable::sineCosineDegrees(d, s, c);
        mpf_class es(0, bits), ec(0, bits);
        sineCosineDegrees(d, es, ec);
        const double tolerance = 16.0 * 0x1p-53;
        EXPECT_LE(std::fabs(mpf_class((number(s) - es) / es).get_d()), tolerance) << d;
        EXPECT_LE(std::fabs(mpf_class((number(c) - ec) / ec).get_d()), tolerance) << d;
    }
}

} // namespace matching_extremes_test
