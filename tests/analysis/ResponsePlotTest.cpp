// The response plot's description against the response it draws: each curve's points read back,
// through the axes' ends, to the frequencies and dB of the response (values beyond the axis on the
// frame's edge, a value that is not a number breaking its curve); the bands' bars where the
// response puts the bands; every tick's number, read back as a decimal, at the place its value
// maps to; nothing but texts outside the frame and no text outside the picture or over another;
// and the SVG's elements one for each of the description's. On the start values held across the
// band, with ideal and with lossy standard parts, and on a real file's points.
#include "ResponsePlot.h"
#include "ResponseSvg.h"

#include "Immagine.h"
#include "MatchingNetwork.h"
#include "Touchstone.h"
#include "ValoriIniziali.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace response_plot_test {

using analysis::PlotInk;
using analysis::ResponsePlot;

struct Case {
    const char *name;
    analysis::MatchingResponse response;
    double f0;
};

analysis::MatchingResponse responseOf(const ParametriZ &z, double f0, std::array<double, 2> r,
                                      const std::vector<analysis::DevicePoint> &device,
                                      const analysis::PartChoice &parts,
                                      analysis::MatchingKind kind)
{
    const RisultatoImmagine pair = calcoloimmagine(z);
    const Complesso targets[2] = {{pair.ZI1.Reale, -pair.ZI1.Immaginaria},
                                  {pair.ZI2.Reale, -pair.ZI2.Immaginaria}};
    std::array<analysis::ResponseSide, 2> sides;
    for (std::size_t s = 0; s < 2; ++s) {
        const auto n = analysis::matchingNetworks(targets[s], r[s], f0);
        const auto &designs = n.families[static_cast<std::size_t>(kind)].designs;
        sides[s] = {designs.empty() ? analysis::MatchingDesign{} : designs.front(), targets[s],
                    r[s]};
    }
    return analysis::matchingResponse(z, f0, sides, device, parts);
}

touchstone::Point filePoint(std::vector<touchstone::Point> &all)
{
    std::ifstream file(std::string(MOLTRENA_TOUCHSTONE_DATA) + "/ex_18.s2p", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    all = touchstone::read(std::u16string(bytes.begin(), bytes.end())).points;
    return all.size() > 1 ? all[1] : touchstone::Point{};
}

std::vector<Case> cases()
{
    const ParametriZ z = attesi::valoriIniziali;
    const auto held = analysis::heldDevice(z, 2e9, 2000);
    std::vector<touchstone::Point> all;
    const touchstone::Point p = filePoint(all);
    return {
        {"start values held, ideal L-sections",
         responseOf(z, 2e9, {50.0, 50.0}, held, {}, analysis::MatchingKind::ShuntFirst), 2e9},
        {"start values held, E24 stubs of Q 40 and 300",
         responseOf(z, 2e9, {50.0, 75.0}, held, {analysis::PartSeries::E24, {40.0, 300.0}},
                    analysis::MatchingKind::ShortStub),
         2e9},
        {"a file's points, E12 L-sections",
         responseOf(p.z, p.frequencyHz, p.reference, analysis::devicePoints(all),
                    {analysis::PartSeries::E12, {30.0, analysis::idealQ}},
                    analysis::MatchingKind::SeriesFirst),
         p.frequencyHz},
    };
}

// From the plot's pixels back to hertz and dB, in long double.
long double hzAt(const ResponsePlot &p, long double x)
{
    return p.lowHz + (x - p.frame.left) / (p.frame.right - p.frame.left) * (p.highHz - p.lowHz);
}
long double dbAt(const ResponsePlot &p, long double y)
{
    return p.lowDb + (p.frame.bottom - y) / (p.frame.bottom - p.frame.top) * (p.highDb - p.lowDb);
}

std::vector<const analysis::PlotLine *> curves(const ResponsePlot &p, PlotInk ink)
{
    std::vector<const analysis::PlotLine *> out;
    for (const analysis::PlotLine &line : p.lines)
        if (line.ink == ink && line.width == analysis::plotStyle.curveWidth &&
            !(line.points.size() == 2 && line.points[0].y < p.frame.top))
            out.push_back(&line);
    return out;
}

constexpr double sizes[][2] = {{560.0, 300.0}, {340.0, 220.0}, {240.0, 180.0}};

TEST(ResponsePlot, CurvesReadBackToTheResponse)
{
    for (const Case &c : cases()) {
        for (const auto &size : sizes) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(int(size[0])));
            const ResponsePlot p = analysis::responsePlot(c.response, c.f0, size[0], size[1]);
            const struct {
                PlotInk ink;
                double analysis::ResponsePoint::*value;
            } kinds[] = {{PlotInk::Gain, &analysis::ResponsePoint::gainDb},
                         {PlotInk::Input, &analysis::ResponsePoint::inputReturnLossDb},
                         {PlotInk::Output, &analysis::ResponsePoint::outputReturnLossDb}};
            for (const auto &kind : kinds) {
                const auto lines = curves(p, kind.ink);
                ASSERT_EQ(lines.size(), 1u) << "one unbroken curve: every value is a number";
                ASSERT_EQ(lines[0]->points.size(), c.response.points.size());
                for (std::size_t i = 0; i < c.response.points.size(); ++i) {
                    const analysis::ResponsePoint &r = c.response.points[i];
                    const analysis::PlotPoint &q = lines[0]->points[i];
                    EXPECT_NEAR(double(hzAt(p, q.x) / r.frequency), 1.0, 1e-12) << i;
                    const long double want = std::fmin(std::fmax(r.*kind.value, p.lowDb), p.highDb);
                    EXPECT_NEAR(double(dbAt(p, q.y)), double(want), 1e-9 * (p.highDb - p.lowDb))
                        << i;
                }
            }
            // The axis holds every GT, but for a deep notch when it is 80 dB deep already.
            for (const analysis::ResponsePoint &r : c.response.points) {
                if (p.highDb - p.lowDb < 80.0) {
                    EXPECT_GE(r.gainDb, p.lowDb);
                }
                EXPECT_LE(r.gainDb, p.highDb);
            }
            EXPECT_LE(p.highDb - p.lowDb, 80.0 + 20.0) << "at most 80 dB and a step deep";
            EXPECT_LE(p.lowDb, 0.0);
            EXPECT_GE(p.highDb, 10.0) << "the return losses' 10 dB is on the axis";
        }
    }
}

TEST(ResponsePlot, BandsWhereTheResponseSaysAndF0Marked)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        const ResponsePlot p = analysis::responsePlot(c.response, c.f0, 560.0, 300.0);
        const struct {
            const analysis::ResponseBand &band;
            PlotInk ink;
        } bands[] = {{c.response.gainBand, PlotInk::Gain},
                     {c.response.returnLossBand, PlotInk::Mark},
                     {c.response.usableBand, PlotInk::Band}};
        for (const auto &b : bands) {
            const analysis::PlotRect *found = nullptr;
            for (const analysis::PlotRect &r : p.rects)
                if (r.ink == b.ink && r.top >= p.frame.top && r.bottom <= p.frame.bottom)
                    found = &r;
            ASSERT_EQ(found != nullptr, b.band.found);
            if (!found)
                continue;
            const long double low = b.band.openBelow ? p.lowHz : b.band.low;
            const long double high = b.band.openAbove ? p.highHz : b.band.high;
            EXPECT_NEAR(double(hzAt(p, found->left) / low), 1.0, 1e-12);
            EXPECT_NEAR(double(hzAt(p, found->right) / high), 1.0, 1e-12);
        }
        bool marked = false;
        for (const analysis::PlotLine &line : p.lines)
            if (line.dashed) {
                marked = true;
                EXPECT_NEAR(double(hzAt(p, line.points[0].x) / c.f0), 1.0, 1e-12);
                EXPECT_EQ(line.points[0].x, line.points[1].x);
            }
        EXPECT_TRUE(marked);
    }
}

// A text's box by the advances the description is built on, base line at its point.
struct Box {
    double left, top, right, bottom;
};
Box boxOf(const analysis::PlotText &t)
{
    const double w = analysis::plotTextWidth(t.text);
    const double left = t.anchor == analysis::PlotAnchor::Start    ? t.at.x
                        : t.anchor == analysis::PlotAnchor::Middle ? t.at.x - w / 2.0
                                                                   : t.at.x - w;
    const double em = analysis::plotStyle.fontSize;
    return {left, t.at.y - 0.75 * em, left + w, t.at.y + 0.22 * em};
}

TEST(ResponsePlot, NothingOutsideTheFrameButTexts)
{
    for (const Case &c : cases()) {
        for (const auto &size : sizes) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(int(size[0])));
            const ResponsePlot p = analysis::responsePlot(c.response, c.f0, size[0], size[1]);
            const analysis::PlotRect &f = p.frame;
            EXPECT_GT(f.left, 0.0);
            EXPECT_LT(f.right, p.width);
            EXPECT_GT(f.top, 0.0);
            EXPECT_LT(f.bottom, p.height);
            for (const analysis::PlotLine &line : p.lines) {
                // The legend's swatches lie wholly above the frame, the rest wholly in it.
                bool legend = true;
                for (const analysis::PlotPoint &q : line.points)
                    legend = legend && q.y < f.top;
                for (const analysis::PlotPoint &q : line.points) {
                    if (legend) {
                        EXPECT_TRUE(q.x >= 0 && q.x <= p.width && q.y >= 0) << q.x << ", " << q.y;
                        continue;
                    }
                    EXPECT_TRUE(q.x >= f.left && q.x <= f.right && q.y >= f.top && q.y <= f.bottom)
                        << q.x << ", " << q.y;
                }
            }
            for (const analysis::PlotRect &r : p.rects) {
                if (r.bottom > f.top) {
                    EXPECT_TRUE(r.left >= f.left && r.right <= f.right && r.top >= f.top &&
                                r.bottom <= f.bottom);
                }
            }
            const auto &texts = p.texts;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const Box a = boxOf(texts[i]);
                // f0's name stands above the frame: the curves near f0 rise to its top, and
                // the bars lie along it, wherever in the band f0 is.
                if (texts[i].text == u"f0") {
                    EXPECT_LE(a.bottom, f.top);
                }
                EXPECT_TRUE(a.left >= 0.0 && a.right <= p.width && a.top >= 0.0 &&
                            a.bottom <= p.height)
                    << std::string(texts[i].text.begin(), texts[i].text.end());
                for (std::size_t j = 0; j < i; ++j) {
                    const Box b = boxOf(texts[j]);
                    EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom &&
                                 b.top < a.bottom)
                        << "texts " << i << " and " << j
                        << " overlap: " << std::string(texts[i].text.begin(), texts[i].text.end())
                        << ", " << std::string(texts[j].text.begin(), texts[j].text.end());
                }
            }
        }
    }
}

long double decimalOf(const std::u16string &t)
{
    const std::string s(t.begin(), t.end());
    double v = 0.0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    EXPECT_EQ(r.ptr, s.data() + s.size()) << s;
    return v;
}

TEST(ResponsePlot, TicksNumberTheirPlaces)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        const ResponsePlot p = analysis::responsePlot(c.response, c.f0, 560.0, 300.0);
        std::u16string unitText;
        for (const analysis::PlotText &t : p.texts)
            if (t.text.starts_with(u"f ("))
                unitText = t.text;
        const long double unit = unitText == u"f (GHz)"   ? 1e9L
                                 : unitText == u"f (MHz)" ? 1e6L
                                 : unitText == u"f (kHz)" ? 1e3L
                                                          : 1.0L;
        EXPECT_LT(p.highHz / unit, 1000.0L);
        EXPECT_GE(p.highHz / unit, 1.0L);
        std::size_t hzTicks = 0, dbTicks = 0;
        for (const analysis::PlotText &t : p.texts) {
            if (t.anchor == analysis::PlotAnchor::Middle && t.at.y > p.frame.bottom) {
                ++hzTicks;
                EXPECT_NEAR(double(hzAt(p, t.at.x) / (decimalOf(t.text) * unit)), 1.0, 1e-12);
            } else if (t.anchor == analysis::PlotAnchor::End && t.at.x < p.frame.left) {
                ++dbTicks;
                const double y = t.at.y - analysis::plotStyle.fontSize * 0.35;
                EXPECT_NEAR(double(dbAt(p, y)), double(decimalOf(t.text)), 1e-9);
            }
        }
        EXPECT_GE(hzTicks, 3u);
        EXPECT_GE(dbTicks, 3u);
        EXPECT_LE(dbTicks, 9u);
    }
}

TEST(ResponsePlot, ANaNBreaksItsCurveAndInfinityLiesOnTheTop)
{
    analysis::MatchingResponse r;
    for (int i = 0; i < 5; ++i)
        r.points.push_back({1e9 + i * 1e8, 10.0, 20.0, 15.0});
    r.points[2].gainDb = NAN;
    r.points[3].inputReturnLossDb = INFINITY;
    const ResponsePlot p = analysis::responsePlot(r, 1.2e9, 400.0, 250.0);
    const auto gain = curves(p, PlotInk::Gain);
    ASSERT_EQ(gain.size(), 2u);
    EXPECT_EQ(gain[0]->points.size(), 2u);
    EXPECT_EQ(gain[1]->points.size(), 2u);
    const auto input = curves(p, PlotInk::Input);
    ASSERT_EQ(input.size(), 1u);
    EXPECT_EQ(input[0]->points[3].y, p.frame.top);
}

std::size_t count(const std::string &s, const std::string &what)
{
    std::size_t n = 0;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1))
        ++n;
    return n;
}

TEST(ResponseSvg, OneElementForEachOfTheDescriptions)
{
    const Case c = cases()[1];
    const ResponsePlot p = analysis::responsePlot(c.response, c.f0, 560.0, 300.0);
    const std::string svg = analysis::responseSvg(p);
    EXPECT_TRUE(
        svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 560 300\""));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    EXPECT_EQ(count(svg, "<rect"), p.rects.size());
    EXPECT_EQ(count(svg, "<polyline"), p.lines.size());
    EXPECT_EQ(count(svg, "<text"), p.texts.size());
    EXPECT_EQ(count(svg, "stroke-dasharray"), 1u);
    EXPECT_NE(svg.find(">banda GT ±1 dB</text>"), std::string::npos) << "UTF-8, as written";
    EXPECT_NE(svg.find(">banda RL &gt; 10 dB</text>"), std::string::npos);
}

} // namespace response_plot_test
