#include "MatchingResponse.h"

#include "AritmeticaComplessa.h"
#include "NetworkChain.h"
#include "RepeatableMath.h"
#include "Touchstone.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace analysis {

namespace {

constexpr double twoPi = 6.283185307179586;

using namespace complexops;

// -10 log10 of a power ratio: the loss in dB.
double lossDb(double powerRatio)
{
    return -10.0 * repeatable::logTen(powerRatio);
}

// The reactance of a lumped part at angular frequency w.
double reactance(const Element &e, double w)
{
    switch (e.part) {
    case Part::Inductor:
        return w * e.value;
    case Part::Capacitor:
        return -1.0 / (w * e.value);
    case Part::None:
        break;
    }
    return 0.0;
}

// The square of a stage's real factor, as the gain takes it.
double scaleSquared(const Chain &x)
{
    return x.scale * x.scale;
}

// (x - r) / (x + r) for real r, squared in magnitude.
double reflectionSquared(const Complesso &top, const Complesso &bottom, double r)
{
    // x = top / bottom: (top - r bottom) / (top + r bottom)
    const Complesso rb = scaled(bottom, r);
    return norm(minus(top, rb)) / norm(plus(top, rb));
}

struct Cascade {
    const std::array<ResponseSide, 2> &sides;
    std::array<MatchingDesign, 2> parts;
    double f0;
    PartQuality quality;

    ResponsePoint at(double f, const ParametriZ &z) const
    {
        const double r1 = sides[0].reference, r2 = sides[1].reference;
        const std::array<Chain, 2> in = stages(parts[0], r1, f, f0, quality);
        const std::array<Chain, 2> out = stages(parts[1], r2, f, f0, quality);
        // Generator, input network from R1, device, output network towards R2, load.
        const Chain m = then(then(then(in[0], in[1]), deviceTimesZ21(z)), then(out[1], out[0]));
        // The square of the cascade's factor: the stages' squares and |z21|², in the cascade's
        // order.
        const double squared = ((scaleSquared(in[0]) * scaleSquared(in[1])) * norm(z.z21)) *
                               (scaleSquared(out[1]) * scaleSquared(out[0]));
        // GT = 4 R1 R2 / |A R2 + B + C R1 R2 + D R1|², of the true matrix m / scale.
        const Complesso sum =
            plus(plus(scaled(m.a, r2), m.b), plus(scaled(m.c, r1 * r2), scaled(m.d, r1)));
        ResponsePoint p;
        p.frequency = f;
        p.gainDb = -lossDb(4.0 * r1 * r2 * squared / norm(sum));
        // Zin = (A R2 + B) / (C R2 + D), Zout = (D R1 + B) / (C R1 + A).
        p.inputReturnLossDb =
            lossDb(reflectionSquared(plus(scaled(m.a, r2), m.b), plus(scaled(m.c, r2), m.d), r1));
        p.outputReturnLossDb =
            lossDb(reflectionSquared(plus(scaled(m.d, r1), m.b), plus(scaled(m.c, r1), m.a), r2));
        return p;
    }
};

// The reflection on r of the design's network ended in load, at f.
Complesso reflectionOfNetwork(const MatchingDesign &d, double r, double f, double f0,
                              const Complesso &load)
{
    const std::array<Chain, 2> s = stages(d, r, f, f0, PartQuality{});
    const Chain m = then(s[0], s[1]);
    const Complesso top = plus(times(m.a, load), m.b), bottom = plus(times(m.c, load), m.d);
    const Complesso rb = scaled(bottom, r);
    return overDirect(minus(top, rb), plus(top, rb));
}

// (ω0/2) |dΓ/dω| by the central difference over f0 (1 ± h): |Γ(+) - Γ(-)| / (4h).
double loadedQ(const ResponseSide &side, double f0)
{
    constexpr double h = 1.0 / 65536.0;
    const Complesso load = conjugate(side.target);
    const Complesso up = reflectionOfNetwork(side.design, side.reference, f0 * (1.0 + h), f0, load);
    const Complesso down =
        reflectionOfNetwork(side.design, side.reference, f0 * (1.0 - h), f0, load);
    return magnitude(minus(up, down)) / (4.0 * h);
}

SideAtDesign sideAtDesign(const ResponseSide &side, const MatchingDesign &parts, double f0,
                          const PartQuality &quality)
{
    SideAtDesign s;
    s.parts = parts;
    s.presented = presentedWithLosses(parts, side.reference, f0, quality);
    const Complesso &t = side.target;
    const double squared = norm(minus(s.presented, t)) / norm(plus(s.presented, conjugate(t)));
    s.mismatch = std::sqrt(squared);
    s.returnLossDb = lossDb(squared);
    s.loadedQ = loadedQ(side, f0);
    return s;
}

// How far a point is inside a condition: >= 0 (or > 0 when strict) inside, NaN never inside.
struct Condition {
    double (*margin)(const ResponsePoint &, const ResponsePoint &design);
    bool strict;
    bool holds(double m) const { return strict ? m > 0.0 : m >= 0.0; }
};

double gainMargin(const ResponsePoint &p, const ResponsePoint &design)
{
    return gainBandDb - std::fabs(p.gainDb - design.gainDb);
}

double returnLossMargin(const ResponsePoint &p, const ResponsePoint &)
{
    const double worse =
        p.inputReturnLossDb < p.outputReturnLossDb ? p.inputReturnLossDb : p.outputReturnLossDb;
    return std::isnan(p.inputReturnLossDb) || std::isnan(p.outputReturnLossDb)
               ? NAN
               : worse - returnLossBandDb;
}

// From f0 (margin m0) along the points of order, in the walk's direction: the edge's frequency,
// and whether the condition held to the last point.
struct Edge {
    double frequency;
    bool open;
};

Edge walk(const std::vector<ResponsePoint> &points, const std::vector<std::size_t> &order,
          const Condition &c, const ResponsePoint &design)
{
    double inside = design.frequency, insideMargin = c.margin(design, design);
    for (const std::size_t i : order) {
        const double m = c.margin(points[i], design);
        if (!c.holds(m)) {
            const double f = points[i].frequency;
            if (std::isnan(m) || std::isnan(insideMargin))
                return {inside, false};
            return {inside + (f - inside) * (insideMargin / (insideMargin - m)), false};
        }
        inside = points[i].frequency;
        insideMargin = m;
    }
    return {inside, true};
}

ResponseBand band(const std::vector<ResponsePoint> &points, const std::vector<std::size_t> &below,
                  const std::vector<std::size_t> &above, const Condition &c,
                  const ResponsePoint &design)
{
    ResponseBand b;
    b.found = c.holds(c.margin(design, design));
    if (!b.found)
        return b;
    const Edge low = walk(points, below, c, design), high = walk(points, above, c, design);
    b.low = low.frequency;
    b.openBelow = low.open;
    b.high = high.frequency;
    b.openAbove = high.open;
    return b;
}

// Where two bands around f0 hold at once: each is one stretch around f0, so their common part.
ResponseBand bothBands(const ResponseBand &x, const ResponseBand &y)
{
    ResponseBand b;
    b.found = x.found && y.found;
    if (!b.found)
        return b;
    b.low = x.low >= y.low ? x.low : y.low;
    b.openBelow = x.openBelow && y.openBelow;
    b.high = x.high <= y.high ? x.high : y.high;
    b.openAbove = x.openAbove && y.openAbove;
    return b;
}

} // namespace

std::vector<DevicePoint> devicePoints(const std::vector<touchstone::Point> &points)
{
    std::vector<DevicePoint> device;
    device.reserve(points.size());
    for (const touchstone::Point &p : points)
        device.push_back({p.frequencyHz, p.z});
    return device;
}

std::vector<DevicePoint> heldDevice(const ParametriZ &z, double f0, std::size_t count)
{
    const std::size_t n = std::max<std::size_t>(count, 2);
    std::vector<DevicePoint> device(n);
    for (std::size_t i = 0; i < n; ++i)
        device[i] = {f0 * (0.5 + double(i) / double(n - 1)), z};
    return device;
}

MatchingDesign withStandardParts(const MatchingDesign &design, PartSeries series, double r,
                                 double f)
{
    MatchingDesign d = design;
    if (series == PartSeries::Ideal || d.kind == MatchingKind::OpenStub ||
        d.kind == MatchingKind::ShortStub)
        return d;
    d.shunt.value = nearestStandard(d.shunt.value, series);
    d.series.value = nearestStandard(d.series.value, series);
    const double w = twoPi * f;
    d.seriesReactance = reactance(d.series, w);
    d.shuntSusceptance = d.shunt.part == Part::None ? 0.0 : -1.0 / reactance(d.shunt, w);
    d.presented = presentedWithLosses(d, r, f, PartQuality{});
    return d;
}

Complesso presentedWithLosses(const MatchingDesign &design, double r, double f,
                              const PartQuality &quality)
{
    // The network from R towards the target, ended in R: (A r + B) / (C r + D) of its reverse,
    // which for these symmetric stages is the same product in the other order.
    const std::array<Chain, 2> s = stages(design, r, f, f, quality);
    const Chain m = then(s[1], s[0]);
    return overDirect(plus(scaled(m.a, r), m.b), plus(scaled(m.c, r), m.d));
}

MatchingResponse matchingResponse(const ParametriZ &z0, double f0,
                                  const std::array<ResponseSide, 2> &sides,
                                  const std::vector<DevicePoint> &device, const PartChoice &parts)
{
    MatchingResponse response;
    std::array<MatchingDesign, 2> chosen;
    for (std::size_t i = 0; i < 2; ++i) {
        chosen[i] = withStandardParts(sides[i].design, parts.series, sides[i].reference, f0);
        response.sides[i] = sideAtDesign(sides[i], chosen[i], f0, parts.quality);
    }
    const Cascade cascade{sides, chosen, f0, parts.quality};
    response.design = cascade.at(f0, z0);
    response.points.reserve(device.size());
    for (const DevicePoint &p : device)
        response.points.push_back(cascade.at(p.frequency, p.z));

    // The points below f0 from the nearest down, those above from the nearest up.
    std::vector<std::size_t> order(device.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return device[a].frequency < device[b].frequency;
    });
    std::vector<std::size_t> below, above;
    for (const std::size_t i : order) {
        if (device[i].frequency < f0)
            below.push_back(i);
        else if (device[i].frequency > f0)
            above.push_back(i);
    }
    std::reverse(below.begin(), below.end());
    response.gainBand = band(response.points, below, above, {gainMargin, false}, response.design);
    response.returnLossBand =
        band(response.points, below, above, {returnLossMargin, true}, response.design);
    response.usableBand = bothBands(response.gainBand, response.returnLossBand);
    return response;
}

} // namespace analysis
