// What the networks' box says of its current designs' response: the standard values beside the
// exact ones (the nearest by ratio, from IEC 60063's E24 list written here), the mismatch the
// chosen parts leave at f0 (|Γ| computed here in long double from what they present), the stubs
// as microstrip or why not, the held device's note; and the report on two references, each side
// designed from its own.
#include "ResponseReport.h"

#include "EngineeringText.h"
#include "Immagine.h"
#include "MatchingNetwork.h"
#include "MatchingReport.h"
#include "PresentedImpedance.h"
#include "ValoriIniziali.h"

#include "Utf8Text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace response_report_test {

using analysis::MatchingKind;

const int iecE24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                      33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// The E24 value nearest to x by ratio, in long double.
long double nearestE24(long double x)
{
    long double decade = 1.0L;
    while (decade * 10.0L <= x)
        decade *= 10.0L;
    while (decade > x)
        decade /= 10.0L;
    long double best = 0.0L, ratio = INFINITY;
    for (int k = -1; k <= 1; ++k) {
        const long double d = decade * std::pow(10.0L, k);
        for (const int m : iecE24) {
            const long double v = m * d / 10.0L;
            const long double q = v > x ? v / x : x / v;
            if (q < ratio) {
                ratio = q;
                best = v;
            }
        }
    }
    return best;
}

using testtext::utf8;

struct Amplifier {
    ParametriZ z = attesi::valoriIniziali;
    double f0 = 2e9;
    std::array<analysis::ResponseSide, 2> sides;
};

Amplifier setup(MatchingKind kind, std::array<double, 2> r = {50.0, 50.0})
{
    Amplifier s;
    const RisultatoImmagine pair = calcoloimmagine(s.z);
    const Complesso targets[2] = {{pair.ZI1.Reale, -pair.ZI1.Immaginaria},
                                  {pair.ZI2.Reale, -pair.ZI2.Immaginaria}};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto n = analysis::matchingNetworks(targets[i], r[i], s.f0);
        // An L-section of the other kind where the side has none of this one.
        const MatchingKind other = kind == MatchingKind::ShuntFirst    ? MatchingKind::SeriesFirst
                                   : kind == MatchingKind::SeriesFirst ? MatchingKind::ShuntFirst
                                                                       : kind;
        const auto *d = &n.families[static_cast<std::size_t>(kind)].designs;
        if (d->empty())
            d = &n.families[static_cast<std::size_t>(other)].designs;
        EXPECT_FALSE(d->empty());
        s.sides[i] = {d->empty() ? analysis::MatchingDesign{} : d->front(), targets[i], r[i]};
    }
    return s;
}

TEST(ResponseReport, StandardValuesBesideTheExactOnes)
{
    // Ze has Re(1/Ze) above 1/50 Ω: a shunt-first L-section at the input, series-first at the
    // output.
    const Amplifier s = setup(MatchingKind::SeriesFirst);
    const analysis::ResponseReport ideal =
        analysis::responseReport(s.z, s.f0, s.sides, analysis::heldDevice(s.z, s.f0, 51), true, {});
    EXPECT_TRUE(ideal.sides[0].standard.empty()) << "ideal parts: nothing to round";
    const analysis::ResponseReport e24 =
        analysis::responseReport(s.z, s.f0, s.sides, analysis::heldDevice(s.z, s.f0, 51), true,
                                 {{analysis::PartSeries::E24, {}}, std::nullopt});
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string line = utf8(e24.sides[i].standard);
        SCOPED_TRACE(line);
        const bool seriesFirst = s.sides[i].design.kind == MatchingKind::SeriesFirst;
        EXPECT_EQ(line.rfind(seriesFirst ? "E24: serie " : "E24: parallelo ", 0), 0u)
            << "from the R side";
        for (const analysis::Element &e : {s.sides[i].design.series, s.sides[i].design.shunt}) {
            if (e.part == analysis::Part::None)
                continue;
            const std::u16string unit = e.part == analysis::Part::Inductor ? u"H" : u"F";
            const std::string pair =
                utf8(analysis::engineeringText(e.value, unit) + u" → " +
                     analysis::engineeringText(double(nearestE24(e.value)), unit));
            EXPECT_NE(line.find(pair), std::string::npos) << pair;
        }
    }
}

TEST(ResponseReport, MismatchOfTheChosenParts)
{
    const Amplifier s = setup(MatchingKind::SeriesFirst);
    const struct {
        const char *why;
        analysis::PartChoice parts;
        double leastGamma, mostGamma;
    } rows[] = {
        {"ideal parts present the target to 1e-9", {}, 0.0, 1e-8},
        {"E12 parts leave a few per cent", {analysis::PartSeries::E12, {}}, 1e-4, 0.3},
        {"lossy inductors of Q 20 leave more",
         {analysis::PartSeries::Ideal, {20.0, 1e9}},
         1e-3,
         0.5},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.why);
        const analysis::ResponseReport r = analysis::responseReport(
            s.z, s.f0, s.sides, analysis::heldDevice(s.z, s.f0, 51), false, {row.parts, {}});
        for (std::size_t i = 0; i < 2; ++i) {
            const analysis::SideAtDesign &at = r.response.sides[i];
            const Complesso zt = s.sides[i].target;
            const long double dr = at.presented.Reale - zt.Reale;
            const long double dx = at.presented.Immaginaria - zt.Immaginaria;
            const long double sr = at.presented.Reale + zt.Reale;
            const long double sx = at.presented.Immaginaria - zt.Immaginaria;
            const long double gamma = std::sqrt((dr * dr + dx * dx) / (sr * sr + sx * sx));
            EXPECT_GE(gamma, row.leastGamma);
            EXPECT_LE(gamma, row.mostGamma);
            const std::string line = utf8(r.sides[i].mismatch);
            EXPECT_EQ(line.rfind(i == 0 ? "con i componenti scelti Ze = "
                                        : "con i componenti "
                                          "scelti ZL = ",
                                 0),
                      0u)
                << line;
            const std::size_t where = line.find("|Γ| = ");
            ASSERT_NE(where, std::string::npos) << line;
            const char *first = line.data() + where + std::string("|Γ| = ").size();
            double shown = -1.0;
            const auto read = std::from_chars(first, line.data() + line.size(), shown);
            EXPECT_EQ(read.ptr - first, 6) << "four decimals: " << line;
            EXPECT_NEAR(shown, double(gamma), 0.5e-4 + 1e-12) << line;
        }
        EXPECT_EQ(r.figures.find(analysis::heldNote), std::u16string::npos)
            << "a file's band: no note";
    }
}

TEST(ResponseReport, StubsAsMicrostripAndTheHeldNote)
{
    const Amplifier stubs = setup(MatchingKind::ShortStub);
    const std::vector<analysis::DevicePoint> held = analysis::heldDevice(stubs.z, stubs.f0, 51);
    const analysis::ResponseReport r = analysis::responseReport(
        stubs.z, stubs.f0, stubs.sides, held, true, {{}, analysis::Substrate{3.66, 0.508, 0.035}});
    for (std::size_t i = 0; i < 2; ++i) {
        const analysis::MicrostripStub strip =
            analysis::microstripStub({3.66, 0.508, 0.035}, stubs.sides[i].design, 50.0, stubs.f0);
        ASSERT_EQ(strip.stub.fit, analysis::MicrostripFit::Fits);
        EXPECT_EQ(utf8(r.sides[i].microstrip).rfind("microstriscia: W = ", 0), 0u);
        EXPECT_NE(r.text.find(r.sides[i].microstrip), std::u16string::npos);
    }
    EXPECT_NE(r.figures.find(analysis::heldNote), std::u16string::npos);
    // A substrate on which a 50 Ω line is wider than the forms reach: said, no width given.
    const analysis::ResponseReport wide = analysis::responseReport(
        stubs.z, stubs.f0, stubs.sides, held, true, {{}, analysis::Substrate{128.0, 100.0, 0.0}});
    const analysis::MicrostripLine line =
        analysis::microstripLine({128.0, 100.0, 0.0}, 50.0, 10.0, stubs.f0);
    ASSERT_NE(line.fit, analysis::MicrostripFit::Fits);
    EXPECT_EQ(wide.sides[0].microstrip, u"microstriscia: " + line.message);
    // L-sections have no lines.
    const Amplifier l = setup(MatchingKind::SeriesFirst);
    const analysis::ResponseReport none = analysis::responseReport(
        l.z, l.f0, l.sides, held, true, {{}, analysis::Substrate{3.66, 0.508, 0.035}});
    EXPECT_TRUE(none.sides[0].microstrip.empty());
}

TEST(MatchingReportOnPorts, EachSideFromItsOwnReference)
{
    const ParametriZ z = attesi::valoriIniziali;
    const RisultatoImmagine pair = calcoloimmagine(z);
    const Complesso zi1{pair.ZI1.Reale, pair.ZI1.Immaginaria};
    const Complesso zi2{pair.ZI2.Reale, pair.ZI2.Immaginaria};
    EXPECT_EQ(analysis::matchingReportOnPorts(z, zi1, zi2, {50.0, 50.0}, 2e9).text,
              analysis::matchingReport(z, zi1, zi2, 50.0, 2e9).text);
    const analysis::MatchingReport r =
        analysis::matchingReportOnPorts(z, zi1, zi2, {50.0, 75.0}, 2e9);
    ASSERT_TRUE(r.error.empty());
    EXPECT_NE(r.conditions.find(u"R1 = 50.00 Ω, R2 = 75.00 Ω"), std::u16string::npos);
    const double refs[2] = {50.0, 75.0};
    for (std::size_t i = 0; i < 2; ++i) {
        const analysis::MatchingSide &side = r.sides[i];
        bool any = false;
        for (const analysis::MatchingFamily &family : side.networks.families) {
            for (const analysis::MatchingDesign &d : family.designs) {
                any = true;
                const Complesso p = analysis::presentedImpedance(d, refs[i], 2e9);
                EXPECT_NEAR(p.Reale, side.target.Reale, 1e-6 * std::abs(side.target.Reale));
                EXPECT_NEAR(p.Immaginaria, side.target.Immaginaria, 1e-6 * 300.0);
            }
        }
        EXPECT_TRUE(any);
    }
    EXPECT_FALSE(analysis::matchingReportOnPorts(z, zi1, zi2, {50.0, -1.0}, 2e9).error.empty());
}

} // namespace response_report_test
