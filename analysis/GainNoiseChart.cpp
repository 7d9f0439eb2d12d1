#include "GainNoiseView.h"

#include "AritmeticaComplessa.h"
#include "ChartLabels.h"
#include "RepeatableMath.h"

#include <algorithm>
#include <cmath>

// The chart of the box "Guadagno e rumore": each circle as the part of it inside the unit circle,
// a polyline of points on it a degree apart, from the point nearest the chart's centre
// both ways round to its exact crossings of the unit circle; the markers and their labels.
namespace analysis {

namespace {

// A degree: the chord of a step lies within δ/4 ≈ 0.0044 of the chart's radius of its circle,
// whatever the circle's size, under a pixel on a chart of 500.
constexpr int stepsPerTurn = 360;

// A step, counter-clockwise, from the repeatable sine and cosine.
Complesso stepTurn()
{
    double s = 0.0, c = 0.0;
    repeatable::sineCosineDegrees(360.0 / stepsPerTurn, s, c);
    return {c, s};
}

ChartPoint point(const Complesso &c)
{
    return {c.Reale, c.Immaginaria};
}

bool inside(const Complesso &p)
{
    return complexops::norm(p) < 1.0;
}

// The points of the circle from centre + radius·unit, turned by turn each step while inside the
// unit circle, the start excluded.
std::vector<ChartPoint> walk(const GammaCircle &circle, Complesso unit, const Complesso &turn)
{
    using namespace complexops;
    std::vector<ChartPoint> points;
    for (int i = 1; i < stepsPerTurn / 2; ++i) {
        unit = times(unit, turn);
        const Complesso p = plus(circle.centre, scaled(unit, circle.radius));
        if (!inside(p))
            break;
        points.push_back(point(p));
    }
    return points;
}

} // namespace

std::vector<ChartPoint> visibleArc(const GammaCircle &circle)
{
    using namespace complexops;
    const double r = circle.radius;
    const double d = magnitude(circle.centre);
    if (!(r > 0.0) || !std::isfinite(r) || !std::isfinite(d))
        return {};
    const Complesso turn = stepTurn();
    if (d + r <= 1.0) {
        std::vector<ChartPoint> points{point(plus(circle.centre, {r, 0.0}))};
        Complesso unit{1.0, 0.0};
        for (int i = 1; i <= stepsPerTurn; ++i) {
            unit = i == stepsPerTurn ? Complesso{1.0, 0.0} : times(unit, turn);
            points.push_back(point(plus(circle.centre, scaled(unit, r))));
        }
        return points;
    }
    if (d - r >= 1.0 || r - d >= 1.0)
        return {};
    // The crossings p of both circles: p·c = a, p = (a/d²) c ± h (−c.y, c.x)/d.
    const Complesso towards = scaled(circle.centre, -1.0 / d); // from the centre to the origin
    const double a = (1.0 + d * d - r * r) / 2.0;
    const double h = std::sqrt(std::max(0.0, 1.0 - (a / d) * (a / d)));
    const Complesso foot = scaled(circle.centre, a / (d * d));
    const Complesso across{-circle.centre.Immaginaria / d, circle.centre.Reale / d};
    // Counter-clockwise from the nearest point the walk meets the crossing on −across's side.
    const ChartPoint ahead = point(minus(foot, scaled(across, h)));
    const ChartPoint behind = point(plus(foot, scaled(across, h)));
    std::vector<ChartPoint> back = walk(circle, towards, complexops::conjugate(turn));
    std::vector<ChartPoint> forth = walk(circle, towards, turn);
    std::vector<ChartPoint> points{behind};
    points.insert(points.end(), back.rbegin(), back.rend());
    points.push_back(point(plus(circle.centre, scaled(towards, r))));
    points.insert(points.end(), forth.begin(), forth.end());
    points.push_back(ahead);
    return points;
}

SmithChart gainNoiseChart(const GainNoiseSetting &setting, const GainNoisePick &pick)
{
    SmithChart chart = setting.chart;
    std::vector<LabelRequest> labels;
    const auto mark = [&](const Complesso &at, Ink ink, bool chosen, std::u16string text) {
        if (!inside(at))
            return;
        chart.markers.push_back({point(at), ink, chosen});
        labels.push_back({point(at), chosen ? chartStyle.chosenRadius : chartStyle.markerRadius,
                          std::move(text), ink});
    };
    if (setting.input.noise)
        mark(setting.input.noise->optimum, Ink::Source, false, u"Γopt");
    if (setting.unconditional)
        mark(setting.figures.gammaMS, Ink::Load, false, u"ΓMS");
    if (pick.design.error.empty()) {
        mark(pick.design.gammaS, Ink::Chosen, true, u"Γs");
        mark(pick.design.gammaL, Ink::Load, true, u"ΓL");
    }
    // Each circle named at the middle of its visible line.
    for (const GainNoiseCircle &c : setting.circles) {
        if (!c.error.empty())
            continue;
        const std::vector<ChartPoint> arc = visibleArc(c.circle);
        if (arc.size() > 1)
            labels.push_back({arc[arc.size() / 2], 0.0, c.label, c.ink});
    }
    const std::vector<std::size_t> left = placeLabels(chart, labels);
    for (std::size_t i : left)
        chart.note += (chart.note.empty() ? u"Non scritte sulla carta: " : u", ") + labels[i].text;
    return chart;
}

} // namespace analysis
