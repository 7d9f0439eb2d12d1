// The band's Smith chart against the numbers it draws: each locus point is the reflection
// coefficient of the conjugate of the pair shown, broken where no pair was verified.
#include "SmithChart.h"
#include "Band.h"
#include "SmithSvg.h"
#include "TouchstoneFiles.h"

#include <gtest/gtest.h>

#include <charconv>

#include <cmath>
#include <memory>

namespace {

using analysis::ChartPoint;
using analysis::Ink;

// The impedance whose reflection coefficient on r is g: Z = r (1 + Γ)/(1 − Γ), worked out
// apart from the chart's own formula.
Complesso impedance(ChartPoint g, double r)
{
    const double nr = 1.0 + g.x, ni = g.y, dr = 1.0 - g.x, di = -g.y;
    const double d = dr * dr + di * di;
    return {r * (nr * dr + ni * di) / d, r * (ni * dr - nr * di) / d};
}

void expectImpedance(ChartPoint g, double r, Complesso expected, const char *what)
{
    const Complesso z = impedance(g, r);
    const double scale = std::hypot(expected.Reale, expected.Immaginaria);
    EXPECT_NEAR(z.Reale, expected.Reale, 1e-9 * scale) << what;
    EXPECT_NEAR(z.Immaginaria, expected.Immaginaria, 1e-9 * scale) << what;
}

std::vector<const analysis::ChartPolyline *> loci(const analysis::SmithChart &chart, Ink ink)
{
    std::vector<const analysis::ChartPolyline *> found;
    for (const analysis::ChartPolyline &line : chart.polylines) {
        if (line.locus && line.ink == ink)
            found.push_back(&line);
    }
    return found;
}

// The locus points in order, each run ended by a break (an empty point list between runs is
// never drawn, so it is not there).
struct Walk {
    std::vector<std::vector<std::size_t>> runs; // the rows of each run
};

Walk runsOf(const std::vector<analysis::BandRow> &rows)
{
    Walk walk;
    bool broken = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].verified) {
            broken = true;
            continue;
        }
        if (broken)
            walk.runs.emplace_back();
        broken = false;
        walk.runs.back().push_back(i);
    }
    return walk;
}

void expectLoci(const analysis::Band &band, const std::vector<analysis::BandRow> &rows)
{
    const analysis::SmithChart chart = analysis::smithChart(band.points(), rows, std::nullopt);
    const Walk walk = runsOf(rows);
    for (int port = 0; port < 2; ++port) {
        const auto lines = loci(chart, port == 0 ? Ink::Source : Ink::Load);
        ASSERT_EQ(lines.size(), walk.runs.size()) << "port " << port + 1;
        for (std::size_t run = 0; run < lines.size(); ++run) {
            ASSERT_EQ(lines[run]->points.size(), walk.runs[run].size());
            for (std::size_t k = 0; k < walk.runs[run].size(); ++k) {
                const std::size_t i = walk.runs[run][k];
                const analysis::BandRow &row = rows[i];
                const Complesso zi = port == 0 ? row.zi1 : row.zi2;
                // Ze = ZI1*, ZL = ZI2*: the conjugate, on the port's own reference.
                expectImpedance(lines[run]->points[k], band.points()[i].reference[port],
                                {zi.Reale, -zi.Immaginaria}, port == 0 ? "Ze" : "ZL");
            }
        }
    }
}

std::unique_ptr<analysis::Band> computed(const char *file)
{
    auto band = std::make_unique<analysis::Band>(touchstonefiles::points(file));
    band->computeAll();
    return band;
}

TEST(SmithChart, LociAreTheConjugatesOfThePairs)
{
    const auto owner = computed("hfss_twoport.s2p");
    const analysis::Band &band = *owner;
    expectLoci(band, band.rows());
}

TEST(SmithChart, EachPortOnItsOwnReference)
{
    const auto owner = computed("ex_17.ts"); // ports at 50 and 25 ohms
    const analysis::Band &band = *owner;
    expectLoci(band, band.rows());
}

// Rows taken away from the file's pairs, as if the solver had found none there.
struct Gaps {
    std::vector<std::size_t> unverified;
    std::size_t runs;
    const char *why;
};
const Gaps gapCases[] = {
    {{}, 1, "no gap: one line"},
    {{50}, 2, "one row in the middle: two lines"},
    {{0, 100}, 1, "the band's edges: one shorter line"},
    {{10, 11, 12, 60}, 3, "a run of three and a row: three lines"},
};

class ChartGaps : public testing::TestWithParam<Gaps> {};

TEST_P(ChartGaps, BrokenWhereNoPair)
{
    const auto owner = computed("hfss_twoport.s2p");
    const analysis::Band &band = *owner;
    std::vector<analysis::BandRow> rows = band.rows();
    for (const analysis::BandRow &row : rows)
        ASSERT_TRUE(row.verified) << "the file's every point has a pair";
    for (const std::size_t i : GetParam().unverified)
        rows[i] = analysis::BandRow{};
    ASSERT_EQ(runsOf(rows).runs.size(), GetParam().runs) << GetParam().why;
    expectLoci(band, rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartGaps, testing::ValuesIn(gapCases));

TEST(SmithChart, EdgesAndChosenRowMarkedAndLabelled)
{
    const auto owner = computed("hfss_twoport.s2p");
    const analysis::Band &band = *owner;
    const analysis::SmithChart chart = analysis::smithChart(band.points(), band.rows(), 40);
    const auto frequencyLabelled = [&](std::size_t i) {
        std::size_t found = 0;
        for (const analysis::ChartLabel &label : chart.labels)
            found += label.text == band.points()[i].frequency ? 1 : 0;
        return found;
    };
    EXPECT_EQ(frequencyLabelled(0), 2u) << "first point, on both loci";
    EXPECT_EQ(frequencyLabelled(100), 2u) << "last point, on both loci";
    EXPECT_EQ(frequencyLabelled(40), 2u) << "the chosen row, on both loci";
    EXPECT_EQ(frequencyLabelled(41), 0u);
    std::size_t chosen = 0;
    for (const analysis::ChartMarker &marker : chart.markers) {
        if (!marker.chosen)
            continue;
        ++chosen;
        const bool source = marker.at == loci(chart, Ink::Source)[0]->points[40];
        const bool load = marker.at == loci(chart, Ink::Load)[0]->points[40];
        EXPECT_TRUE(source || load);
    }
    EXPECT_EQ(chosen, 2u);
}

TEST(SmithChart, GridIsTheUnitCircleAndTheUnitLines)
{
    const analysis::SmithChart chart = analysis::smithChart({}, {}, std::nullopt);
    ASSERT_EQ(chart.circles.size(), 2u);
    EXPECT_EQ(chart.circles[0].radius, 1.0);
    // r = 1 passes through Γ = 0 (Z = R) and Γ = 1.
    EXPECT_EQ(chart.circles[1].centre.x - chart.circles[1].radius, 0.0);
    EXPECT_EQ(chart.circles[1].centre.x + chart.circles[1].radius, 1.0);
    ASSERT_EQ(chart.arcs.size(), 2u);
    // x = +1 ends at Γ = j (Z = j R), x = −1 at −j.
    EXPECT_EQ(chart.arcs[0].to, (ChartPoint{0.0, 1.0}));
    EXPECT_EQ(chart.arcs[1].to, (ChartPoint{0.0, -1.0}));
    for (const analysis::ChartArc &arc : chart.arcs) {
        const double dx = arc.to.x - arc.centre.x, dy = arc.to.y - arc.centre.y;
        EXPECT_EQ(dx * dx + dy * dy, arc.radius * arc.radius);
    }
}

TEST(SmithSvg, NumbersAndLabelsAsWritten)
{
    analysis::SmithChart chart;
    chart.polylines.push_back({{{0.1, 0.25}, {-0.5, 1e-7}}, Ink::Source, true});
    chart.labels.push_back({{0.0, 0.0}, u"<b>1 GHz</b> & Ω", Ink::Frame});
    const std::string svg = analysis::smithSvg(chart, 400);
    EXPECT_NE(svg.find("points=\"0.1,-0.25 -0.5,-1e-07\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("&lt;b&gt;1 GHz&lt;/b&gt; &amp; \xCE\xA9</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("viewBox=\"-1.2 -1.2 2.4 2.4\" width=\"400\""), std::string::npos) << svg;
}

// A label with characters an XML document may not hold still gives a document that parses: each
// becomes U+FFFD, tabs and line ends stay.
TEST(SmithSvg, CharactersXmlRefusesReplaced)
{
    analysis::SmithChart chart;
    chart.labels.push_back(
        {{0.0, 0.0},
         std::u16string(u"a\u0001b\tc") + char16_t(0xFFFF) + char16_t(0xD800) + u"d\u001b",
         Ink::Frame});
    const std::string svg = analysis::smithSvg(chart, 400);
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_NE(svg.find(">a" + replacement + "b\tc" + replacement + replacement + "d" + replacement +
                       "</text>"),
              std::string::npos)
        << svg;
    for (const char c : svg)
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') << int(c);
}

// The grid's elements as the page's SVG writes them, to the byte: each number the shortest text of
// its double, y turned downwards, every attribute quoted, the arcs as one path element each.
TEST(SmithSvg, WritesTheGridElementsToTheByte)
{
    const std::string svg = analysis::smithSvg(analysis::smithChart({}, {}, std::nullopt), 400);
    for (const char *element : {
             "<path d=\"M1 -0 A1 1 0 0 1 0 -1\" fill=\"none\" stroke=\"#808080\" "
             "stroke-width=\"0.004\"/>\n",
             "<path d=\"M1 -0 A1 1 0 0 0 0 1\" fill=\"none\" stroke=\"#808080\" "
             "stroke-width=\"0.004\"/>\n",
             "<polyline points=\"-1,-0 1,-0\" fill=\"none\" stroke-linejoin=\"round\" "
             "stroke=\"#808080\" stroke-width=\"0.004\"/>\n",
         })
        EXPECT_NE(svg.find(element), std::string::npos) << element << " in\n" << svg;
}

// Each arc of the SVG goes around the centre the chart gives it, not around the other circle
// through its two ends (for the x = ±1 arcs, the unit circle itself): SVG picks that centre by
// the sweep flag, positive angles turning clockwise on a screen whose y points down.
TEST(SmithSvg, ArcsTurnAroundTheirOwnCentres)
{
    const analysis::SmithChart chart = analysis::smithChart({}, {}, std::nullopt);
    const std::string svg = analysis::smithSvg(chart, 400);
    std::size_t at = 0;
    for (const analysis::ChartArc &arc : chart.arcs) {
        at = svg.find("<path d=\"M", at);
        ASSERT_NE(at, std::string::npos) << svg;
        at += 10;
        double v[9];
        const char *p = svg.data() + at;
        for (double &x : v) {
            while (*p == ' ' || *p == 'A')
                ++p;
            const auto r = std::from_chars(p, svg.data() + svg.size(), x);
            ASSERT_EQ(r.ec, std::errc()) << svg.substr(at, 60);
            p = r.ptr;
        }
        // M x0 y0 A rx ry rotation large sweep x1 y1, in the SVG's y-down coordinates.
        const double x0 = v[0], y0 = v[1], r = v[2], x1 = v[7], y1 = v[8];
        const bool sweep = v[6] == 1.0;
        const double cx = arc.centre.x, cy = -arc.centre.y;
        EXPECT_DOUBLE_EQ((x0 - cx) * (x0 - cx) + (y0 - cy) * (y0 - cy), r * r);
        const double cross = (x0 - cx) * (y1 - cy) - (y0 - cy) * (x1 - cx);
        EXPECT_EQ(cross > 0.0, sweep) << "the arc to (" << x1 << ", " << y1 << ") turns around ("
                                      << cx << ", " << cy << ") the other way";
    }
}

} // namespace

// A point's reflection does not depend on the scale of Z and R: far above 1e154 Ω, where
// |Z + R|² is beyond the doubles, and far below, it is the one at R = 1 (the same bits at powers
// of two, the same to rounding at powers of ten), never a NaN.
TEST(SmithChart, ReflectionAtAnyScale)
{
    struct Row {
        const char *why;
        double scale;
    };
    const Row rows[] = {
        {"2^1000: |Z + R|² beyond the doubles", std::ldexp(1.0, 1000)},
        {"2^-1000: |Z + R|² below the normal doubles", std::ldexp(1.0, -1000)},
        {"1e300: a Touchstone R of 1e300", 1e300},
        {"1e-300", 1e-300},
        {"1e155: just past where the squares overflowed", 1e155},
    };
    const Complesso z{0.5, -0.75};
    const analysis::ChartPoint unit = analysis::reflection(z, 1.0);
    for (const Row &row : rows) {
        const analysis::ChartPoint p =
            analysis::reflection({z.Reale * row.scale, z.Immaginaria * row.scale}, row.scale);
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << row.why;
        EXPECT_NEAR(p.x, unit.x, 1e-15) << row.why;
        EXPECT_NEAR(p.y, unit.y, 1e-15) << row.why;
        int exponent = 0;
        if (std::frexp(row.scale, &exponent) == 0.5) {
            EXPECT_EQ(p.x, unit.x) << row.why;
            EXPECT_EQ(p.y, unit.y) << row.why;
        }
    }
}
