// The stability circles on the band's chart and on the networks' box's charts: where the device
// is not unconditionally stable, each drawn circle is the one of |Γin| = 1 or |Γout| = 1 of its
// plane, and its shading holds exactly the terminations that make the other port unstable, all
// computed here from S in long double; where it is, the charts hold no circle at all.
#include "Band.h"
#include "ChartLabels.h"
#include "ChartRegionOracle.h"
#include "MatchingBoxView.h"
#include "MatchingChart.h"
#include "MatchingReport.h"
#include "SmithChart.h"
#include "SmithSvg.h"
#include "StabilityCircleChart.h"
#include "TouchstoneFiles.h"
#include "TwoPortOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using analysis::Ink;
using chart_region_oracle::flattened;
using chart_region_oracle::inRegion;
using chart_region_oracle::polygonsOf;
using twoport_oracle::cx;
using twoport_oracle::Matrix;

// Pozar's Example 12.2 (μ = 0.863), TwoPortOracle.h.
using twoport_oracle::pozarExample122;

// The reflection seen at the far port of s when the near one (the load port for the load plane)
// is terminated in gamma: |Γin| for a load, |Γout| for a source.
long double through(const Matrix &s, bool loadPlane, cx gamma)
{
    const cx near = loadPlane ? s.a22 : s.a11, far = loadPlane ? s.a11 : s.a22;
    return std::abs(far + s.a12 * s.a21 * gamma / (1.0L - near * gamma));
}

// The chart's curves and regions in ink are the stability circle of that plane of s: every
// point of the curve gives |Γ| = 1 through the device, and a termination in the unit disc is
// shaded exactly when it gives |Γ| > 1 (those within 1 % of 1 left out, where the flattened arcs
// and the circle part).
void expectCircleOf(const analysis::SmithChart &chart, const Matrix &s, Ink ink, bool loadPlane)
{
    SCOPED_TRACE(loadPlane ? "load plane" : "source plane");
    int curves = 0;
    for (const analysis::ChartCurve &curve : chart.curves) {
        if (curve.ink != ink)
            continue;
        ++curves;
        EXPECT_FALSE(curve.dashed);
        for (const analysis::ChartPath &path : curve.paths)
            for (const cx &p : flattened(path))
                EXPECT_NEAR((double)through(s, loadPlane, p), 1.0, 1e-6)
                    << "curve point " << (double)p.real() << " " << (double)p.imag();
    }
    EXPECT_EQ(curves, 1);
    std::vector<std::vector<cx>> polygons;
    int regions = 0;
    for (const analysis::ChartRegion &region : chart.regions) {
        if (region.ink == ink) {
            polygons = polygonsOf(region.paths);
            ++regions;
        }
    }
    ASSERT_EQ(regions, 1);
    int unstable = 0;
    for (int i = -30; i <= 30; ++i) {
        for (int j = -30; j <= 30; ++j) {
            const cx gamma(i / 30.5L, j / 30.5L);
            const long double other = through(s, loadPlane, gamma);
            if (std::abs(gamma) >= 0.999L || std::fabs(other - 1.0L) < 0.01L)
                continue;
            unstable += other > 1.0L;
            EXPECT_EQ(inRegion(polygons, gamma), other > 1.0L)
                << "Γ = " << (double)gamma.real() << " " << (double)gamma.imag();
        }
    }
    EXPECT_GT(unstable, 0) << "a K < 1 device has unstable terminations in both planes";
}

// Labels clear of markers and of one another, with the circles drawn.
void expectLabelsClear(const analysis::SmithChart &chart)
{
    const auto meets = [](const analysis::ChartBox &a, const analysis::ChartBox &b) {
        return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    };
    for (std::size_t i = 0; i < chart.labels.size(); ++i) {
        const analysis::ChartBox box = analysis::labelBox(chart.labels[i]);
        for (std::size_t j = i + 1; j < chart.labels.size(); ++j)
            EXPECT_FALSE(meets(box, analysis::labelBox(chart.labels[j])));
        for (const analysis::ChartMarker &marker : chart.markers) {
            const double r = marker.chosen ? analysis::chartStyle.chosenRadius
                                           : analysis::chartStyle.markerRadius;
            const double x = std::clamp(marker.at.x, box.left, box.right);
            const double y = std::clamp(marker.at.y, box.bottom, box.top);
            const double dx = x - marker.at.x, dy = y - marker.at.y;
            EXPECT_GE(dx * dx + dy * dy, r * r) << "a label covers a marker";
        }
    }
}

// A band of the file's points with Pozar's device put in at row k, on 50 Ω.
std::unique_ptr<analysis::Band> bandWithPozarAt(std::size_t k)
{
    std::vector<touchstone::Point> points = touchstonefiles::points("hfss_twoport.s2p");
    points[k].z = pozarExample122();
    points[k].reference = {50.0, 50.0};
    points[k].frequency = u"1.9 GHz";
    auto band = std::make_unique<analysis::Band>(std::move(points));
    band->computeAll();
    return band;
}

TEST(StabilityOnCharts, BandChartHoldsTheSelectedRowsCircles)
{
    const auto band = bandWithPozarAt(40);
    ASSERT_FALSE(band->rows()[40].figures.mu > 1.0);
    ASSERT_FALSE(band->rows()[40].verified) << "K < 1: no pair, the row is selected all the same";
    const analysis::SmithChart chart = analysis::smithChart(band->points(), band->rows(), 40);
    const Matrix s = twoport_oracle::sOf(twoport_oracle::ofZ(pozarExample122()), {50, 50});
    expectCircleOf(chart, s, Ink::Source, false);
    expectCircleOf(chart, s, Ink::Load, true);
    const auto legend = std::count_if(chart.labels.begin(), chart.labels.end(), [](auto &l) {
        return l.text == u"cerchi di stabilità a 1.9 GHz";
    });
    EXPECT_EQ(legend, 1) << "the circles' frequency named";
    expectLabelsClear(chart);
    for (const analysis::ChartLabel &label : chart.labels) {
        const analysis::ChartBox box = analysis::labelBox(label);
        for (const analysis::ChartCurve &curve : chart.curves)
            for (const analysis::ChartPath &path : curve.paths)
                for (const cx &p : flattened(path))
                    EXPECT_FALSE(p.real() > box.left && p.real() < box.right &&
                                 p.imag() > box.bottom && p.imag() < box.top)
                        << "a frequency's label on a circle, where the chart has room beside it";
    }
    const std::string svg = analysis::smithSvg(chart, 360);
    EXPECT_LT(svg.find("fill-opacity"), svg.find("<circle", svg.find("<circle") + 1))
        << "the shading right after the chart's ground, under the grid";
    EXPECT_LT(svg.rfind("stroke-width=\"0.012\"/>"), svg.find("<text"))
        << "the circles under the labels";
}

// A circle is a line for the labels' placement: a label whose first place beside its marker
// lies across a circle goes to another that keeps off it, as off a locus.
TEST(StabilityOnCharts, LabelsKeepOffTheCircles)
{
    analysis::SmithChart chart;
    chart.curves.push_back({analysis::circleWithin({0.3, 0.0}, 0.3, 1.2), Ink::Load, false});
    const analysis::ChartPoint marker{0.3,
                                      0.25}; // just inside the circle's top: above right crosses it
    chart.markers.push_back({{marker.x, marker.y}, Ink::Source, false});
    const std::vector<analysis::LabelRequest> requests = {
        {{marker.x, marker.y}, analysis::chartStyle.markerRadius, u"1900 MHz", Ink::Source}};
    ASSERT_TRUE(analysis::placeLabels(chart, requests).empty());
    ASSERT_EQ(chart.labels.size(), 1u);
    const analysis::ChartBox box = analysis::labelBox(chart.labels[0]);
    for (const cx &p : flattened(chart.curves[0].paths[0]))
        EXPECT_FALSE(p.real() > box.left && p.real() < box.right && p.imag() > box.bottom &&
                     p.imag() < box.top)
            << "the label across the circle at " << (double)p.real() << " " << (double)p.imag();
}

// Each row of a file whose every point is unconditionally stable, selected: no circle, nothing
// shaded.
TEST(StabilityOnCharts, StableRowsChangeNothing)
{
    const auto band = bandWithPozarAt(40);
    for (const std::size_t row : {0u, 39u, 41u, 100u}) {
        SCOPED_TRACE(row);
        ASSERT_GT(band->rows()[row].figures.mu, 1.0);
        const analysis::SmithChart chart = analysis::smithChart(band->points(), band->rows(), row);
        EXPECT_TRUE(chart.regions.empty());
        EXPECT_TRUE(chart.curves.empty());
        const std::string svg = analysis::smithSvg(chart, 360);
        EXPECT_EQ(svg.find("fill-opacity"), std::string::npos);
    }
    const analysis::SmithChart none =
        analysis::smithChart(band->points(), band->rows(), std::nullopt);
    EXPECT_TRUE(none.regions.empty() && none.curves.empty()) << "no row selected, no circle";
}

// The networks' box: the input side's chart in the Γs plane holds the source circle, the output
// side's in the ΓL plane the load circle, on the box's R; none for a stable device.
TEST(StabilityOnCharts, NetworksChartsHoldEachSidesCircle)
{
    struct Case {
        const char *reason;
        double r;
    };
    const Case cases[] = {{"on the device's own 50 Ω", 50.0}, {"on another R", 75.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reason);
        const analysis::MatchingReport report =
            analysis::matchingReport(pozarExample122(), {20.0, 15.0}, {60.0, -30.0}, c.r, 1.9e9);
        ASSERT_TRUE(report.error.empty());
        ASSERT_FALSE(report.figures.mu > 1.0);
        const Matrix s = twoport_oracle::sOf(twoport_oracle::ofZ(pozarExample122()), {c.r, c.r});
        for (std::size_t i = 0; i < 2; ++i) {
            const analysis::MatchingSide &side = report.sides[i];
            const Ink ink = i == 0 ? Ink::Source : Ink::Load;
            const analysis::SmithChart chart = analysis::matchingChart(
                side.target, c.r, nullptr, side.name, ink, side.stabilityCircle);
            expectCircleOf(chart, s, ink, i == 1);
        }
    }
    const analysis::MatchingBoxView view = analysis::matchingBoxView(
        pozarExample122(), {20.0, 15.0}, {60.0, -30.0}, u"1.9", 3, u"50", false);
    ASSERT_TRUE(view.input.ok);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NE(view.plain[i].find("fill-opacity"), std::string::npos)
            << "the page's chart " << i;

    const std::vector<touchstone::Point> stable = touchstonefiles::points("hfss_twoport.s2p");
    const analysis::MatchingReport report = analysis::matchingReport(
        stable[40].z, {20.0, 15.0}, {60.0, -30.0}, 50.0, stable[40].frequencyHz);
    ASSERT_GT(report.figures.mu, 1.0);
    for (const analysis::MatchingSide &side : report.sides) {
        EXPECT_FALSE(side.stabilityCircle.has_value());
        const analysis::SmithChart chart = analysis::matchingChart(
            side.target, 50.0, nullptr, side.name, Ink::Source, side.stabilityCircle);
        EXPECT_TRUE(chart.regions.empty() && chart.curves.empty());
    }
}

} // namespace
