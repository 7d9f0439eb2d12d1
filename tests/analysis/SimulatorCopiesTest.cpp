// The amplifier's Touchstone copy: its numbers are the shortest texts of the S-parameters the
// library computed (read here with from_chars, to the bit), those S-parameters are the cascade's
// as a chain of ABCD matrices written here in long double with std::complex, and Moltrena's own
// reader turns the text back into the cascade's z-parameters. On the real files' points, each
// input design with each output design, with ideal, standard and lossy parts.
#include "SimulatorCopies.h"

#include "CascadeOracle.h"
#include "Immagine.h"
#include "MatchingNetwork.h"
#include "Touchstone.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <complex>
#include <fstream>
#include <iterator>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace simulator_copies_test {

using analysis::MatchingDesign;
using analysis::MatchingKind;
using analysis::Part;
using namespace cascadeoracle; // the oracle, CascadeOracle.h

// The amplifier's S-parameters at R1, R2 from its ABCD matrix, as the textbook's table has them.
std::array<cplx, 4> sOfCascade(const std::array<MatchingDesign, 2> &parts, long double r1,
                               long double r2, const ParametriZ &z, long double f, long double f0,
                               const analysis::PartQuality &q)
{
    const Abcd device = cascadeoracle::deviceAbcd(z);
    const Abcd out = cascadeoracle::networkFromR(parts[1], r2, f, f0, q);
    const Abcd m = cascadeoracle::networkFromR(parts[0], r1, f, f0, q) * device *
                   Abcd{out.d, out.b, out.c, out.a};
    const cplx den = m.a * r2 + m.b + m.c * r1 * r2 + m.d * r1;
    const long double root = std::sqrt(r1 * r2);
    return {(m.a * r2 + m.b - m.c * r1 * r2 - m.d * r1) / den, 2.0L * root / den,
            2.0L * root * (m.a * m.d - m.b * m.c) / den,
            (-m.a * r2 + m.b - m.c * r1 * r2 + m.d * r1) / den};
}

// clang-format off
const Row rows[] = {
    {"a transistor at 22 GHz, both ports on 50 ohms: version 1", "ex_18.s2p", 1, false},
    {"port 2 on 25 ohms: version 2.0, each port's reference in [Reference]", "ex_17.ts", 1, false},
    {"101 points of a passive structure from 75 to 110 GHz", "hfss_twoport.s2p", 50, false},
    {"a band with a point at 0 Hz, where shunt inductors short the ports", "ansys_modal_data.s2p",
     1, false},
    {"typed z-parameters: the two-port held from f0/2 to 3 f0/2", "ex_18.s2p", 1, true},
};
// clang-format on

// The data lines of the text (not comments, the option line or keywords), each read as numbers.
std::vector<std::vector<double>> dataLines(const std::string &text)
{
    std::vector<std::vector<double>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '!' || line[0] == '#' || line[0] == '[')
            continue;
        std::vector<double> numbers;
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            double x = 0.0;
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), x);
            EXPECT_TRUE(error == std::errc() && end == word.data() + word.size()) << line;
            numbers.push_back(x);
        }
        lines.push_back(numbers);
    }
    return lines;
}

bool finite(const ParametriZ &z)
{
    for (const Complesso &x : {z.z11, z.z12, z.z21, z.z22})
        if (!std::isfinite(x.Reale) || !std::isfinite(x.Immaginaria))
            return false;
    return true;
}

double largest(const ParametriZ &z)
{
    double m = 0.0;
    for (const Complesso &x : {z.z11, z.z12, z.z21, z.z22})
        m = std::fmax(m, std::hypot(x.Reale, x.Immaginaria));
    return m;
}

// The reader's S-to-z conversion, z = R (I + S)(I - S)^-1, rounds its own way: it works on
// numbers of the size of (|z| + R) / R and ends times R, and the size of (I - S)^-1 is about
// (|z| + R) / R too, so its error is a few ulps of (|z| + R)² / R: a few ulps of R where the
// amplifier is near its references, more where |S| nears 1 (a passive structure far off its
// match, thousands of ohms on 50).
constexpr double readBackUlps = 16.0;
constexpr double ulp = 2.220446049250313e-16;

void expectNear(const Complesso &actual, const Complesso &expected, double bound,
                const std::string &where)
{
    EXPECT_LE(std::fabs(actual.Reale - expected.Reale), bound) << where;
    EXPECT_LE(std::fabs(actual.Immaginaria - expected.Immaginaria), bound) << where;
}

class TouchstoneCopy : public testing::TestWithParam<Row> {};

TEST_P(TouchstoneCopy, WritesTheCascadeAndReadsBackToIt)
{
    const Row &row = GetParam();
    const Case c = caseOf(row);
    ASSERT_FALSE(c.inputs.empty() || c.outputs.empty()) << row.reason;
    const double f0 = c.point.frequencyHz;
    const double r1 = c.point.reference[0], r2 = c.point.reference[1];
    std::size_t turn = 0;
    for (const MatchingDesign &in : c.inputs) {
        for (const MatchingDesign &out : c.outputs) {
            const analysis::PartChoice &choice = choices[turn++ % std::size(choices)];
            const std::array<analysis::ResponseSide, 2> sides{{{in, c.ze, r1}, {out, c.zl, r2}}};
            const std::string text = analysis::amplifierTouchstone(f0, sides, c.device, choice);
            const std::string where = std::string(" kinds ") + std::to_string(int(in.kind)) + "/" +
                                      std::to_string(int(out.kind)) + ": " + row.reason;
            // The option line and the version say what the numbers are.
            ASSERT_NE(text.find("\n# Hz S RI R "), std::string::npos) << where;
            EXPECT_EQ(text.find("[Version] 2.0") != std::string::npos, r1 != r2) << where;

            std::vector<analysis::AmplifierPoint> points =
                analysis::amplifierPoints(f0, sides, c.device, choice);
            ASSERT_EQ(points.size(), c.device.size());
            std::erase_if(points, [](const analysis::AmplifierPoint &p) { return !finite(p.z); });
            // A point left out is named.
            if (points.size() < c.device.size()) {
                EXPECT_NE(text.find("! senza il punto a 0 Hz,"), std::string::npos) << where;
            }
            const std::vector<std::vector<double>> lines = dataLines(text);
            ASSERT_EQ(lines.size(), points.size()) << where;
            const std::array<MatchingDesign, 2> parts{
                analysis::withStandardParts(in, choice.series, r1, f0),
                analysis::withStandardParts(out, choice.series, r2, f0)};
            for (std::size_t i = 0; i < points.size(); ++i) {
                const analysis::AmplifierPoint &p = points[i];
                const std::string at = " at " + std::to_string(p.frequency) + " Hz" + where;
                // The text's numbers are the doubles, to the bit.
                const std::vector<double> expected{
                    p.frequency,       p.s11.Reale,       p.s11.Immaginaria,
                    p.s21.Reale,       p.s21.Immaginaria, p.s12.Reale,
                    p.s12.Immaginaria, p.s22.Reale,       p.s22.Immaginaria};
                EXPECT_EQ(lines[i], expected) << at;
                // Those are the cascade's S-parameters (but at 0 Hz, where the oracle's stubs and
                // parts divide by zero: the reading back below holds that point).
                if (p.frequency == 0.0)
                    continue;
                const ParametriZ *z = nullptr;
                for (const analysis::DevicePoint &d : c.device)
                    if (d.frequency == p.frequency)
                        z = &d.z;
                ASSERT_NE(z, nullptr) << at;
                const std::array<cplx, 4> s =
                    sOfCascade(parts, r1, r2, *z, p.frequency, f0, choice.quality);
                const Complesso got[4] = {p.s11, p.s21, p.s12, p.s22};
                for (std::size_t k = 0; k < 4; ++k)
                    EXPECT_LE(std::abs(of(got[k]) - s[k]), 1e-11L * std::fmax(1.0L, std::abs(s[k])))
                        << "S parameter " << k << at;
            }
            // Moltrena reads the text back to the cascade's z-parameters.
            const std::u16string copied(text.begin(), text.end());
            const touchstone::Reading reading = touchstone::read(copied);
            ASSERT_TRUE(reading.error.empty()) << where;
            ASSERT_EQ(reading.points.size(), points.size()) << where;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const touchstone::Point &back = reading.points[i];
                const analysis::AmplifierPoint &p = points[i];
                const std::string at = " at " + std::to_string(p.frequency) + " Hz" + where;
                EXPECT_EQ(back.frequencyHz, p.frequency) << at;
                EXPECT_EQ(back.reference[0], r1) << at;
                EXPECT_EQ(back.reference[1], r2) << at;
                const double size = largest(p.z);
                const double big = size + std::fmax(r1, r2);
                const double bound = readBackUlps * ulp * big * big / std::fmin(r1, r2);
                expectNear(back.z.z11, p.z.z11, bound, "z11" + at);
                expectNear(back.z.z12, p.z.z12, bound, "z12" + at);
                expectNear(back.z.z21, p.z.z21, bound, "z21" + at);
                expectNear(back.z.z22, p.z.z22, bound, "z22" + at);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RealFiles, TouchstoneCopy, testing::ValuesIn(rows));

// A lone series capacitor opens port 1 at 0 Hz: there the amplifier has no z-parameters, and the
// copy names the point it leaves out and reads back without it.
TEST(TouchstoneCopyAtZeroHertz, LeavesOutThePointWithoutZParameters)
{
    MatchingDesign capacitor;
    capacitor.kind = MatchingKind::SeriesFirst;
    capacitor.series = {Part::Capacitor, 1e-12};
    const ParametriZ z{{15.0, 2.0}, {3.0, 5.0}, {450.0, 660.0}, {115.0, -80.0}};
    const std::vector<analysis::DevicePoint> device{{0.0, z}, {1e9, z}, {2e9, z}};
    const std::array<analysis::ResponseSide, 2> sides{
        {{capacitor, {}, 50.0}, {MatchingDesign{}, {}, 50.0}}};
    const std::string text = analysis::amplifierTouchstone(1e9, sides, device, {});
    EXPECT_NE(text.find("! senza il punto a 0 Hz, dove l'amplificatore non ha parametri z\n"),
              std::string::npos)
        << text;
    const touchstone::Reading reading = touchstone::read(std::u16string(text.begin(), text.end()));
    ASSERT_TRUE(reading.error.empty());
    ASSERT_EQ(reading.points.size(), 2u);
    EXPECT_EQ(reading.points[0].frequencyHz, 1e9);
}

} // namespace simulator_copies_test
