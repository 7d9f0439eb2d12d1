// The Smith chart of a matching network's path against the path itself: each step walked here by
// changing its part's value a little at a time, with the library's angles, apart from the chart's
// own flags.
#include "MatchingChart.h"
#include "SmithSvg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace matching_chart_test {

using analysis::ChartPoint;
using analysis::MatchingKind;
using cplx = std::complex<double>;

ChartPoint gammaOf(cplx z)
{
    const cplx g = (z - 1.0) / (z + 1.0);
    return {g.real(), g.imag()};
}

// The normalised impedances a design passes through, from R to Zt, as its parts grow from
// nothing: each step sampled finely.
std::vector<std::vector<ChartPoint>> walk(const analysis::MatchingDesign &d, double r)
{
    constexpr int samples = 2000;
    std::vector<std::vector<ChartPoint>> steps;
    const auto sampled = [&](auto at) {
        std::vector<ChartPoint> points;
        for (int i = 0; i <= samples; ++i)
            points.push_back(gammaOf(at(double(i) / samples)));
        steps.push_back(points);
    };
    const double b = d.shuntSusceptance * r, x = d.seriesReactance / r;
    switch (d.kind) {
    case MatchingKind::ShuntFirst:
        sampled([&](double s) { return 1.0 / cplx(1.0, s * b); });
        sampled([&](double s) { return 1.0 / cplx(1.0, b) + cplx(0.0, s * x); });
        break;
    case MatchingKind::SeriesFirst:
        sampled([&](double s) { return cplx(1.0, s * x); });
        sampled([&](double s) { return 1.0 / (1.0 / cplx(1.0, x) + cplx(0.0, s * b)); });
        break;
    case MatchingKind::OpenStub:
    case MatchingKind::ShortStub: {
        const cplx zp = 1.0 / cplx(1.0, b);
        sampled([&](double s) { return 1.0 / cplx(1.0, s * b); });
        sampled([&](double s) {
            const double t = std::tan(s * d.lineDegrees * std::numbers::pi / 180.0);
            return (zp + cplx(0.0, t)) / (1.0 + cplx(0.0, t) * zp);
        });
        break;
    }
    }
    return steps;
}

// The signed angle walked around centre, counter-clockwise positive.
double turned(const std::vector<ChartPoint> &points, ChartPoint centre)
{
    double total = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double a0 = std::atan2(points[i - 1].y - centre.y, points[i - 1].x - centre.x);
        const double a1 = std::atan2(points[i].y - centre.y, points[i].x - centre.x);
        double delta = a1 - a0;
        if (delta > std::numbers::pi)
            delta -= 2 * std::numbers::pi;
        if (delta < -std::numbers::pi)
            delta += 2 * std::numbers::pi;
        total += delta;
    }
    return total;
}

struct Row {
    const char *reason;
    Complesso target;
    double r;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.reason;
}

class MatchingChartPaths : public testing::TestWithParam<Row> {};

TEST_P(MatchingChartPaths, FollowTheDesignFromRToTheTarget)
{
    const Row &row = GetParam();
    const auto n = analysis::matchingNetworks(row.target, row.r, 1e9);
    const ChartPoint target = analysis::reflection(row.target, row.r);
    for (const auto &family : n.families) {
        for (const auto &d : family.designs) {
            const auto chart =
                analysis::matchingChart(row.target, row.r, &d, u"Ze", analysis::Ink::Source);
            const auto steps = walk(d, row.r);
            std::size_t k = 0;
            for (const auto &walked : steps) {
                const double angle =
                    turned(walked, k < chart.steps.size() ? chart.steps[k].centre : ChartPoint{});
                if (std::fabs(angle) < 1e-12)
                    continue; // a part of nothing draws no step
                ASSERT_LT(k, chart.steps.size()) << row.reason << ", kind " << int(d.kind);
                const auto &step = chart.steps[k++];
                for (const ChartPoint p : {walked.front(), walked.back(), step.from, step.to})
                    EXPECT_NEAR(std::hypot(p.x - step.centre.x, p.y - step.centre.y), step.radius,
                                1e-9)
                        << row.reason << ": on its circle";
                EXPECT_NEAR(step.from.x, walked.front().x, 1e-9) << row.reason;
                EXPECT_NEAR(step.from.y, walked.front().y, 1e-9) << row.reason;
                EXPECT_NEAR(step.to.x, walked.back().x, 1e-9) << row.reason;
                EXPECT_NEAR(step.to.y, walked.back().y, 1e-9) << row.reason;
                EXPECT_EQ(step.clockwise, angle < 0) << row.reason << ", kind " << int(d.kind);
                EXPECT_EQ(step.large, std::fabs(angle) > std::numbers::pi)
                    << row.reason << ", kind " << int(d.kind);
            }
            EXPECT_EQ(k, chart.steps.size()) << row.reason;
            ASSERT_FALSE(chart.steps.empty());
            EXPECT_NEAR(chart.steps.front().from.x, 0.0, 1e-12) << "the path starts at R";
            EXPECT_NEAR(chart.steps.back().to.x, target.x, 1e-9) << "and ends at the target";
            EXPECT_NEAR(chart.steps.back().to.y, target.y, 1e-9) << "and ends at the target";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MatchingChartPaths,
    testing::Values(Row{"Pozar's example 5.1, series first", {200, 100}, 100},
                    Row{"Pozar's example 5.2", {60, 80}, 50},
                    Row{"a real target below R, shunt first", {10, 0}, 50},
                    Row{"both kinds, one step going the long way round", {25, -40}, 50},
                    Row{"a small resistance with a large reactance: long arcs", {2, 120}, 50},
                    Row{"Re(1/Zt) = 1/R: one part only", {40, -20}, 50}));

TEST(MatchingChart, TheGridMarksRAndTheTargetWithoutADesign)
{
    const auto chart = analysis::matchingChart({60, 80}, 50, nullptr, u"ZL", analysis::Ink::Load);
    EXPECT_TRUE(chart.steps.empty());
    ASSERT_EQ(chart.labels.size(), 2u);
    EXPECT_EQ(chart.labels[0].text, u"R");
    EXPECT_EQ(chart.labels[1].text, u"ZL");
    const ChartPoint t = analysis::reflection({60, 80}, 50);
    EXPECT_EQ(chart.markers.back().at, t);
}

// The labels' room as the front ends draw them: from the point plus the offset, a character at most
// 0.65 of the text height wide, a quarter of it below the base line.
struct Room {
    double left, right, bottom, top;
};
Room roomOf(const analysis::ChartLabel &label)
{
    const auto &style = analysis::chartStyle;
    const double x = label.at.x + style.labelOffset.x, y = label.at.y + style.labelOffset.y;
    return {x, x + 0.65 * style.fontSize * double(label.text.size()), y - 0.25 * style.fontSize,
            y + style.fontSize};
}

// A target at or near R (ZL = 50 Ω on R = 50 Ω, and round it): R's label and the target's apart,
// each near its marker; a target far from R leaves R's label where it always is.
TEST(MatchingChart, TheLabelsOfRAndANearTargetDoNotOverlap)
{
    for (const Complesso target : {Complesso{49.999999999999993, 0}, Complesso{50, 3},
                                   Complesso{47, -2}, Complesso{53, 1}, Complesso{50, -4}}) {
        const auto chart = analysis::matchingChart(target, 50, nullptr, u"ZL", analysis::Ink::Load);
        ASSERT_EQ(chart.labels.size(), 2u);
        const Room a = roomOf(chart.labels[0]), b = roomOf(chart.labels[1]);
        const bool apart =
            a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
        EXPECT_TRUE(apart) << target.Reale << " " << target.Immaginaria;
        EXPECT_LT(std::hypot(chart.labels[0].at.x, chart.labels[0].at.y), 0.2);
    }
    const auto far = analysis::matchingChart({60, 80}, 50, nullptr, u"ZL", analysis::Ink::Load);
    EXPECT_EQ(far.labels[0].at, (ChartPoint{0.0, 0.0}));
}

TEST(MatchingChart, AStepIsAnSvgArcWithItsFlags)
{
    const auto n = analysis::matchingNetworks({25, -40}, 50, 1e9);
    const auto chart = analysis::matchingChart({25, -40}, 50, &n.families[2].designs.at(0), u"Ze",
                                               analysis::Ink::Source);
    const std::string svg = analysis::smithSvg(chart, 200);
    // The line of 165° turns 330°, the long way, clockwise: large-arc 1, and sweep 1, which turns
    // clockwise on the screen as the chart's clockwise does with y upwards (the picture is the
    // same once both y and the axis turn downwards).
    ASSERT_TRUE(chart.steps.back().large);
    EXPECT_NE(svg.find(" 0 1 1 "), std::string::npos) << svg;
}

// Every step of every design's path is written with its own turn, so that SVG draws it around
// the step's own centre, not around the other circle through its two ends: the sweep flag is the
// step's clockwise, the large-arc flag its large, in the path elements' order.
TEST(MatchingChart, EveryStepIsWrittenWithItsOwnTurn)
{
    for (const Complesso target : {Complesso{25, -40}, Complesso{60, 80}, Complesso{10, 5}}) {
        const auto n = analysis::matchingNetworks(target, 50, 1e9);
        for (const auto &family : n.families) {
            for (const auto &design : family.designs) {
                const auto chart =
                    analysis::matchingChart(target, 50, &design, u"Ze", analysis::Ink::Source);
                const std::string svg = analysis::smithSvg(chart, 200);
                std::size_t at = 0;
                for (const analysis::ChartArc &step : chart.steps) {
                    at = svg.find("\" fill=\"none\" stroke-linecap=\"round\"", at);
                    ASSERT_NE(at, std::string::npos) << svg;
                    // "... A r r 0 large sweep x y" before it: the flags are the fifth and
                    // fourth words from its end.
                    const std::size_t start = svg.rfind("<path d=\"M", at);
                    std::vector<std::string> words;
                    std::string word;
                    for (std::size_t i = start + 10; i < at; ++i) {
                        if (svg[i] == ' ') {
                            words.push_back(word);
                            word.clear();
                        } else {
                            word += svg[i];
                        }
                    }
                    words.push_back(word);
                    ASSERT_GE(words.size(), 5u);
                    EXPECT_EQ(words[words.size() - 4], step.large ? "1" : "0") << svg;
                    EXPECT_EQ(words[words.size() - 3], step.clockwise ? "1" : "0") << svg;
                    ++at;
                }
            }
        }
    }
}

} // namespace matching_chart_test
