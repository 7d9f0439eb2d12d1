#include "Stabilisation.h"

#include "AritmeticaComplessa.h"
#include "E24Series.h"

#include <cmath>
#include <limits>

namespace analysis {

namespace {

using namespace complexops;

constexpr double infinity = std::numeric_limits<double>::infinity();

// What the closed form says of a kind: its outcome, and for Stabilised the value it estimates
// and the far end the search may go to on the stable side (the middle of the interval at port
// 2, where the disc sits best; none at port 1, where μ only grows that way).
struct ClosedForm {
    StabilisingOutcome outcome = StabilisingOutcome::Stabilised;
    double limit = 0.0;
    double estimate = 0.0;
    double cap = 0.0;
};

ClosedForm refusal(StabilisingOutcome outcome, double limit)
{
    ClosedForm c;
    c.outcome = outcome;
    c.limit = limit;
    return c;
}

// The disc |Γ| ≤ 1/m about a reference of conductance or resistance g, in the plane of g:
// centre g(m² + 1)/(m² - 1) on the real axis, radius 2gm/(m² - 1).
struct MarginDisc {
    double centre, radius;
};

MarginDisc marginDisc(double g, double margin)
{
    const double below = margin * margin - 1.0;
    return {g * ((margin * margin + 1.0) / below), g * ((2.0 * margin) / below)};
}

// |(x - g)/(x + g)|: the reflection of an impedance x on a resistance g, or of an admittance on
// a conductance.
double reflection(const Complesso &x, double g)
{
    return magnitude(minus(x, {g, 0.0})) / magnitude(plus(x, {g, 0.0}));
}

// Port 1's kinds, in impedances (series: own = z22, transfer = z12·z21, portOne = Re z11, the
// margin's disc about r2) or in admittances (across: y22, y12·y21, Re y11, about 1/r2). Port 2's
// set is the disc through own of diameter |transfer| / (portOne + x) for the added x: the least x
// whose disc lies in the margin's solves |q - transfer·u| + |transfer|·u = radius for
// u = 1/(2(portOne + x)), q = own - centre, a linear equation once squared.
ClosedForm portOneKind(const Complesso &own, const Complesso &transfer, double portOne,
                       const MarginDisc &disc, double g)
{
    const Complesso q = minus(own, {disc.centre, 0.0});
    if (!(norm(q) < disc.radius * disc.radius))
        return refusal(StabilisingOutcome::PortTwoLimit, reflection(own, g));
    const double t = magnitude(transfer);
    if (t == 0.0) {
        return portOne > 0.0 ? refusal(StabilisingOutcome::Unverified, 0.0)
                             : refusal(StabilisingOutcome::NoLeastValue, -portOne);
    }
    const double along = q.Reale * transfer.Reale + q.Immaginaria * transfer.Immaginaria;
    ClosedForm c;
    c.estimate = (disc.radius * t - along) / (disc.radius * disc.radius - norm(q)) - portOne;
    c.cap = infinity;
    return c;
}

// Port 2's kinds: the disc of centre own - transfer/(2 portOne) and radius |transfer|/(2
// portOne) moves along the real axis by the added x; it lies in the margin's disc for x within
// sqrt((radius - ρ)² - Im²) of the centre's distance. The least such x at or above zero.
ClosedForm portTwoKind(const Complesso &own, const Complesso &transfer, double portOne,
                       const MarginDisc &disc)
{
    const double half = 0.5 / portOne;
    const Complesso v = minus(minus(own, scaled(transfer, half)), {disc.centre, 0.0});
    const double room = disc.radius - magnitude(transfer) * half;
    const double off = std::fabs(v.Immaginaria);
    if (!(room > off))
        return refusal(StabilisingOutcome::OutOfReach, 0.0);
    const double h = std::sqrt((room - off) * (room + off));
    if (!(h - v.Reale > 0.0))
        return refusal(StabilisingOutcome::OutOfReach, 0.0);
    ClosedForm c;
    c.estimate = -v.Reale - h;
    c.cap = -v.Reale;
    return c;
}

struct Admittances {
    Complesso y11, y22, transfer; // transfer = y12·y21
};

Admittances admittances(const ParametriZ &z)
{
    const Complesso transfer = times(z.z12, z.z21);
    const Complesso det = minus(times(z.z11, z.z22), transfer);
    return {overDirect(z.z22, det), overDirect(z.z11, det), overDirect(transfer, times(det, det))};
}

// An admittance's closed form turned into ohms: the conductance estimate, cap and the bound of
// NoLeastValue become 1/G.
ClosedForm inOhms(ClosedForm c)
{
    if (c.outcome == StabilisingOutcome::NoLeastValue)
        c.limit = 1.0 / c.limit;
    if (c.outcome == StabilisingOutcome::Stabilised) {
        c.estimate = 1.0 / c.estimate;
        c.cap = 1.0 / c.cap;
    }
    return c;
}

ClosedForm closedForm(const ParametriZ &z, std::array<double, 2> reference, StabilisingKind kind,
                      double margin)
{
    const double r2 = reference[1];
    switch (kind) {
    case StabilisingKind::SeriesPort1:
        return portOneKind(z.z22, times(z.z12, z.z21), z.z11.Reale, marginDisc(r2, margin), r2);
    case StabilisingKind::ShuntPort1: {
        const Admittances y = admittances(z);
        if (!(std::isfinite(y.y22.Reale) && std::isfinite(y.y22.Immaginaria)))
            return refusal(StabilisingOutcome::PortTwoLimit, 1.0); // port 2 shorted with port 1
        return inOhms(
            portOneKind(y.y22, y.transfer, y.y11.Reale, marginDisc(1.0 / r2, margin), 1.0 / r2));
    }
    case StabilisingKind::SeriesPort2:
        if (!(z.z11.Reale > 0.0))
            return refusal(StabilisingOutcome::PortOneResistance, z.z11.Reale);
        return portTwoKind(z.z22, times(z.z12, z.z21), z.z11.Reale, marginDisc(r2, margin));
    case StabilisingKind::ShuntPort2: {
        const Admittances y = admittances(z);
        if (!(y.y11.Reale > 0.0)) {
            const double shorted = overDirect(Complesso{1.0, 0.0}, y.y11).Reale;
            return refusal(StabilisingOutcome::PortOneResistance,
                           std::isfinite(shorted) ? shorted : 0.0);
        }
        return inOhms(portTwoKind(y.y22, y.transfer, y.y11.Reale, marginDisc(1.0 / r2, margin)));
    }
    }
    return {};
}

double noResistor(StabilisingKind kind)
{
    return isSeries(kind) ? 0.0 : infinity;
}

// From the estimate, the stable end of a bracket (μ reaches the margin) and the unstable one,
// each found by steps growing from 2^-50 (a few units in the last place) of the estimate by
// doubling, then bisection to adjacent doubles. In series the stable side is above, across a port
// below. None when no bracket is found within those steps (the estimate is far from the value the
// figures give).
struct Search {
    const ParametriZ &z;
    std::array<double, 2> reference;
    StabilisingKind kind;
    double margin;

    bool ok(double ohms) const { return reachesMargin(z, reference, kind, ohms, margin); }

    // x moved by the factor 1 + step towards the stable side, or away from it.
    double moved(double x, double step, bool towardsStable) const
    {
        const double factor = 1.0 + step;
        return towardsStable == isSeries(kind) ? x * factor : x / factor;
    }

    std::optional<double> settle(double estimate, double cap) const
    {
        constexpr int steps = 100;
        constexpr double firstStep = 0x1p-50;
        double stable = estimate;
        double step = firstStep;
        for (int k = 0; !ok(stable); ++k, step *= 2.0) {
            if (k == steps || stable == cap)
                return std::nullopt;
            stable = moved(estimate, step, true);
            if (isSeries(kind) ? stable > cap : stable < cap)
                stable = cap;
        }
        double unstable = estimate;
        step = firstStep;
        for (int k = 0; ok(unstable); ++k, step *= 2.0) {
            if (k == steps) {
                if (!isSeries(kind))
                    return std::nullopt;
                unstable = 0.0; // no resistor: the device, which does not reach the margin
                break;
            }
            unstable = moved(estimate, step, false);
        }
        for (;;) {
            const double middle = unstable + (stable - unstable) * 0.5;
            if (middle == unstable || middle == stable)
                return stable;
            (ok(middle) ? stable : unstable) = middle;
        }
    }
};

// Where the closed form's estimate is no positive finite number (a value at the edge of the
// doubles' reach), the search starts from one far out on the stable side of every likely one.
double startingPoint(const ParametriZ &z, std::array<double, 2> reference, StabilisingKind kind,
                     double estimate)
{
    if (estimate > 0.0 && std::isfinite(estimate))
        return estimate;
    const double scale = magnitude(z.z11) + magnitude(z.z22) + reference[0] + reference[1];
    return isSeries(kind) ? scale * 1e-12 : scale * 1e12;
}

StabilisedTwoPort twoPort(const ParametriZ &z, std::array<double, 2> reference,
                          StabilisingKind kind, double ohms, double deviceMsgDb)
{
    StabilisedTwoPort t;
    t.ohms = ohms;
    t.z = ohms == noResistor(kind) ? z : withResistor(z, kind, ohms);
    t.figures = stabilityFigures(t.z, reference);
    t.gainCostDb = deviceMsgDb - t.figures.gainDb;
    return t;
}

Stabilisation stabiliseKind(const ParametriZ &z, std::array<double, 2> reference,
                            StabilisingKind kind, double margin, const StabilityFigures &device)
{
    Stabilisation s;
    s.kind = kind;
    if (device.mu >= margin) {
        s.outcome = StabilisingOutcome::AlreadyStable;
        s.exact = twoPort(z, reference, kind, noResistor(kind), device.msgDb);
        return s;
    }
    const ClosedForm c = closedForm(z, reference, kind, margin);
    s.outcome = c.outcome;
    s.limit = c.limit;
    if (c.outcome != StabilisingOutcome::Stabilised)
        return s;
    s.closedFormOhms = c.estimate > 0.0 && std::isfinite(c.estimate) ? c.estimate : NAN;
    const Search search{z, reference, kind, margin};
    const std::optional<double> value =
        search.settle(startingPoint(z, reference, kind, c.estimate), c.cap);
    if (!value) {
        s.outcome = StabilisingOutcome::Unverified;
        return s;
    }
    s.exact = twoPort(z, reference, kind, *value, device.msgDb);
    const std::optional<double> e24 = isSeries(kind) ? e24AtOrAbove(*value) : e24AtOrBelow(*value);
    if (e24 && search.ok(*e24))
        s.standard = twoPort(z, reference, kind, *e24, device.msgDb);
    return s;
}

bool finite(const Complesso &x)
{
    return std::isfinite(x.Reale) && std::isfinite(x.Immaginaria);
}

// R across the port whose z-parameter is port, other the other port's, in s: with
// d = R + port, port becomes port·R/d, z12 and z21 are times R/d, other less z12·z21/d. Every
// value is read before any is written.
void shunt(Complesso &port, Complesso &other, ParametriZ &s, double ohms)
{
    const Complesso d = plus(port, {ohms, 0.0});
    const Complesso share = overDirect({ohms, 0.0}, d);
    const Complesso across = overDirect(times(s.z12, s.z21), d);
    port = times(port, share);
    s.z12 = times(s.z12, share);
    s.z21 = times(s.z21, share);
    other = minus(other, across);
}

} // namespace

bool isSeries(StabilisingKind kind)
{
    return kind == StabilisingKind::SeriesPort1 || kind == StabilisingKind::SeriesPort2;
}

ParametriZ withResistor(const ParametriZ &z, StabilisingKind kind, double ohms)
{
    ParametriZ s = z;
    switch (kind) {
    case StabilisingKind::SeriesPort1:
        s.z11.Reale = z.z11.Reale + ohms;
        break;
    case StabilisingKind::SeriesPort2:
        s.z22.Reale = z.z22.Reale + ohms;
        break;
    case StabilisingKind::ShuntPort1:
        shunt(s.z11, s.z22, s, ohms);
        break;
    case StabilisingKind::ShuntPort2:
        shunt(s.z22, s.z11, s, ohms);
        break;
    }
    return s;
}

bool reachesMargin(const ParametriZ &z, std::array<double, 2> reference, StabilisingKind kind,
                   double ohms, double margin)
{
    const ParametriZ s = ohms == noResistor(kind) ? z : withResistor(z, kind, ohms);
    return stabilityFigures(s, reference).mu >= margin;
}

bool Stabilisations::anyStabilises() const
{
    for (const Stabilisation &s : kinds) {
        if (s.outcome == StabilisingOutcome::Stabilised ||
            s.outcome == StabilisingOutcome::AlreadyStable)
            return true;
    }
    return false;
}

Stabilisations stabilise(const ParametriZ &z, std::array<double, 2> reference, double margin)
{
    Stabilisations result;
    result.margin = margin;
    if (!(margin > 1.0) || std::isinf(margin)) {
        result.error = StabilisationError::Margin;
        return result;
    }
    for (const double r : reference) {
        if (!(r > 0.0) || std::isinf(r)) {
            result.error = StabilisationError::Reference;
            return result;
        }
    }
    if (!(finite(z.z11) && finite(z.z12) && finite(z.z21) && finite(z.z22))) {
        result.error = StabilisationError::NotFinite;
        return result;
    }
    result.device = stabilityFigures(z, reference);
    for (std::size_t i = 0; i < stabilisingKinds.size(); ++i)
        result.kinds[i] = stabiliseKind(z, reference, stabilisingKinds[i], margin, result.device);
    return result;
}

} // namespace analysis
