// The stability and gain figures do not change with the scale of the two-port: z and the
// references multiplied by 2^j give the same bits, by 10^k (exact decimal shifts through a
// Touchstone R, or typed z) the same digits shown and the same verdicts; and where |Δ| is within a
// rounding of 1 (the two-port far above or below its references) the chooser's row, the band's
// row and the networks' stability line agree with each other and with the solver's pair.
#include "BandCells.h"
#include "BandRow.h"
#include "ChooserRow.h"
#include "Immagine.h"
#include "MatchingReport.h"
#include "StabilityFigures.h"
#include "Touchstone.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <complex>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace stability_scale_test {

using analysis::StabilityFigures;

std::string utf8(const std::u16string &text)
{
    std::string out;
    for (const char16_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string u16(const std::string &ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

::testing::AssertionResult sameFigures(const StabilityFigures &a, const StabilityFigures &b)
{
    const double x[] = {a.k,
                        a.deltaMagnitude,
                        a.mu,
                        a.muPrime,
                        a.gainDb,
                        a.msgDb,
                        a.gammaMS.Reale,
                        a.gammaMS.Immaginaria,
                        a.gammaML.Reale,
                        a.gammaML.Immaginaria};
    const double y[] = {b.k,
                        b.deltaMagnitude,
                        b.mu,
                        b.muPrime,
                        b.gainDb,
                        b.msgDb,
                        b.gammaMS.Reale,
                        b.gammaMS.Immaginaria,
                        b.gammaML.Reale,
                        b.gammaML.Immaginaria};
    for (std::size_t i = 0; i < std::size(x); ++i) {
        if (!sameBits(x[i], y[i]))
            return ::testing::AssertionFailure()
                   << "figure " << i << ": " << x[i] << " vs " << y[i];
    }
    if (a.matchable != b.matchable)
        return ::testing::AssertionFailure() << "matchable differs";
    return ::testing::AssertionSuccess();
}

ParametriZ times(const ParametriZ &z, double s)
{
    const auto p = [s](const Complesso &c) {
        return Complesso{c.Reale * s, c.Immaginaria * s};
    };
    return {p(z.z11), p(z.z12), p(z.z21), p(z.z22)};
}

// The two-port of the Touchstone lines "0.3 0.04 9 13.2 0.06 0.1 2.3 -1.6" on R = 50 Ω (z21 before
// z12, as the format writes them): K = 1.16... MAG 18.9 dB at every scale.
const ParametriZ device{{15, 2}, {3, 5}, {450, 660}, {115, -80}};

TEST(StabilityScale, PowersOfTwoGiveTheSameBits)
{
    for (const ParametriZ &z : {device, times(device, 1.0 / 50)}) {
        const StabilityFigures unit = analysis::stabilityFigures(z, {50, 75});
        for (int j = -1000; j <= 950; j += 37) {
            const double s = std::ldexp(1.0, j);
            EXPECT_TRUE(
                sameFigures(analysis::stabilityFigures(times(z, s), {50 * s, 75 * s}), unit))
                << "2^" << j;
            // K, MAG and MSG do not depend on the references: z alone scaled.
            const StabilityFigures alone = analysis::stabilityFigures(times(z, s), {50, 75});
            EXPECT_TRUE(sameBits(alone.k, unit.k)) << "2^" << j;
            EXPECT_TRUE(sameBits(alone.msgDb, unit.msgDb)) << "2^" << j;
            EXPECT_EQ(alone.matchable, unit.matchable) << "2^" << j;
            if (alone.matchable) {
                EXPECT_TRUE(sameBits(alone.gainDb, unit.gainDb)) << "2^" << j;
            }
        }
    }
}

std::string touchstoneText(const std::string &reference, const std::string &values)
{
    return "# Hz Z RI R " + reference + "\n1 " + values + "\n2 " + values + "\n";
}

const std::string deviceLine = "0.3 0.04 9 13.2 0.06 0.1 2.3 -1.6";

struct Shown {
    std::u16string chooser, stability, k, delta, gain;
    bool matchable = false, verified = false;
};

// What the chooser, the band's row and the networks' box (on the point's port-1 reference) show of
// point i.
Shown shown(const std::vector<touchstone::Point> &points, std::size_t i)
{
    const touchstone::Point &p = points[i];
    const analysis::BandRow row = analysis::bandRow(points, i);
    const analysis::ChooserRow chooser = analysis::chooserRow(p);
    Shown s;
    s.chooser = chooser.k + u" " + chooser.gain + u" " + chooser.match;
    s.k = analysis::bandCell(p, row, analysis::BandColumn::K);
    s.delta = analysis::bandCell(p, row, analysis::BandColumn::DeltaMagnitude);
    s.gain = analysis::bandCell(p, row, analysis::BandColumn::Gain);
    s.matchable = row.figures.matchable;
    s.verified = row.verified;
    const Complesso zi1 = row.verified ? row.zi1 : Complesso{1, 0};
    const Complesso zi2 = row.verified ? row.zi2 : Complesso{1, 0};
    s.stability = analysis::matchingReport(p.z, zi1, zi2, p.reference[0], p.frequencyHz).stability;
    return s;
}

// Every view of the point says the same: "adattabile" with MAG in the chooser exactly where the
// band's row and the box's line say MAG, and where the solver verified a pair.
void expectAgreement(const Shown &s, const std::string &why)
{
    const bool chooserSaysMatch = s.chooser.find(u"adattabile") != std::u16string::npos &&
                                  s.chooser.find(u"MAG = ") != std::u16string::npos;
    EXPECT_EQ(chooserSaysMatch, s.matchable) << why << ": " << utf8(s.chooser);
    EXPECT_EQ(s.stability.find(u"MAG = ") != std::u16string::npos, s.matchable)
        << why << ": " << utf8(s.stability);
    if (s.verified) {
        EXPECT_TRUE(s.matchable) << why << ": a verified pair where no match is said to exist";
    }
}

TEST(StabilityScale, DecimalShiftsOfATouchstoneReferenceShowTheSameFigures)
{
    const touchstone::Reading unit = touchstone::read(u16(touchstoneText("50", deviceLine)));
    ASSERT_TRUE(unit.error.empty());
    const Shown expected = shown(unit.points, 0);
    EXPECT_NE(expected.chooser.find(u"MAG = 18.9 dB"), std::u16string::npos)
        << utf8(expected.chooser);
    EXPECT_TRUE(expected.verified);
    std::vector<int> exponents{-89, -83, 79}; // where the gain and the verdict went wrong
    for (int k = -300; k <= 300; k += 7)
        exponents.push_back(k);
    for (const int k : exponents) {
        const std::string why = "R 5e" + std::to_string(k);
        const touchstone::Reading reading =
            touchstone::read(u16(touchstoneText("5e" + std::to_string(k), deviceLine)));
        ASSERT_TRUE(reading.error.empty()) << why;
        for (std::size_t i = 0; i < reading.points.size(); ++i) {
            const Shown s = shown(reading.points, i);
            // The figures are those at R 50; the verdict is the figures' match where "Calcola"
            // verifies a pair there, and says that the calculation does not reach it where, this
            // far from 1 ohm, it does not.
            const std::u16string verdict = s.verified ? std::u16string(u"adattabile")
                                                      : std::u16string(analysis::matchWithoutPair);
            EXPECT_EQ(
                utf8(s.chooser),
                utf8(expected.chooser.substr(0, expected.chooser.rfind(u"adattabile")) + verdict))
                << why;
            EXPECT_EQ(utf8(s.stability), utf8(expected.stability)) << why;
            EXPECT_EQ(utf8(s.k), utf8(expected.k)) << why;
            EXPECT_EQ(utf8(s.delta), utf8(expected.delta)) << why;
            EXPECT_EQ(utf8(s.gain), utf8(expected.gain)) << why;
            expectAgreement(s, why);
        }
    }
}

double read(const std::string &text)
{
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The start values typed at 10^k times their size, on R = 50 Ω in the box: K and MAG as at 1,
// however far below or above R the two-port lies (there |Δ| is 1 to the digits, the match
// still exists).
TEST(StabilityScale, TypedDecimalShiftsKeepKAndTheGain)
{
    const double parts[8] = {15, 2, 3, 5, 450, 660, 115, -80};
    for (int k = -300; k <= 300; k += 10) {
        double v[8];
        for (int i = 0; i < 8; ++i)
            v[i] = read(std::to_string(int(parts[i])) + "e" + std::to_string(k));
        const ParametriZ z{{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}, {v[6], v[7]}};
        // The figures' verdict alone: the row as it reads where "Calcola" verifies the pair.
        const analysis::ChooserRow row =
            analysis::chooserRow(u"1 GHz", analysis::stabilityFigures(z, {50, 50}), true);
        EXPECT_EQ(utf8(row.k), "K = 1.16") << k;
        EXPECT_EQ(utf8(row.gain), "MAG = 18.9 dB") << k;
        EXPECT_EQ(utf8(row.match), "adattabile") << k;
    }
}

// The contradictions |Δ| rounding to 1 made: each view agrees with the others.
TEST(StabilityScale, WhereDeltaRoundsToOneEveryViewAgrees)
{
    // The start values times 1e-90 on R = 1: S = -I to the last digit, the solver's pair found.
    const touchstone::Reading tiny = touchstone::read(
        u"# Hz Z RI R 1\n1e9 1.5e-89 2e-90 4.5e-88 6.6e-88 3e-90 5e-90 1.15e-88 -8e-89\n");
    ASSERT_TRUE(tiny.error.empty());
    const Shown s = shown(tiny.points, 0);
    expectAgreement(s, "start values times 1e-90");
    EXPECT_TRUE(s.verified);
    EXPECT_EQ(utf8(s.chooser), "K = 1.16 MAG = 18.9 dB adattabile");

    // ZI1 = ZI2 = 86.60 Ω on R = 1e-36 in the box: MAG, not MSG = 0.0 dB.
    const ParametriZ symmetric{{100, 0}, {50, 0}, {50, 0}, {100, 0}};
    const Complesso pair{86.60254037844388, 0.0};
    const auto report = analysis::matchingReport(symmetric, pair, pair, 1e-36, 2e9);
    EXPECT_TRUE(report.figures.matchable);
    EXPECT_NE(report.stability.find(u"MAG = "), std::u16string::npos) << utf8(report.stability);

    // Far above the references: K is 1.16, not "indefinito", and |Δ| a number.
    const auto high = analysis::matchingReport(times(device, 1e154), {1, 0}, {1, 0}, 50, 1e9);
    EXPECT_EQ(utf8(high.stability).rfind("K = 1.16   |Δ| = 1.000   μ = 1.000", 0), 0u)
        << utf8(high.stability);
    EXPECT_TRUE(high.figures.matchable);

    // μ, which exceeds 1 exactly where the two-port is unconditionally stable, is 1 to the digits
    // there (1 - |S11|² and S22 - Δ S11* both vanish to the last digit), never 0 or undefined.
    const ParametriZ far[] = {times(device, 1e-90), times(device, 1e-300), times(device, 1e154),
                              times(device, 1e300), symmetric};
    for (const ParametriZ &z : far) {
        for (const double r : {1e-36, 1.0, 50.0}) {
            const double ratio =
                std::fmax(std::fabs(z.z21.Reale), std::fabs(z.z21.Immaginaria)) / r;
            if (!(ratio < 1e300 && ratio > 1e-300))
                continue; // n = z / R itself out of the range of doubles
            const StabilityFigures f = analysis::stabilityFigures(z, {r, r});
            if (!f.matchable)
                continue;
            EXPECT_GE(f.mu, 1.0 - 1e-12) << z.z11.Reale << " on " << r;
            EXPECT_GE(f.muPrime, 1.0 - 1e-12) << z.z11.Reale << " on " << r;
            EXPECT_LE(f.deltaMagnitude, 1.0) << z.z11.Reale << " on " << r;
            // The match's reflection coefficients are those of the solver's pair, inside the
            // unit circle (-1 or 1 to the digits there).
            const RisultatoImmagine pair = calcoloimmagine(z);
            if (!pair.verificata)
                continue;
            const std::complex<long double> zs(pair.ZI1.Reale, -pair.ZI1.Immaginaria);
            const std::complex<long double> zl(pair.ZI2.Reale, -pair.ZI2.Immaginaria);
            const auto gs = (zs - (long double)r) / (zs + (long double)r);
            const auto gl = (zl - (long double)r) / (zl + (long double)r);
            EXPECT_NEAR(f.gammaMS.Reale, double(gs.real()), 2e-6) << z.z11.Reale << " on " << r;
            EXPECT_NEAR(f.gammaMS.Immaginaria, double(gs.imag()), 2e-6) << z.z11.Reale;
            EXPECT_NEAR(f.gammaML.Reale, double(gl.real()), 2e-6) << z.z11.Reale << " on " << r;
            EXPECT_NEAR(f.gammaML.Immaginaria, double(gl.imag()), 2e-6) << z.z11.Reale;
        }
    }
}

// Γ_MS and Γ_ML are (Z − R)/(Z + R) on the match's impedances brought near 1, where R may be
// 1e200 times them or 1e-200: the division is scaled, so that |Z + R|² overflows or underflows
// nowhere, and each is a number within the unit circle, -1 or 1 to the digits there.
TEST(StabilityScale, TheMatchsReflectionsAreNumbersFarFromTheReferences)
{
    for (const double scale : {1e-200, 1e200}) {
        const StabilityFigures f = analysis::stabilityFigures(times(device, scale), {50, 50});
        ASSERT_TRUE(f.matchable) << scale;
        for (const Complesso &g : {f.gammaMS, f.gammaML}) {
            EXPECT_NEAR(g.Reale, scale < 1 ? -1.0 : 1.0, 1e-9) << scale;
            EXPECT_NEAR(g.Immaginaria, 0.0, 1e-9) << scale;
        }
    }
}

// The rule that decides the match where K > 1, positive resistances at both ports, against |Δ| < 1
// computed here in long double from S, on random two-ports whose |Δ| is not within 1e-9 of 1.
TEST(StabilityScale, PositivePortResistancesAreDeltaBelowOne)
{
    using lc = std::complex<long double>;
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> part(-300.0, 300.0);
    int compared = 0;
    for (int i = 0; i < 20000 && compared < 2000; ++i) {
        const ParametriZ z{{part(random), part(random)},
                           {part(random) / 10, part(random) / 10},
                           {part(random), part(random)},
                           {part(random), part(random)}};
        const StabilityFigures f = analysis::stabilityFigures(z, {50, 50});
        if (!(f.k > 1.0 + 1e-9))
            continue;
        const auto n = [](const Complesso &c) {
            return lc(c.Reale, c.Immaginaria) / 50.0L;
        };
        const lc a = n(z.z11), b = n(z.z12), c = n(z.z21), d = n(z.z22);
        const lc den = (a + 1.0L) * (d + 1.0L) - b * c;
        const lc s11 = ((a - 1.0L) * (d + 1.0L) - b * c) / den;
        const lc s22 = ((a + 1.0L) * (d - 1.0L) - b * c) / den;
        const lc s12 = 2.0L * b / den, s21 = 2.0L * c / den;
        const long double delta = std::abs(s11 * s22 - s12 * s21);
        if (std::fabs(delta - 1.0L) < 1e-9L)
            continue;
        ++compared;
        EXPECT_EQ(f.matchable, delta < 1.0L) << i;
    }
    EXPECT_GE(compared, 500);
}

} // namespace stability_scale_test
