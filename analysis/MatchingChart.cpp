#include "MatchingChart.h"

#include "AritmeticaComplessa.h"
#include "StabilityCircleChart.h"

#include <cmath>

namespace analysis {

namespace {

// Normalised to R: z = r + jx, y = g + jb.
struct Normalised {
    double real, imaginary;
};

Normalised inverse(Normalised z)
{
    const Complesso y = complexops::reciprocal({z.real, z.imaginary});
    return {y.Reale, y.Immaginaria};
}

ChartPoint gammaOfImpedance(Normalised z)
{
    return reflection({z.real, z.imaginary}, 1.0);
}

// Γ = (1 − y)/(1 + y) = −Γ of the impedance y.
ChartPoint gammaOfAdmittance(Normalised y)
{
    const ChartPoint g = gammaOfImpedance(y);
    return {-g.x, -g.y};
}

// Along the circle of constant resistance z.real from reactance z.imaginary to x: clockwise as x
// grows; the long way when the two reactances lie on either side of the circle's far point from
// Γ = 1, x0 x1 < −(1 + r)².
ChartArc seriesStep(Normalised z, double x, Ink ink)
{
    const double r = z.real;
    return {{r / (1.0 + r), 0.0},
            1.0 / (1.0 + r),
            gammaOfImpedance(z),
            gammaOfImpedance({r, x}),
            x > z.imaginary,
            z.imaginary * x < -(1.0 + r) * (1.0 + r),
            ink};
}

// Along the circle of constant conductance y.real from susceptance y.imaginary to b: clockwise
// as b grows, the long way when b0 b1 < −(1 + g)².
ChartArc shuntStep(Normalised y, double b, Ink ink)
{
    const double g = y.real;
    return {{-g / (1.0 + g), 0.0},
            1.0 / (1.0 + g),
            gammaOfAdmittance(y),
            gammaOfAdmittance({g, b}),
            b > y.imaginary,
            y.imaginary * b < -(1.0 + g) * (1.0 + g),
            ink};
}

void addGrid(SmithChart &chart)
{
    chart.circles.push_back({{0.0, 0.0}, 1.0, Ink::Frame, true});
    chart.circles.push_back({{0.5, 0.0}, 0.5, Ink::Grid, false});  // r = 1
    chart.circles.push_back({{-0.5, 0.0}, 0.5, Ink::Grid, false}); // g = 1
    chart.polylines.push_back({{{-1.0, 0.0}, {1.0, 0.0}}, Ink::Grid, false});
}

// The two steps of a design and the point between them.
void addPath(SmithChart &chart, const MatchingDesign &d, const Complesso &target, double r, Ink ink)
{
    const Normalised t{target.Reale / r, target.Immaginaria / r};
    const ChartPoint end = reflection(target, r);
    switch (d.kind) {
    case MatchingKind::ShuntFirst: {
        const double b = d.shuntSusceptance * r;
        const Normalised z = inverse({1.0, b});
        if (b != 0.0)
            chart.steps.push_back(shuntStep({1.0, 0.0}, b, ink));
        if (d.seriesReactance != 0.0)
            chart.steps.push_back(seriesStep(z, t.imaginary, ink));
        break;
    }
    case MatchingKind::SeriesFirst: {
        const double x = d.seriesReactance / r;
        const Normalised y = inverse({1.0, x});
        if (x != 0.0)
            chart.steps.push_back(seriesStep({1.0, 0.0}, x, ink));
        if (d.shuntSusceptance != 0.0)
            chart.steps.push_back(shuntStep(y, inverse(t).imaginary, ink));
        break;
    }
    case MatchingKind::OpenStub:
    case MatchingKind::ShortStub: {
        const double b = d.shuntSusceptance * r;
        const ChartPoint stub = gammaOfAdmittance({1.0, b});
        if (b != 0.0)
            chart.steps.push_back(shuntStep({1.0, 0.0}, b, ink));
        if (d.lineDegrees != 0.0) {
            const double radius2 = stub.x * stub.x + stub.y * stub.y;
            const double radius = radius2 > 0.0 ? std::sqrt(radius2) : 0.0;
            chart.steps.push_back({{0.0, 0.0}, radius, stub, end, true, d.lineDegrees > 90.0, ink});
        }
        break;
    }
    }
    if (chart.steps.size() == 2)
        chart.markers.push_back({chart.steps.front().to, ink, false});
}

// The room a label's text takes, from its left base (ChartStyle's labelOffset from its point): a
// character at most 0.65 of the text height wide, a descent of a quarter of it.
struct LabelBox {
    double left, right, bottom, top;
};

LabelBox labelBox(ChartPoint at, const std::u16string &text)
{
    const ChartStyle &style = chartStyle;
    const double x = at.x + style.labelOffset.x, y = at.y + style.labelOffset.y;
    return {x, x + 0.65 * style.fontSize * double(text.size()), y - 0.25 * style.fontSize,
            y + style.fontSize};
}

bool overlap(const LabelBox &a, const LabelBox &b)
{
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// R's label beside the centre, or, where the target's label would cover it (a target near R),
// below the target's label by a tenth of the text height.
ChartPoint referenceLabelPoint(ChartPoint target, const std::u16string &targetName)
{
    const ChartPoint centre{0.0, 0.0};
    const LabelBox t = labelBox(target, targetName);
    if (!overlap(labelBox(centre, u"R"), t))
        return centre;
    const ChartStyle &style = chartStyle;
    return {0.0, t.bottom - 1.1 * style.fontSize - style.labelOffset.y};
}

} // namespace

SmithChart matchingChart(const Complesso &target, double r, const MatchingDesign *design,
                         const std::u16string &targetName, Ink ink,
                         const std::optional<StabilityCircle> &stabilityCircle)
{
    SmithChart chart;
    addGrid(chart);
    if (stabilityCircle)
        addStabilityCircle(chart.regions, chart.curves, *stabilityCircle, ink, false);
    if (design)
        addPath(chart, *design, target, r, ink);
    chart.markers.push_back({{0.0, 0.0}, Ink::Frame, false});
    const ChartPoint at = reflection(target, r);
    chart.labels.push_back({referenceLabelPoint(at, targetName), u"R", Ink::Frame});
    chart.markers.push_back({at, ink, true});
    chart.labels.push_back({at, targetName, ink});
    return chart;
}

} // namespace analysis
