// The "Stabilizza…" box's view against the definitions: the fields "Inserisci" fills hold the
// two-port with the chosen resistor (z with the resistor put in by matrices in long double,
// TwoPortOracle.h) and their origins name it; the copy's circles read back to the circles of S in
// long double; each shaded region holds exactly the terminations that make the other port's
// |Γ| exceed 1 (the description's arcs followed here from their flags); bad input changes nothing.
#include "StabiliseBoxView.h"
#include "BandStabiliseView.h"
#include "ChartRegionOracle.h"
#include "StabilitySvg.h"
#include "TwoPortOracle.h"

#include "E24Series.h"
#include "LeggiValore.h"
#include "StabilisationTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace stabilise_box_view_test {

using analysis::ChartPath;
using analysis::ChartPoint;
using analysis::Ink;
using chart_region_oracle::flattened;
using chart_region_oracle::inRegion;
using chart_region_oracle::polygonsOf;
using twoport_oracle::cx;
using twoport_oracle::Matrix;

constexpr long double pi = std::numbers::pi_v<long double>;

// Pozar, "Microwave Engineering", 4th ed., Example 12.2: a GaAs FET at 1.9 GHz on 50 Ω (μ =
// 0.863), its S in polar form turned into z here in long double.
cx polar(long double m, long double degrees)
{
    return std::polar(m, degrees * pi / 180.0L);
}

// z on 50 Ω of S, in long double.
ParametriZ zOfS(const Matrix &s)
{
    const Matrix z = twoport_oracle::product(
        Matrix{1.0L + s.a11, s.a12, s.a21, 1.0L + s.a22},
        twoport_oracle::inverse(Matrix{1.0L - s.a11, -s.a12, -s.a21, 1.0L - s.a22}));
    const auto ohms = [](cx x) {
        return Complesso{(double)(50.0L * x.real()), (double)(50.0L * x.imag())};
    };
    return {ohms(z.a11), ohms(z.a12), ohms(z.a21), ohms(z.a22)};
}

ParametriZ pozar()
{
    return zOfS({polar(0.894L, -60.6L), polar(0.020L, 62.4L), polar(3.122L, 123.6L),
                 polar(0.781L, -27.6L)});
}

analysis::StabiliseBoxInput pozarInput(std::size_t chosen, bool standard)
{
    analysis::StabiliseBoxInput input;
    input.z = pozar();
    input.frequency = u"1.9 GHz";
    input.origin = u"da S a 1.9 GHz, R = 50 Ω";
    input.chosen = chosen;
    input.standard = standard;
    return input;
}

std::string utf8(const std::u16string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool isE24(double ohms)
{
    for (int exponent = -3; exponent <= 9; ++exponent) {
        for (const int mantissa : analysis::e24Mantissas) {
            const long double value = mantissa * std::pow(10.0L, exponent - 1);
            if (std::fabs(value - ohms) <= 1e-12L * value)
                return true;
        }
    }
    return false;
}

TEST(StabiliseBoxView, InserisciFillsTheTwoPortWithTheChosenResistor)
{
    const ParametriZ device = pozar();
    for (std::size_t kind = 0; kind < 4; ++kind) {
        for (const bool standard : {false, true}) {
            SCOPED_TRACE(std::to_string(kind) + (standard ? " E24" : " exact"));
            const analysis::StabiliseBoxView view =
                analysis::stabiliseBoxView(pozarInput(kind, standard));
            ASSERT_EQ(view.message, u"");
            ASSERT_EQ(view.chosen, kind) << "every kind stabilises Pozar's FET";
            ASSERT_TRUE(view.inserted);
            const double ohms = view.inserted->ohms;
            EXPECT_EQ(view.standardUsed, standard);
            EXPECT_EQ(isE24(ohms), standard) << ohms;
            // The fields read back to z with the resistor, put in here by matrices.
            const Matrix expected =
                twoport_oracle::withResistor(twoport_oracle::ofZ(device), int(kind), ohms);
            const cx parts[] = {expected.a11, expected.a12, expected.a21, expected.a22};
            const cx own[] = {twoport_oracle::of(device.z11), twoport_oracle::of(device.z12),
                              twoport_oracle::of(device.z21), twoport_oracle::of(device.z22)};
            bool changed = false;
            for (std::size_t field = 0; field < 8; ++field) {
                const cx part = parts[field / 2];
                const long double want = field % 2 == 0 ? part.real() : part.imag();
                const double got = leggivalore(view.fieldTexts[field]);
                EXPECT_NEAR(got, (double)want, 1e-9 * std::abs(part)) << "field " << field;
                const long double was =
                    field % 2 == 0 ? own[field / 2].real() : own[field / 2].imag();
                changed = changed || std::fabs(got - was) > 1e-6 * std::abs(own[field / 2]);
            }
            EXPECT_TRUE(changed) << "the fields hold the device's own z";
            // ...whose μ reaches the margin.
            EXPECT_GE(twoport_oracle::figures(expected, {50, 50}).mu, 1.05L - 1e-12L);
            // Each origin names the resistor by a value that reads back to it, and the point.
            const std::u16string name(
                analysis::stabilisingKindName(analysis::stabilisingKinds[kind]));
            const std::u16string value = view.resistor.substr(0, view.resistor.find(u" Ω"));
            EXPECT_EQ(leggivalore(value), ohms);
            EXPECT_EQ(view.resistor, value + u" Ω" + name.substr(1));
            EXPECT_EQ(view.fieldOrigins[0],
                      u"parte reale di z11 con " + view.resistor + u", da S a 1.9 GHz, R = 50 Ω");
            EXPECT_EQ(view.fieldOrigins[7], u"parte immaginaria di z22 con " + view.resistor +
                                                u", da S a 1.9 GHz, R = 50 Ω");
        }
    }
}

TEST(StabiliseBoxView, OriginOfAnE24ValueAndOfTypedFields)
{
    const analysis::StabiliseBoxView point = analysis::stabiliseBoxView(pozarInput(0, true));
    EXPECT_EQ(point.fieldOrigins[2],
              u"parte reale di z12 con 9.1 Ω in serie alla porta 1, da S a 1.9 GHz, R = 50 Ω");
    analysis::StabiliseBoxInput typed = pozarInput(3, true);
    typed.frequency.clear();
    typed.origin.clear();
    const analysis::StabiliseBoxView view = analysis::stabiliseBoxView(typed);
    EXPECT_EQ(view.fieldOrigins[1], u"parte immaginaria di z11 con " + view.resistor +
                                        u", dai parametri z dei campi, R = 50 Ω");
    EXPECT_EQ(view.device.substr(0, 42), u"Parametri dei campi, R1 = 50.00 Ω, R2 = 50");
}

TEST(StabiliseBoxView, CellsOfEachKindAndTheDevice)
{
    const analysis::StabiliseBoxView view = analysis::stabiliseBoxView(pozarInput(0, true));
    EXPECT_EQ(view.device, u"A 1.9 GHz, R1 = 50.00 Ω, R2 = 50.00 Ω: K = 0.61, μ = 0.863, "
                           u"MSG = 21.9 dB");
    for (std::size_t i = 0; i < 4; ++i) {
        const analysis::Stabilisation &s = view.result.kinds[i];
        const analysis::StabiliseRow &row = view.rows[i];
        SCOPED_TRACE(utf8(row.kind));
        EXPECT_TRUE(row.stabilises);
        ASSERT_TRUE(s.standard);
        // The figures are the E24 value's, held to the oracle's at that value.
        const twoport_oracle::Figures f = twoport_oracle::figures(
            twoport_oracle::withResistor(twoport_oracle::ofZ(pozar()), int(i), s.standard->ohms),
            {50, 50});
        EXPECT_NEAR(leggivalore(row.mu), (double)f.mu, 0.0005);
        EXPECT_NEAR(leggivalore(row.k), (double)f.k, 0.005);
        EXPECT_NEAR(leggivalore(row.gain.substr(0, row.gain.size() - 3)), (double)f.magDb, 0.05);
        EXPECT_NEAR(leggivalore(row.cost.substr(0, row.cost.size() - 3)), (double)(21.9L - f.magDb),
                    0.1);
        EXPECT_EQ(row.standard.substr(row.standard.size() - 2), u" Ω");
    }
}

// Reads "centro M∠A°, raggio R" after heading in the copy.
struct Read {
    long double magnitude, degrees, radius;
};
// The number that starts at `at` in the text, a run of [-0-9.] followed by after: its text, with
// `at` moved past both; none when the run is empty or not followed by after.
std::optional<std::string> numberBefore(const std::string &text, std::size_t &at,
                                        const std::string &after)
{
    const std::size_t end = text.find_first_not_of("-0123456789.", at);
    const std::size_t stop = end == std::string::npos ? text.size() : end;
    if (stop == at || text.compare(stop, after.size(), after) != 0)
        return std::nullopt;
    std::string number = text.substr(at, stop - at);
    at = stop + after.size();
    return number;
}

// The first "heading: centro M∠A°, raggio R" in the text, each number a run of [-0-9.].
Read circleIn(const std::string &text, const std::string &heading)
{
    const std::string start = heading + ": centro ";
    for (std::size_t found = text.find(start); found != std::string::npos;
         found = text.find(start, found + 1)) {
        std::size_t at = found + start.size();
        const auto magnitude = numberBefore(text, at, "∠");
        const auto degrees = magnitude ? numberBefore(text, at, "°, raggio ") : std::nullopt;
        const auto radius = degrees ? numberBefore(text, at, "") : std::nullopt;
        if (radius)
            return {std::stold(*magnitude), std::stold(*degrees), std::stold(*radius)};
    }
    ADD_FAILURE() << heading << "\n" << text;
    return {};
}

// The circles of S, from the definitions: the load circle, centre (S22 − Δ S11*)* / (|S22|² −
// |Δ|²), radius |S12 S21| / ||S22|² − |Δ|²|; the source circle with the ports exchanged.
void expectCircle(const Read &read, const Matrix &s, bool load)
{
    const cx delta = s.a11 * s.a22 - s.a12 * s.a21;
    const cx near = load ? s.a22 : s.a11, far = load ? s.a11 : s.a22;
    const long double d = std::norm(near) - std::norm(delta);
    const cx centre = std::conj(near - delta * std::conj(far)) / d;
    EXPECT_NEAR(read.magnitude, std::abs(centre), 0.0005L);
    EXPECT_NEAR(read.degrees, std::arg(centre) * 180.0L / pi, 0.05L);
    EXPECT_NEAR(read.radius, std::abs(s.a12 * s.a21) / std::fabs(d), 0.0005L);
}

TEST(StabiliseBoxView, CopyWritesTheCirclesAsCentreAngleAndRadius)
{
    const analysis::StabiliseBoxView view = analysis::stabiliseBoxView(pozarInput(1, false));
    const std::string text = utf8(view.text);
    const Matrix s = twoport_oracle::sOf(twoport_oracle::ofZ(pozar()), {50, 50});
    expectCircle(circleIn(text, "Cerchio d'ingresso (ΓS)"), s, false);
    expectCircle(circleIn(text, "Cerchio d'uscita (ΓL)"), s, true);
    const Matrix with = twoport_oracle::sOf(
        twoport_oracle::withResistor(twoport_oracle::ofZ(pozar()), 1, view.inserted->ohms),
        {50, 50});
    expectCircle(circleIn(text, "Cerchio d'ingresso (ΓS) con la resistenza"), with, false);
    expectCircle(circleIn(text, "Cerchio d'uscita (ΓL) con la resistenza"), with, true);
    for (const analysis::StabilisingKind kind : analysis::stabilisingKinds)
        EXPECT_NE(text.find(utf8(std::u16string(analysis::stabilisingKindName(kind)) + u": ")),
                  std::string::npos);
    EXPECT_NE(text.find("Scelta: "), std::string::npos);
    EXPECT_EQ(text.find("E24)"), std::string::npos) << "the exact value was chosen";
}

// Each shaded region holds the terminations in the unit disc that make the other port reflect
// more than it receives, and only those: Γ_L with |Γ_in| > 1 (Load ink), Γ_S with |Γ_out| > 1
// (Source ink). Points within 1 % of |Γ| = 1 are left out, where the polygon and the arc part.
void expectShadingIsUnstable(const ParametriZ &z)
{
    analysis::StabiliseBoxInput input;
    input.z = z;
    const analysis::StabiliseBoxView view = analysis::stabiliseBoxView(input);
    ASSERT_EQ(view.message, u"");
    const Matrix s = twoport_oracle::sOf(twoport_oracle::ofZ(z), {50, 50});
    for (const bool load : {false, true}) {
        SCOPED_TRACE(load ? "load plane" : "source plane");
        std::vector<std::vector<cx>> polygons;
        for (const analysis::ChartRegion &region : view.chart.regions) {
            if (region.ink == (load ? Ink::Load : Ink::Source))
                polygons = polygonsOf(region.paths);
        }
        int unstable = 0;
        for (int i = -40; i <= 40; ++i) {
            for (int j = -40; j <= 40; ++j) {
                const cx gamma(i / 40.5L, j / 40.5L);
                if (std::abs(gamma) >= 0.999L)
                    continue;
                const cx near = load ? s.a22 : s.a11, far = load ? s.a11 : s.a22;
                const long double other =
                    std::abs(far + s.a12 * s.a21 * gamma / (1.0L - near * gamma));
                if (std::fabs(other - 1.0L) < 0.01L)
                    continue;
                unstable += other > 1.0L;
                EXPECT_EQ(inRegion(polygons, gamma), other > 1.0L)
                    << "Γ = " << (double)gamma.real() << " " << (double)gamma.imag()
                    << ", |Γ| through = " << (double)other;
            }
        }
        EXPECT_GT(unstable, 0) << "a K < 1 device has unstable terminations on both sides";
    }
}

TEST(StabilityChart, ShadingHoldsTheUnstableTerminations)
{
    expectShadingIsUnstable(pozar());
    // Port 1 reflecting more than it receives into 50 Ω: the load plane's centre is unstable,
    // its stable side inside the circle.
    expectShadingIsUnstable(zOfS(
        {polar(1.1L, -60.6L), polar(0.020L, 62.4L), polar(3.122L, 123.6L), polar(0.781L, -27.6L)}));
}

// discPart against the plain geometry, in each way a circle can lie with the disc.
TEST(StabilityChart, DiscPartInEachLying)
{
    struct Case {
        const char *reason;
        ChartPoint centre;
        double radius;
    };
    const Case cases[] = {
        {"within the disc", {0.2, -0.1}, 0.5},
        {"holding the disc", {0.3, 0.2}, 2.0},
        {"apart from it", {2.0, 1.0}, 0.5},
        {"crossing, centre outside", {1.1, 0.4}, 0.6},
        {"crossing, centre inside", {-0.3, 0.5}, 0.9},
        {"crossing, larger than the disc", {0.0, -1.6}, 1.2},
        {"crossing, so large it is drawn straight", {3000.5, 0.0}, 3000.0},
    };
    for (const Case &c : cases) {
        for (const bool inside : {false, true}) {
            SCOPED_TRACE(std::string(c.reason) + (inside ? ", inside" : ", outside"));
            const auto polygons = polygonsOf(analysis::discPart(c.centre, c.radius, 1.0, inside));
            const cx centre(c.centre.x, c.centre.y);
            for (int i = -20; i <= 20; ++i) {
                for (int j = -20; j <= 20; ++j) {
                    const cx p(i / 20.5L, j / 20.5L);
                    const long double off = std::abs(p - centre) - c.radius;
                    if (std::abs(p) > 0.99L || std::fabs(off) < 0.01L)
                        continue;
                    EXPECT_EQ(inRegion(polygons, p), (off < 0) == inside)
                        << (double)p.real() << " " << (double)p.imag();
                }
            }
        }
    }
}

TEST(StabilityChart, CurvesAndTheirSvg)
{
    const analysis::StabiliseBoxView view = analysis::stabiliseBoxView(pozarInput(0, true));
    int solid = 0, dashed = 0;
    for (const analysis::ChartCurve &curve : view.chart.curves)
        (curve.dashed ? dashed : solid) += 1;
    EXPECT_EQ(solid, 2) << "both of the device's circles cross the chart";
    EXPECT_GE(dashed, 1) << "μ = 1.05 puts a stabilised circle just outside the unit circle";
    for (const analysis::ChartCurve &curve : view.chart.curves) {
        for (const ChartPath &path : curve.paths) {
            for (const cx &p : flattened(path))
                EXPECT_LE(std::abs(p), analysis::chartStyle.extent + 1e-9);
        }
    }
    const std::string svg = analysis::stabilitySvg(view.chart, 300);
    const std::size_t ground = svg.find("<circle cx=\"0\" cy=\"0\" r=\"1\" fill=\"#ffffff\"");
    const std::size_t shade = svg.find("fill-opacity=\"0.25\" fill-rule=\"evenodd\"");
    const std::size_t frame = svg.find("<circle", ground + 1);
    const std::size_t dash = svg.find("stroke-dasharray=\"0.04 0.04\"");
    ASSERT_NE(ground, std::string::npos);
    EXPECT_LT(ground, shade);
    EXPECT_LT(shade, frame) << "the shading under the grid";
    EXPECT_LT(svg.rfind("</text>"), dash) << "the circles over the grid";
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(StabiliseBoxView, BadInputChangesNothing)
{
    struct Case {
        const char *reason;
        const char16_t *margin;
        std::array<double, 2> reference;
        std::u16string message;
    };
    const std::u16string notAboveOne =
        analysis::stabilisationErrorText(analysis::StabilisationError::Margin);
    const Case cases[] = {
        {"empty margin", u"", {50, 50}, u"Hai dimenticato di scrivere il margine di stabilità."},
        {"a comma", u"1,05", {50, 50}, u""},
        {"one is the limit, not a margin", u"1", {50, 50}, notAboveOne},
        {"below one", u"0.95", {50, 50}, notAboveOne},
        {"beyond the doubles", u"1e999", {50, 50}, u""},
        {"a reference of zero",
         u"1.05",
         {0, 50},
         analysis::stabilisationErrorText(analysis::StabilisationError::Reference)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reason);
        analysis::StabiliseBoxInput input = pozarInput(0, true);
        input.margin = c.margin;
        input.reference = c.reference;
        const analysis::StabiliseBoxView view = analysis::stabiliseBoxView(input);
        EXPECT_NE(view.message, u"");
        if (!c.message.empty()) {
            EXPECT_EQ(view.message, c.message);
        }
        EXPECT_FALSE(view.inserted);
        EXPECT_EQ(view.text, u"");
        EXPECT_EQ(view.fieldTexts[0], u"");
        EXPECT_TRUE(view.chart.chart.circles.empty());
    }
}

TEST(StabiliseBoxView, NoSingleResistorSaysWhichKindsFailAndWhy)
{
    analysis::StabiliseBoxInput input;
    input.z = {{-15, 2}, {3, 5}, {450, 660}, {-115, -80}};
    const analysis::StabiliseBoxView view = analysis::stabiliseBoxView(input);
    EXPECT_EQ(view.message, u"");
    EXPECT_FALSE(view.chosen);
    EXPECT_FALSE(view.inserted);
    EXPECT_EQ(view.failure, analysis::noSingleResistorText(view.result));
    EXPECT_NE(view.text.find(view.failure), std::u16string::npos);
    for (const analysis::StabiliseRow &row : view.rows) {
        EXPECT_FALSE(row.stabilises);
        EXPECT_EQ(row.exact.substr(0, 9), u"nessuna: ");
    }
}

} // namespace stabilise_box_view_test

namespace band_stabilise_view_test {

using stabilise_box_view_test::utf8;

using stabilise_box_view_test::cx;
using stabilise_box_view_test::Matrix;

// Pozar's FET at 1.9 GHz (μ = 0.863), the same with port 1 better matched at 2.1 GHz (μ < 1
// still), and an unconditionally stable point at 2.0 GHz.
std::vector<touchstone::Point> points()
{
    return touchstone::read(u"# GHz S MA R 50\n"
                            u"1.9 0.894 -60.6 3.122 123.6 0.020 62.4 0.781 -27.6\n"
                            u"2.0 0.3 -60 1.0 100 0.02 70 0.3 -40\n"
                            u"2.1 0.7 -65 3.0 120 0.025 60 0.75 -30\n")
        .points;
}

TEST(BandStabiliseView, EachKindsValueBringsEveryPointToTheMargin)
{
    const std::vector<touchstone::Point> band = points();
    ASSERT_EQ(band.size(), 3u);
    for (const bool standard : {false, true}) {
        analysis::BandStabiliseInput input;
        input.first = 0;
        input.last = 2;
        input.standard = standard;
        const analysis::BandStabiliseView view = analysis::bandStabiliseView(band, input);
        ASSERT_EQ(view.message, u"");
        EXPECT_EQ(view.range, u"Da 1.9 GHz a 2.1 GHz, 3 frequenze, margine μ = 1.050");
        for (std::size_t k = 0; k < 4; ++k) {
            input.chosen = k;
            const analysis::BandStabiliseView chosen = analysis::bandStabiliseView(band, input);
            SCOPED_TRACE(std::to_string(k) + (standard ? " E24" : " exact"));
            ASSERT_TRUE(chosen.rows[k].applicable);
            ASSERT_EQ(chosen.chosen, k);
            EXPECT_EQ(chosen.standardUsed, standard);
            // The value in use, put in by matrices here, brings μ to the margin at every point,
            // as the verdict says.
            for (const touchstone::Point &point : band) {
                const Matrix z =
                    twoport_oracle::withResistor(twoport_oracle::ofZ(point.z), int(k), chosen.ohms);
                EXPECT_GE(twoport_oracle::figures(z, point.reference).mu, 1.05L - 1e-12L)
                    << utf8(point.frequency);
            }
            EXPECT_EQ(chosen.rows[k].verdict, u"stabilizza tutte le 3 frequenze");
            // The band computed again holds z with that resistor at every point.
            const std::vector<touchstone::Point> with =
                analysis::stabilisedPoints(band, analysis::stabilisingKinds[k], chosen.ohms);
            for (std::size_t i = 0; i < band.size(); ++i) {
                const Matrix z = twoport_oracle::withResistor(twoport_oracle::ofZ(band[i].z),
                                                              int(k), chosen.ohms);
                EXPECT_LT(std::abs(twoport_oracle::of(with[i].z.z11) - z.a11),
                          1e-9L * std::abs(z.a11));
                EXPECT_LT(std::abs(twoport_oracle::of(with[i].z.z22) - z.a22),
                          1e-9L * std::abs(z.a22));
                EXPECT_EQ(with[i].origin, band[i].origin);
            }
        }
    }
}

TEST(BandStabiliseView, TheSelectedRowsAndBadInput)
{
    const std::vector<touchstone::Point> band = points();
    analysis::BandStabiliseInput stable;
    stable.first = stable.last = 1;
    const analysis::BandStabiliseView view = analysis::bandStabiliseView(band, stable);
    EXPECT_EQ(view.range, u"Da 2.0 GHz a 2.0 GHz, 1 frequenza, margine μ = 1.050");
    EXPECT_FALSE(view.chosen) << "the stable point needs no resistor";
    for (const analysis::BandStabiliseRow &row : view.rows)
        EXPECT_EQ(row.exact, u"nessuna resistenza necessaria: μ raggiunge già il margine");
    analysis::BandStabiliseInput badMargin;
    badMargin.last = 2;
    badMargin.margin = u"0.5";
    const analysis::BandStabiliseView bad = analysis::bandStabiliseView(band, badMargin);
    EXPECT_EQ(bad.message, analysis::stabilisationErrorText(analysis::StabilisationError::Margin));
    EXPECT_EQ(bad.text, u"");
    EXPECT_FALSE(bad.chosen);
    analysis::BandStabiliseInput outside;
    outside.first = 7;
    outside.last = 9;
    EXPECT_NE(analysis::bandStabiliseView(band, outside).message, u"");
}

} // namespace band_stabilise_view_test
