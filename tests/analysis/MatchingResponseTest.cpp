// The response of the matched amplifier against a cascade of ABCD matrices written here from the
// definitions, in long double with std::complex, apart from the program's arithmetic: on the
// real files' points, each input design with each output design, with ideal, standard and lossy
// parts; GT at the design frequency against the MAG computed here from S; the bands; each
// design's loaded Q against its closed form; and an L-section's insertion loss with a lossy
// inductor against the textbook's 10 log10(1 + Qn/Qu).
#include "MatchingResponse.h"

#include "CascadeOracle.h"
#include "Immagine.h"
#include "MatchingNetwork.h"
#include "Touchstone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace matching_response_test {

using analysis::MatchingDesign;
using analysis::MatchingKind;
using analysis::Part;
using namespace cascadeoracle; // the oracle, CascadeOracle.h

struct Figures {
    long double gainDb, inputLossDb, outputLossDb;
};

// The generator of 1 V behind R1 drives the cascade: the power in R2 over the available power,
// and the reflections where the generator and the load meet it.
Figures cascade(const std::array<analysis::ResponseSide, 2> &sides, const ParametriZ &z,
                long double f, long double f0, const analysis::PartQuality &q)
{
    const long double r1 = sides[0].reference, r2 = sides[1].reference;
    Abcd m =
        cascadeoracle::networkFromR(sides[0].design, r1, f, f0, q) * cascadeoracle::deviceAbcd(z);
    const std::vector<Abcd> out = cascadeoracle::stagesFromR(sides[1].design, r2, f, f0, q);
    for (auto s = out.rbegin(); s != out.rend(); ++s)
        m = m * *s;
    const cplx zin = (m.a * r2 + m.b) / (m.c * r2 + m.d);
    const cplx v1 = zin / (zin + r1), i1 = v1 / zin;
    // (V2, I2) = M^-1 (V1, I1)
    const cplx det = m.a * m.d - m.b * m.c;
    const cplx v2 = (m.d * v1 - m.b * i1) / det;
    const long double delivered = std::norm(v2) / r2, available = 1.0L / (4.0L * r1);
    // Looking back from the load, the generator shorted: V1 = -R1 I1.
    const cplx zout = (m.b + r1 * m.d) / (m.a + r1 * m.c);
    return {10.0L * std::log10(delivered / available),
            -20.0L * std::log10(std::abs((zin - r1) / (zin + r1))),
            -20.0L * std::log10(std::abs((zout - r2) / (zout + r2)))};
}

// MAG from the S-parameters on the references: |S21/S12| (K - sqrt(K² - 1)).
long double magDb(const ParametriZ &z, long double r1, long double r2)
{
    const cplx n11 = of(z.z11) / r1, n22 = of(z.z22) / r2;
    const cplx n12 = of(z.z12) / std::sqrt(r1 * r2), n21 = of(z.z21) / std::sqrt(r1 * r2);
    const cplx den = (n11 + 1.0L) * (n22 + 1.0L) - n12 * n21;
    const cplx s11 = ((n11 - 1.0L) * (n22 + 1.0L) - n12 * n21) / den;
    const cplx s22 = ((n11 + 1.0L) * (n22 - 1.0L) - n12 * n21) / den;
    const cplx s12 = 2.0L * n12 / den, s21 = 2.0L * n21 / den;
    const long double delta = std::abs(s11 * s22 - s12 * s21);
    const long double k =
        (1.0L - std::norm(s11) - std::norm(s22) + delta * delta) / (2.0L * std::abs(s12 * s21));
    return 10.0L * std::log10(std::abs(s21 / s12) * (k - std::sqrt(k * k - 1.0L)));
}

// clang-format off
const Row rows[] = {
    {"a transistor at 22 GHz (K = 1.09, MAG = 7.9 dB); the file's other point, at 2 GHz, is in "
     "the band", "ex_18.s2p", 1, false},
    {"the same transistor with port 2 on 25 ohms: each side designed on its own reference, the "
     "output's return loss on R2", "ex_17.ts", 1, false},
    {"the first of 101 points, converted at complex port impedances: the band above f0 only",
     "hfss_twoport.s2p", 0, false},
    {"the middle of 101 points of a passive structure from 75 to 110 GHz", "hfss_twoport.s2p", 50,
     false},
    {"a lossy passive two-port (K = 313): GT far below 0 dB, three points a decade apart",
     "ex_13.s2p", 1, false},
    {"a band with a point at 0 Hz (checked apart: capacitors open, inductors short)",
     "ansys_modal_data.s2p", 1, false},
    {"H-parameters on 1 ohm at 2 kHz, one point: the two-port held there, f0/2 to 3 f0/2",
     "ex_11.s2p", 0, true},
    {"a transistor held at its 22 GHz values over the same span", "ex_18.s2p", 1, true},
};
// clang-format on

std::array<analysis::ResponseSide, 2> sidesOf(const Case &c, const MatchingDesign &in,
                                              const MatchingDesign &out)
{
    return {{{in, c.ze, c.point.reference[0]}, {out, c.zl, c.point.reference[1]}}};
}

void expectDb(double actual, long double expected, const char *what, const std::string &where)
{
    if (std::isinf(expected) && expected > 100) {
        EXPECT_GT(actual, 100.0) << what << where;
        return;
    }
    EXPECT_NEAR(actual, double(expected), 1e-9 * std::fmax(1.0, std::fabs(double(expected))))
        << what << where;
}

// A return loss beyond 100 dB is a reflection below 1e-5, where the digits that cancel leave
// little to compare: both beyond it is agreement.
void expectReturnLoss(double actual, long double expected, const char *what,
                      const std::string &where)
{
    if (actual > 100.0 && expected > 100.0L)
        return;
    EXPECT_NEAR(actual, double(expected), 1e-6) << what << where;
}

class AgainstCascade : public testing::TestWithParam<Row> {};

TEST_P(AgainstCascade, EveryPointOfEveryDesignPair)
{
    const Row &row = GetParam();
    const Case c = caseOf(row);
    ASSERT_FALSE(c.inputs.empty()) << row.reason;
    ASSERT_FALSE(c.outputs.empty()) << row.reason;
    const double f0 = c.point.frequencyHz;
    std::size_t turn = 0;
    for (const MatchingDesign &in : c.inputs) {
        for (const MatchingDesign &out : c.outputs) {
            const analysis::PartChoice &choice = choices[turn++ % std::size(choices)];
            const auto sides = sidesOf(c, in, out);
            const analysis::MatchingResponse r =
                analysis::matchingResponse(c.point.z, f0, sides, c.device, choice);
            ASSERT_EQ(r.points.size(), c.device.size());
            // The oracle's parts are those the response says it chose.
            std::array<analysis::ResponseSide, 2> built = sides;
            built[0].design = r.sides[0].parts;
            built[1].design = r.sides[1].parts;
            for (std::size_t i = 0; i < c.device.size(); ++i) {
                const double f = c.device[i].frequency;
                if (f == 0.0)
                    continue; // apart, below
                const Figures expected = cascade(built, c.device[i].z, f, f0, choice.quality);
                const std::string where = std::string(" at ") + std::to_string(f) + " Hz, kinds " +
                                          std::to_string(int(in.kind)) + "/" +
                                          std::to_string(int(out.kind)) + ", choice " +
                                          std::to_string((turn - 1) % std::size(choices)) + ": " +
                                          row.reason;
                EXPECT_EQ(r.points[i].frequency, f);
                expectDb(r.points[i].gainDb, expected.gainDb, "GT", where);
                expectReturnLoss(r.points[i].inputReturnLossDb, expected.inputLossDb, "RL in",
                                 where);
                expectReturnLoss(r.points[i].outputReturnLossDb, expected.outputLossDb, "RL out",
                                 where);
            }
        }
    }
}

TEST_P(AgainstCascade, AtTheDesignFrequencyGtIsTheMagAndBothPortsAreMatched)
{
    const Row &row = GetParam();
    const Case c = caseOf(row);
    const double f0 = c.point.frequencyHz;
    const long double mag = magDb(c.point.z, c.point.reference[0], c.point.reference[1]);
    for (const MatchingDesign &in : c.inputs) {
        for (const MatchingDesign &out : c.outputs) {
            const analysis::MatchingResponse r = analysis::matchingResponse(
                c.point.z, f0, sidesOf(c, in, out), c.device, analysis::PartChoice{});
            for (const analysis::ResponsePoint &p : r.points) {
                if (p.frequency != f0)
                    continue;
                EXPECT_EQ(p.gainDb, r.design.gainDb) << row.reason;
                EXPECT_EQ(p.inputReturnLossDb, r.design.inputReturnLossDb) << row.reason;
            }
            EXPECT_NEAR(r.design.gainDb, double(mag), 1e-8) << row.reason;
            EXPECT_GT(r.design.inputReturnLossDb, 40.0) << row.reason;
            EXPECT_GT(r.design.outputReturnLossDb, 40.0) << row.reason;
            for (const analysis::SideAtDesign &s : r.sides) {
                EXPECT_LT(s.mismatch, 1e-8) << row.reason;
                EXPECT_GT(s.returnLossDb, 160.0) << row.reason;
            }
            EXPECT_TRUE(r.gainBand.found) << row.reason;
            EXPECT_TRUE(r.returnLossBand.found) << row.reason;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RealFiles, AgainstCascade, testing::ValuesIn(rows));

// At 0 Hz a series capacitor is an open and the gain is none; with only inductors and stubs the
// signal passes, and no figure is a NaN.
TEST(ResponseAtZeroHertz, OpenCapacitorsAndNoNaN)
{
    const Case c = caseOf(rows[5]);
    ASSERT_EQ(c.device.front().frequency, 0.0);
    for (const MatchingDesign &in : c.inputs) {
        for (const MatchingDesign &out : c.outputs) {
            const analysis::ResponsePoint p =
                analysis::matchingResponse(c.point.z, c.point.frequencyHz, sidesOf(c, in, out),
                                           c.device, analysis::PartChoice{})
                    .points.front();
            const bool blocked =
                in.series.part == Part::Capacitor || out.series.part == Part::Capacitor;
            if (blocked) {
                EXPECT_EQ(p.gainDb, -INFINITY);
            }
            EXPECT_FALSE(std::isnan(p.gainDb));
            EXPECT_FALSE(std::isnan(p.inputReturnLossDb));
            EXPECT_FALSE(std::isnan(p.outputReturnLossDb));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The bands, on the transistor held over f0/2 to 3 f0/2: each edge, a straight line's crossing
// between two points of the grid, lies within a fifth of its step of the first crossing the
// oracle's cascade finds, the condition holds at every point
// between the edges and fails at the first one beyond.

// The first crossing from f0 towards end: walked in quarters of a step, then bisected.
long double edge(const std::function<bool(long double)> &inside, long double f0, long double end,
                 long double step)
{
    const long double stride = (end > f0 ? step : -step) / 4.0L;
    long double in = f0, out = end;
    for (long double f = f0 + stride; (end - f) * stride > 0.0L; f += stride) {
        if (!inside(f)) {
            out = f;
            break;
        }
        in = f;
    }
    for (int i = 0; i < 100; ++i) {
        const long double m = (in + out) / 2.0L;
        (inside(m) ? in : out) = m;
    }
    return in;
}

TEST(ResponseBands, EdgesWhereTheCascadeCrossesTheLimits)
{
    const Case c = caseOf(rows[7]);
    const double f0 = c.point.frequencyHz;
    const double step = f0 / double(analysis::heldPointCount - 1);
    int closed = 0;
    for (const MatchingDesign &in : c.inputs) {
        for (const MatchingDesign &out : c.outputs) {
            const auto sides = sidesOf(c, in, out);
            const analysis::MatchingResponse r =
                analysis::matchingResponse(c.point.z, f0, sides, c.device, analysis::PartChoice{});
            const long double g0 = cascade(sides, c.point.z, f0, f0, {}).gainDb;
            const auto gainInside = [&](long double f) {
                return std::fabs(cascade(sides, c.point.z, f, f0, {}).gainDb - g0) <= 1.0L;
            };
            const auto lossInside = [&](long double f) {
                const Figures x = cascade(sides, c.point.z, f, f0, {});
                return x.inputLossDb > 10.0L && x.outputLossDb > 10.0L;
            };
            const auto bothInside = [&](long double f) {
                return gainInside(f) && lossInside(f);
            };
            for (const auto &[band, inside] :
                 {std::pair{r.gainBand, std::function<bool(long double)>(gainInside)},
                  std::pair{r.returnLossBand, std::function<bool(long double)>(lossInside)},
                  std::pair{r.usableBand, std::function<bool(long double)>(bothInside)}}) {
                ASSERT_TRUE(band.found);
                const double first = c.device.front().frequency, last = c.device.back().frequency;
                if (band.openBelow) {
                    EXPECT_EQ(band.low, first);
                } else {
                    EXPECT_NEAR(band.low, double(edge(inside, f0, first, step)), step / 5.0);
                }
                if (band.openAbove) {
                    EXPECT_EQ(band.high, last);
                } else {
                    EXPECT_NEAR(band.high, double(edge(inside, f0, last, step)), step / 5.0);
                }
                closed += !band.openBelow + !band.openAbove;
                for (const analysis::DevicePoint &p : c.device) {
                    if (p.frequency >= band.low && p.frequency <= band.high) {
                        EXPECT_TRUE(inside(p.frequency)) << p.frequency;
                    }
                }
            }
        }
    }
    EXPECT_GT(closed, 0); // some edge is inside the span, or the check proves nothing
}

// ---------------------------------------------------------------------------------------------
// A resistive two-port of image impedance 10 ohms (z11 = z22 = 12.5, z12 = z21 = 7.5) matched to
// 50 ohms on both sides by the shunt-first L-section of node Q qn = sqrt(50/10 - 1) = 2.

struct Resistive {
    ParametriZ z{{12.5, 0.0}, {7.5, 0.0}, {7.5, 0.0}, {12.5, 0.0}};
    double f0 = 100e6;
    Complesso target{10.0, 0.0};
    MatchingDesign lowPass() const
    {
        const analysis::MatchingNetworks n = analysis::matchingNetworks(target, 50.0, f0);
        for (const MatchingDesign &d : n.families[0].designs) {
            if (d.series.part == Part::Inductor)
                return d;
        }
        ADD_FAILURE() << "no low-pass design";
        return {};
    }
};

// Textbooks (the L-network's insertion loss): the inductor's loss resistance X/Qu is in series
// with the 10 ohms, which carry the same current, so each network passes 1/(1 + Qn/Qu) of the
// power, to the first order in Qn/Qu.
TEST(LossyParts, InsertionLossOfAnLSectionIsTenLogOnePlusQnOverQu)
{
    const Resistive device;
    const MatchingDesign d = device.lowPass();
    const std::array<analysis::ResponseSide, 2> sides{
        {{d, device.target, 50.0}, {d, device.target, 50.0}}};
    const std::vector<analysis::DevicePoint> at{{device.f0, device.z}};
    const double ideal =
        analysis::matchingResponse(device.z, device.f0, sides, at, {}).design.gainDb;
    for (const double qu : {20.0, 100.0, 400.0}) {
        const analysis::PartChoice lossy{analysis::PartSeries::Ideal, {qu, analysis::idealQ}};
        const analysis::MatchingResponse r =
            analysis::matchingResponse(device.z, device.f0, sides, at, lossy);
        const double textbook = 2.0 * 10.0 * std::log10(1.0 + 2.0 / qu);
        // The formula is of the first order in Qn/Qu; the mismatch adds to the next order.
        EXPECT_NEAR(ideal - r.design.gainDb, textbook, textbook * 2.0 / qu) << "Qu = " << qu;
        // Exactly, the cascade computed here.
        EXPECT_NEAR(r.design.gainDb,
                    double(cascade(sides, device.z, device.f0, device.f0, lossy.quality).gainDb),
                    1e-9);
        // The loss leaves a mismatch: the presented impedance is 10 + (qn 10 / qu) on the
        // device side, a reflection of (2 * 10 / qu) / (2 * 10 + ...) there.
        const double rl = r.sides[0].returnLossDb;
        const double loss = 2.0 * 10.0 / qu;
        EXPECT_NEAR(rl, -20.0 * std::log10(loss / (20.0 + loss)), 1e-9) << "Qu = " << qu;
        EXPECT_NEAR(r.points.front().gainDb, r.design.gainDb, 0.0);
    }
}

// The loaded Q of an L-section between resistances of node Q q is q² / (2 sqrt(1 + q²)), for
// both kinds: here q = 2 (10 and 250 ohms on 50); and a stub design's from its own cascade.
TEST(LoadedQ, LSectionsBetweenResistancesAndStubs)
{
    const double f0 = 1e9, q = 2.0, expected = q * q / (2.0 * std::sqrt(1.0 + q * q));
    struct Target {
        Complesso z;
        MatchingKind kind;
    };
    for (const Target &t : {Target{{10.0, 0.0}, MatchingKind::ShuntFirst},
                            Target{{250.0, 0.0}, MatchingKind::SeriesFirst}}) {
        const analysis::MatchingNetworks n = analysis::matchingNetworks(t.z, 50.0, f0);
        const auto &family = n.families[static_cast<std::size_t>(t.kind)];
        ASSERT_EQ(family.designs.size(), 2u);
        for (const MatchingDesign &d : family.designs) {
            const std::array<analysis::ResponseSide, 2> sides{{{d, t.z, 50.0}, {d, t.z, 50.0}}};
            const Resistive device;
            const analysis::MatchingResponse r =
                analysis::matchingResponse(device.z, f0, sides, {}, analysis::PartChoice{});
            EXPECT_NEAR(r.sides[0].loadedQ, expected, 1e-7) << int(t.kind);
        }
    }
    // A stub design: (ω0/2) |dΓ/dω| of the cascade here, by a long-double difference.
    const Complesso target{25.0, -40.0};
    const analysis::MatchingNetworks n = analysis::matchingNetworks(target, 50.0, f0);
    for (const MatchingKind kind : {MatchingKind::OpenStub, MatchingKind::ShortStub}) {
        for (const MatchingDesign &d : n.families[static_cast<std::size_t>(kind)].designs) {
            const auto gamma = [&](long double f) {
                const Abcd m = cascadeoracle::networkFromR(d, 50.0L, f, f0, {});
                const cplx load(target.Reale, -target.Immaginaria);
                const cplx z = (m.a * load + m.b) / (m.c * load + m.d);
                return (z - 50.0L) / (z + 50.0L);
            };
            const long double h = 1e-7L;
            const long double oracle =
                std::abs(gamma(f0 * (1.0L + h)) - gamma(f0 * (1.0L - h))) / (4.0L * h);
            const std::array<analysis::ResponseSide, 2> sides{
                {{d, target, 50.0}, {d, target, 50.0}}};
            const analysis::MatchingResponse r =
                analysis::matchingResponse(Resistive{}.z, f0, sides, {}, analysis::PartChoice{});
            EXPECT_NEAR(r.sides[0].loadedQ, double(oracle), 1e-6 * double(oracle));
        }
    }
}

// The standard values the parts are rounded to, and what they present, follow the choice.
TEST(StandardParts, TheDesignsPartsAndWhatTheyPresent)
{
    const Resistive device;
    const MatchingDesign d = device.lowPass();
    const std::array<analysis::ResponseSide, 2> sides{
        {{d, device.target, 50.0}, {d, device.target, 50.0}}};
    for (const analysis::PartSeries series :
         {analysis::PartSeries::E12, analysis::PartSeries::E24, analysis::PartSeries::E96}) {
        const analysis::MatchingResponse r =
            analysis::matchingResponse(device.z, device.f0, sides, {}, {series, {}});
        const analysis::SideAtDesign &s = r.sides[0];
        EXPECT_EQ(s.parts.shunt.value, analysis::nearestStandard(d.shunt.value, series));
        EXPECT_EQ(s.parts.series.value, analysis::nearestStandard(d.series.value, series));
        // What they present, from the cascade here.
        Abcd m;
        const auto stages = cascadeoracle::stagesFromR(s.parts, 50.0L, device.f0, device.f0, {});
        for (auto st = stages.rbegin(); st != stages.rend(); ++st)
            m = m * *st;
        const cplx z = (m.a * 50.0L + m.b) / (m.c * 50.0L + m.d);
        EXPECT_NEAR(s.presented.Reale, double(z.real()), 1e-12 * std::abs(z));
        EXPECT_NEAR(s.presented.Immaginaria, double(z.imag()), 1e-12 * std::abs(z));
        const long double gamma = std::abs((z - 10.0L) / (z + 10.0L));
        EXPECT_NEAR(s.mismatch, double(gamma), 1e-12);
        EXPECT_NEAR(s.returnLossDb, double(-20.0L * std::log10(gamma)), 1e-9);
        EXPECT_GT(s.mismatch, 0.0);
    }
}

} // namespace matching_response_test
