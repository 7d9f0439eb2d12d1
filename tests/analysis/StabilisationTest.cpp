// The one-resistor stabilisations against the definitions: each value is put into the two-port
// here (in series on z, across on y = z^-1), μ computed from S in long double (TwoPortOracle.h),
// and held to the margin at the value and below it just past it, towards no resistor; a kind
// said to fail is swept over twelve decades of values without one reaching the margin.
#include "Stabilisation.h"
#include "E24Series.h"
#include "StabilisationBand.h"
#include "StabilisationTexts.h"
#include "TwoPortOracle.h"

#include "Touchstone.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace stabilisation_test {

using analysis::Stabilisation;
using analysis::StabilisingKind;
using analysis::StabilisingOutcome;
using twoport_oracle::cx;
using twoport_oracle::Matrix;

constexpr double inf = std::numeric_limits<double>::infinity();

bool series(int kind)
{
    return kind % 2 == 0;
}

bool noResistor(int kind, long double ohms)
{
    return series(kind) ? ohms == 0.0L : std::isinf(ohms);
}

Matrix oracleZ(const ParametriZ &z, int kind, long double ohms)
{
    const Matrix m = twoport_oracle::ofZ(z);
    return noResistor(kind, ohms) ? m : twoport_oracle::withResistor(m, kind, ohms);
}

long double oracleMu(const ParametriZ &z, std::array<double, 2> reference, int kind,
                     long double ohms)
{
    return twoport_oracle::figures(oracleZ(z, kind, ohms), reference).mu;
}

// One step past a value, towards no resistor (down in series, up across): relative 1e-7, far
// beyond the search's last double and the oracle's rounding.
long double pastIt(int kind, long double ohms)
{
    return series(kind) ? ohms * (1.0L - 1e-7L) : ohms * (1.0L + 1e-7L);
}

// Values from ohms towards no resistor over six decades, eight a decade.
std::vector<long double> towardsNone(int kind, long double ohms)
{
    std::vector<long double> values;
    for (int i = 1; i <= 48; ++i)
        values.push_back(ohms * std::pow(10.0L, (series(kind) ? -i : i) / 8.0L));
    return values;
}

// Every value from 1e-6 to 1e6 times scale, eight a decade.
std::vector<long double> everyValue(long double scale)
{
    std::vector<long double> values;
    for (int i = -48; i <= 48; ++i)
        values.push_back(scale * std::pow(10.0L, i / 8.0L));
    return values;
}

// The oracle's E24 values near ohms: 10 to 91 times 10^(d - 1), as decimals.
std::vector<long double> e24Near(long double ohms)
{
    static const int mantissas[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                    33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
    std::vector<long double> values;
    const int decade = static_cast<int>(std::floor(std::log10(ohms)));
    for (int d = decade - 1; d <= decade + 2; ++d) {
        for (const int m : mantissas)
            values.push_back(m * std::pow(10.0L, d - 1));
    }
    return values;
}

// The nearest E24 value on the stable side: at or above in series, at or below across.
long double oracleE24(int kind, long double ohms)
{
    const std::vector<long double> values = e24Near(ohms);
    long double best = series(kind) ? inf : 0.0L;
    for (const long double v : values) {
        const long double rounded = (double)v;
        if (series(kind) ? rounded >= ohms && rounded < best : rounded <= ohms && rounded > best)
            best = rounded;
    }
    return best;
}

// The two-port with its resistor and its figures against the oracle's, from the device.
void expectTwoPort(const analysis::StabilisedTwoPort &t, const ParametriZ &device,
                   std::array<double, 2> reference, int kind)
{
    const Matrix z = oracleZ(device, kind, t.ohms);
    const cx got[] = {twoport_oracle::of(t.z.z11), twoport_oracle::of(t.z.z12),
                      twoport_oracle::of(t.z.z21), twoport_oracle::of(t.z.z22)};
    const cx want[] = {z.a11, z.a12, z.a21, z.a22};
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(std::abs(got[i] - want[i]), 1e-12L * (std::abs(want[i]) + std::abs(z.a11)))
            << "z parameter " << i;
    const twoport_oracle::Figures f = twoport_oracle::figures(z, reference);
    const twoport_oracle::Figures d =
        twoport_oracle::figures(oracleZ(device, kind, series(kind) ? 0.0L : inf), reference);
    EXPECT_NEAR(t.figures.mu, (double)f.mu, 1e-9);
    EXPECT_NEAR(t.figures.muPrime, (double)f.muPrime, 1e-9);
    if (std::isinf(f.k)) {
        EXPECT_EQ(t.figures.k, (double)f.k);
    } else {
        EXPECT_NEAR(t.figures.k, (double)f.k, 1e-9 * std::fmax(1.0, std::fabs((double)f.k)));
    }
    EXPECT_NEAR(t.figures.deltaMagnitude, (double)f.delta, 1e-9);
    if (t.figures.mu > 1.0) {
        EXPECT_TRUE(t.figures.matchable);
        EXPECT_NEAR(t.figures.gainDb, (double)f.magDb, 1e-8);
        if (std::isfinite(d.msgDb)) {
            EXPECT_NEAR(t.gainCostDb, (double)(d.msgDb - f.magDb), 1e-8);
        }
    }
}

// What every result of a kind must hold, whatever the outcome, against the oracle.
void expectKindHolds(const Stabilisation &s, const ParametriZ &z, std::array<double, 2> reference,
                     double margin)
{
    const int kind = static_cast<int>(s.kind);
    const long double scale = std::abs(twoport_oracle::of(z.z11)) +
                              std::abs(twoport_oracle::of(z.z22)) + reference[0] + reference[1];
    switch (s.outcome) {
    case StabilisingOutcome::Stabilised: {
        const long double at = oracleMu(z, reference, kind, s.exact.ohms);
        EXPECT_GE(at, margin - 1e-12L) << "μ at the value";
        EXPECT_LE(at, margin + 1e-9L) << "μ at the value, just there";
        EXPECT_LT(oracleMu(z, reference, kind, pastIt(kind, s.exact.ohms)), margin)
            << "μ just past the value, towards no resistor";
        for (const long double v : towardsNone(kind, s.exact.ohms))
            EXPECT_LT(oracleMu(z, reference, kind, v), margin) << "a value costing less: " << v;
        expectTwoPort(s.exact, z, reference, kind);
        // The closed form alone is already the value to its last digits; the search only
        // settles the last few.
        EXPECT_NEAR(s.closedFormOhms, s.exact.ohms, 1e-9 * s.exact.ohms);
        const long double e24 = oracleE24(kind, s.exact.ohms);
        if (s.standard) {
            EXPECT_EQ(s.standard->ohms, (double)e24) << "the nearest E24 value on the stable side";
            EXPECT_GE(oracleMu(z, reference, kind, s.standard->ohms), margin);
            expectTwoPort(*s.standard, z, reference, kind);
        } else {
            EXPECT_LT(oracleMu(z, reference, kind, e24), margin) << "E24 " << e24;
        }
        break;
    }
    case StabilisingOutcome::AlreadyStable:
        EXPECT_GE(oracleMu(z, reference, kind, series(kind) ? 0.0L : inf), margin);
        EXPECT_EQ(s.exact.ohms, series(kind) ? 0.0 : inf);
        break;
    case StabilisingOutcome::NoLeastValue:
        // Every value beyond the bound stabilises, and the nearer the bound the more gain.
        EXPECT_GE(oracleMu(z, reference, kind, series(kind) ? s.limit * 1.01 : s.limit / 1.01),
                  margin);
        EXPECT_LT(oracleMu(z, reference, kind, series(kind) ? s.limit / 1.01 : s.limit * 1.01),
                  margin);
        break;
    default:
        for (const long double v : everyValue(scale))
            EXPECT_LT(oracleMu(z, reference, kind, v), margin) << "a value that stabilises: " << v;
        break;
    }
}

using twoport_oracle::pozarExample122; // μ = 0.863

constexpr StabilisingOutcome S = StabilisingOutcome::Stabilised,
                             A = StabilisingOutcome::AlreadyStable,
                             L = StabilisingOutcome::PortTwoLimit,
                             P = StabilisingOutcome::PortOneResistance,
                             O = StabilisingOutcome::OutOfReach,
                             N = StabilisingOutcome::NoLeastValue;

struct Row {
    const char *reason;
    ParametriZ z;
    std::array<double, 2> reference;
    // series at 1, across 1, series at 2, across 2
    std::array<StabilisingOutcome, 4> outcomes;
    double margin = analysis::defaultStabilityMargin;
};

// clang-format off
const Row rows[] = {
    {"the start values: stable, μ = 1.043 just short of the margin, so every kind needs little",
     {{15, 2}, {3, 5}, {450, 660}, {115, -80}}, {50, 50}, {S, S, S, S}},
    {"the start values with a margin of 1.5",
     {{15, 2}, {3, 5}, {450, 660}, {115, -80}}, {50, 50}, {S, L, O, S}, 1.5},
    {"the start values with port 2 on 75 ohms: μ = 1.062 is the load plane's, on port 2's "
     "reference, and reaches the margin",
     {{15, 2}, {3, 5}, {450, 660}, {115, -80}}, {50, 75}, {A, A, A, A}},
    {"the same with a margin of 1.1",
     {{15, 2}, {3, 5}, {450, 660}, {115, -80}}, {50, 75}, {S, S, S, S}, 1.1},
    {"a passive attenuator: stable already, no kind needs a resistor",
     {{100, 0}, {50, 0}, {50, 0}, {100, 0}}, {50, 50}, {A, A, A, A}},
    {"ten times the gain (K < 1): port 2 with port 1 shorted near |Γ| = 1, no series R at 2",
     {{15, 2}, {3, 5}, {4500, 6600}, {115, -80}}, {50, 50}, {S, L, O, S}},
    {"only a resistor across port 2 stabilises it",
     {{10, 51}, {2, 29}, {497, -479}, {-109, -53}}, {50, 50}, {L, L, O, S}},
    {"only a resistor across port 1 stabilises it",
     {{-58, -57}, {20, 8}, {449, -30}, {-31, 103}}, {50, 50}, {L, S, P, P}},
    {"a negative input resistance: cured at port 1 in series or across port 2, not in series "
     "at port 2, where port 1's own resistance is the cause",
     {{-15, 2}, {3, 5}, {450, 660}, {115, -80}}, {50, 50}, {S, L, P, S}},
    {"unilateral with a negative output resistance: only port 2's kinds",
     {{15, 2}, {0, 0}, {450, 660}, {-30, 10}}, {50, 50}, {L, L, S, S}},
    {"unilateral with a negative input resistance: port 1's kinds have no least value, port 2's "
     "none",
     {{-15, 2}, {0, 0}, {450, 660}, {115, -80}}, {50, 50}, {N, N, P, P}},
    {"Pozar's Example 12.2 (μ = 0.863): every kind", pozarExample122(), {50, 50}, {S, S, S, S}},
};
// clang-format on

void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.reason;
}

class StabilisationTable : public ::testing::TestWithParam<Row> {};

TEST_P(StabilisationTable, EachKindAgainstTheDefinitions)
{
    const Row &row = GetParam();
    SCOPED_TRACE(row.reason);
    const analysis::Stabilisations result = analysis::stabilise(row.z, row.reference, row.margin);
    ASSERT_EQ(result.error, analysis::StabilisationError::None);
    EXPECT_NEAR(result.device.mu, (double)oracleMu(row.z, row.reference, 0, 0.0L), 1e-9);
    for (std::size_t k = 0; k < 4; ++k) {
        const Stabilisation &s = result.kinds[k];
        SCOPED_TRACE(std::string("kind ") + std::to_string(k));
        EXPECT_EQ(s.kind, analysis::stabilisingKinds[k]);
        EXPECT_EQ(s.outcome, row.outcomes[k]);
        expectKindHolds(s, row.z, row.reference, row.margin);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StabilisationTable, ::testing::ValuesIn(rows));

TEST(Stabilisation, PozarExampleFiguresAreTheBooks)
{
    const analysis::Stabilisations r = analysis::stabilise(pozarExample122(), {50, 50});
    EXPECT_NEAR(r.device.k, 0.607, 5e-4);
    EXPECT_NEAR(r.device.deltaMagnitude, 0.696, 5e-4);
    EXPECT_NEAR(r.device.mu, 0.863, 5e-4);
}

TEST(Stabilisation, LimitsNameTheTerminatedPort)
{
    // Series at port 1 can do nothing once port 1 is open: port 2 then shows z22 itself.
    const ParametriZ z{{15, 2}, {0, 0}, {450, 660}, {-30, 10}};
    const analysis::Stabilisations r = analysis::stabilise(z, {50, 50});
    const long double open = std::abs((cx(-30, 10) - 50.0L) / (cx(-30, 10) + 50.0L));
    EXPECT_NEAR(r.kinds[0].limit, (double)open, 1e-15);
    // Unilateral with a negative input: every series R above -Re z11 works, none is the least.
    const ParametriZ active{{-15, 2}, {0, 0}, {450, 660}, {115, -80}};
    EXPECT_EQ(analysis::stabilise(active, {50, 50}).kinds[0].limit, 15.0);
    EXPECT_EQ(analysis::stabilise(active, {50, 50}).kinds[2].limit, -15.0);
}

// --- The real files --------------------------------------------------------------------------

std::vector<touchstone::Point> filePoints(const std::string &name)
{
    std::ifstream file(std::string(MOLTRENA_TOUCHSTONE_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const touchstone::Reading reading =
        touchstone::read(std::u16string(bytes.begin(), bytes.end()));
    EXPECT_TRUE(reading.error.empty()) << name;
    return reading.points;
}

TEST(Stabilisation, EveryPointOfTheRealFilesAgainstTheDefinitions)
{
    int stabilised = 0, refused = 0;
    for (const char *name : {"ex_18.s2p", "ex_13.s2p", "ex_17.ts", "ex_3.ts", "ex_12.ts",
                             "ex_11.s2p", "hfss_twoport.s2p"}) {
        for (const touchstone::Point &point : filePoints(name)) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(point.frequencyHz));
            const analysis::Stabilisations r = analysis::stabilise(point.z, point.reference);
            ASSERT_EQ(r.error, analysis::StabilisationError::None);
            for (const Stabilisation &s : r.kinds) {
                SCOPED_TRACE(static_cast<int>(s.kind));
                EXPECT_NE(s.outcome, StabilisingOutcome::Unverified);
                stabilised += s.outcome == S;
                refused += s.outcome != S && s.outcome != A;
                expectKindHolds(s, point.z, point.reference, analysis::defaultStabilityMargin);
            }
        }
    }
    EXPECT_GE(stabilised, 4);
    EXPECT_GE(refused, 2);
}

// Random two-ports at scales from milliohms to megohms, on references of the same scale, with
// margins from 1.0001 to 3: every kind's result holds against the definitions, none is left
// unverified, and both found values and refusals occur.
TEST(Stabilisation, RandomTwoPortsAtEveryScaleAgainstTheDefinitions)
{
    std::mt19937_64 random(20270102);
    std::uniform_real_distribution<double> part(-1.0, 1.0), reference(0.2, 2.0);
    std::array<int, 7> outcomes{};
    for (int i = 0; i < 400; ++i) {
        const double scale = std::pow(10.0, (i % 10) - 3);
        const auto c = [&](double size) {
            return Complesso{part(random) * size * scale, part(random) * size * scale};
        };
        const ParametriZ z{c(60), c(30), c(600), c(150)};
        const std::array<double, 2> refs{reference(random) * 50 * scale,
                                         reference(random) * 50 * scale};
        const double margin = 1.0 + std::pow(10.0, (i % 7) * 0.7 - 4.0);
        SCOPED_TRACE(i);
        const analysis::Stabilisations r = analysis::stabilise(z, refs, margin);
        for (const Stabilisation &s : r.kinds) {
            SCOPED_TRACE(static_cast<int>(s.kind));
            ++outcomes[static_cast<std::size_t>(s.outcome)];
            EXPECT_NE(s.outcome, StabilisingOutcome::Unverified);
            expectKindHolds(s, z, refs, margin);
        }
    }
    for (const StabilisingOutcome o : {S, A, L, P, O})
        EXPECT_GE(outcomes[static_cast<std::size_t>(o)], 20) << static_cast<int>(o);
}

// --- The band ----------------------------------------------------------------------------------

TEST(StabilisationBand, OneValuePerKindForEveryPointItCan)
{
    const std::vector<touchstone::Point> points = filePoints("ex_18.s2p");
    ASSERT_EQ(points.size(), 2u);
    const double margin = analysis::defaultStabilityMargin;
    const analysis::BandStabilisations band = analysis::stabiliseBand(points, 0.0, 1e12, margin);
    ASSERT_EQ(band.error, analysis::BandStabilisationError::None);
    EXPECT_EQ(band.inRange, (std::vector<std::size_t>{0, 1}));
    int found = 0;
    for (const analysis::BandStabilisation &kind : band.kinds) {
        const int k = static_cast<int>(kind.kind);
        SCOPED_TRACE(k);
        found += kind.found;
        std::vector<std::size_t> below;
        bool needed = false;
        for (const std::size_t i : band.inRange) {
            const touchstone::Point &p = points[i];
            // Within the oracle's rounding of the margin, a point counts as brought to it.
            if (!kind.found || oracleMu(p.z, p.reference, k, kind.ohms) < margin - 1e-12L) {
                below.push_back(i);
                continue;
            }
            // The value is the one the most demanding point needs: there, one step less fails.
            needed = needed || oracleMu(p.z, p.reference, k, pastIt(k, kind.ohms)) < margin ||
                     noResistor(k, kind.ohms);
        }
        EXPECT_EQ(kind.unstabilised, below);
        EXPECT_TRUE(!kind.found || needed);
    }
    EXPECT_GE(found, 1);
}

// Five points of the start values with ever more gain: at port 1, where μ only grows with the
// resistor's work, the band's value is the most demanding point's own value and leaves out
// exactly the points no value of the kind stabilises.
TEST(StabilisationBand, AtPortOneTheMostDemandingPointsValue)
{
    std::vector<touchstone::Point> points;
    for (const double gain : {1.0, 2.0, 5.0, 10.0, 20.0}) {
        touchstone::Point p;
        p.z = {{15, 2}, {3, 5}, {450 * gain, 660 * gain}, {115, -80}};
        p.frequencyHz = 1e9 * gain;
        points.push_back(p);
    }
    const analysis::BandStabilisations band = analysis::stabiliseBand(points, 0, 1e12);
    ASSERT_EQ(band.inRange.size(), points.size());
    for (const std::size_t k : {std::size_t{0}, std::size_t{1}}) {
        SCOPED_TRACE(k);
        const bool inSeries = k == 0;
        double most = inSeries ? 0.0 : inf;
        std::vector<std::size_t> cannot;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Stabilisation s = analysis::stabilise(points[i].z, points[i].reference).kinds[k];
            if (s.outcome != S && s.outcome != A) {
                cannot.push_back(i);
                continue;
            }
            most = inSeries ? std::fmax(most, s.exact.ohms) : std::fmin(most, s.exact.ohms);
        }
        EXPECT_TRUE(band.kinds[k].found);
        EXPECT_EQ(band.kinds[k].ohms, most);
        EXPECT_EQ(band.kinds[k].unstabilised, cannot);
        EXPECT_LT(cannot.size(), points.size() - 1) << "points that vary";
    }
}

TEST(StabilisationBand, RefusesAnEmptyRangeAndABadMargin)
{
    const std::vector<touchstone::Point> points = filePoints("ex_18.s2p");
    const analysis::BandStabilisations empty = analysis::stabiliseBand(points, 3e9, 4e9);
    EXPECT_EQ(empty.error, analysis::BandStabilisationError::EmptyRange);
    EXPECT_EQ(analysis::bandStabilisationErrorText(empty.error, 3e9, 4e9),
              u"Nessuna frequenza dei dati cade tra 3.000 GHz e 4.000 GHz.");
    EXPECT_EQ(analysis::stabiliseBand(points, 4e9, 3e9).error,
              analysis::BandStabilisationError::EmptyRange);
    EXPECT_EQ(analysis::stabiliseBand(points, 0, 1e12, 1.0).error,
              analysis::BandStabilisationError::Margin);
    // One point alone: the band's value is that point's own.
    const analysis::BandStabilisations one = analysis::stabiliseBand(points, 2e9, 2e9);
    const analysis::Stabilisations alone = analysis::stabilise(points[0].z, points[0].reference);
    ASSERT_EQ(one.inRange, (std::vector<std::size_t>{0}));
    for (std::size_t k = 0; k < 4; ++k) {
        if (alone.kinds[k].outcome == S) {
            EXPECT_EQ(one.kinds[k].ohms, alone.kinds[k].exact.ohms);
        }
    }
}

// --- Input and texts ---------------------------------------------------------------------------

TEST(Stabilisation, RefusesAMarginThatIsNotANumberAboveOne)
{
    const ParametriZ z{{15, 2}, {3, 5}, {450, 660}, {115, -80}};
    for (const double margin : {1.0, 0.9, -2.0, inf, std::nan("")})
        EXPECT_EQ(analysis::stabilise(z, {50, 50}, margin).error,
                  analysis::StabilisationError::Margin)
            << margin;
    EXPECT_EQ(analysis::stabilise(z, {0, 50}).error, analysis::StabilisationError::Reference);
    EXPECT_EQ(analysis::stabilise({{inf, 0}, {3, 5}, {450, 660}, {115, -80}}, {50, 50}).error,
              analysis::StabilisationError::NotFinite);
}

TEST(StabilisationTexts, MarginField)
{
    const struct {
        const char16_t *text;
        bool ok;
        const char16_t *message;
    } cases[] = {
        {u"1.2", true, u""},
        {u"1", false,
         u"Il margine di stabilità deve essere un numero maggiore di 1 (μ = 1 è il limite della "
         u"stabilità incondizionata)."},
        {u"0.5", false,
         u"Il margine di stabilità deve essere un numero maggiore di 1 (μ = 1 è il limite della "
         u"stabilità incondizionata)."},
        {u"", false, u"Hai dimenticato di scrivere il margine di stabilità."},
        {u"1,05", false,
         u"Errore di inserimento dati per il margine di stabilità. Puoi scrivere soltanto numeri "
         u"razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: "
         u"1.23 , 1E-5 , 5E3"},
    };
    for (const auto &c : cases) {
        const analysis::MarginInput input = analysis::readStabilityMargin(c.text);
        EXPECT_EQ(input.ok, c.ok);
        EXPECT_EQ(input.message, c.message);
        if (c.ok) {
            EXPECT_EQ(input.margin, 1.2);
        }
    }
}

TEST(StabilisationTexts, NoSingleResistorNamesEachKindAndWhy)
{
    const ParametriZ both{{-15, 2}, {3, 5}, {450, 660}, {-115, -80}};
    const analysis::Stabilisations r = analysis::stabilise(both, {50, 50});
    EXPECT_EQ(analysis::noSingleResistorText(r),
              u"Nessuna resistenza da sola rende il dispositivo incondizionatamente stabile con "
              u"μ = 1.050: R in serie alla porta 1, con la porta 1 aperta la porta 2 riflette "
              u"|Γ| = 1.779, non meno di 1/1.050 = 0.952: la causa è la porta 2 stessa, che una "
              u"R in serie alla porta 1 non cambia; R in parallelo alla porta 1, con la porta 1 in "
              u"corto la porta 2 riflette |Γ| = 1.287, non meno di 1/1.050 = 0.952: la causa è "
              u"la porta 2 stessa, che una R in parallelo alla porta 1 non cambia; R in serie alla "
              u"porta 2, con la porta 2 aperta la porta 1 presenta Re z11 = -15.00 Ω, non "
              u"positiva: la causa è la porta 1 stessa, che una R in serie alla porta 2 non "
              u"cambia; R in parallelo alla porta 2, con la porta 2 in corto la porta 1 presenta "
              u"Re(1/y11) = -9.183 Ω, non positiva: la causa è la porta 1 stessa, che una R in "
              u"parallelo alla porta 2 non cambia.");
    const analysis::Stabilisations start =
        analysis::stabilise({{15, 2}, {3, 5}, {450, 660}, {115, -80}}, {50, 50});
    EXPECT_EQ(analysis::noSingleResistorText(start), u"");
    EXPECT_EQ(analysis::stabilisationText(start.kinds[0], start.margin),
              u"597.2 mΩ (E24: 620.0 mΩ)");
}

TEST(E24Series, NearestOnEachSide)
{
    EXPECT_EQ(analysis::e24AtOrAbove(47.0), 47.0);
    EXPECT_EQ(analysis::e24AtOrAbove(47.000000001), 51.0);
    EXPECT_EQ(analysis::e24AtOrAbove(0.5972), 0.62);
    EXPECT_EQ(analysis::e24AtOrAbove(9.2), 10.0);
    EXPECT_EQ(analysis::e24AtOrAbove(91000.5), 100000.0);
    EXPECT_EQ(analysis::e24AtOrBelow(13662.0), 13000.0);
    EXPECT_EQ(analysis::e24AtOrBelow(0.5), 0.47);
    EXPECT_EQ(analysis::e24AtOrBelow(9.99), 9.1);
    EXPECT_FALSE(analysis::e24AtOrAbove(1e30));
    EXPECT_FALSE(analysis::e24AtOrBelow(1e-30));
    EXPECT_FALSE(analysis::e24AtOrAbove(0.0));
    EXPECT_FALSE(analysis::e24AtOrBelow(inf));
}

} // namespace stabilisation_test
