#include "NetworkChain.h"

#include "AritmeticaComplessa.h"
#include "RepeatableMath.h"

namespace analysis {

namespace {

using namespace complexops;

constexpr double twoPi = 6.283185307179586;

// 1/Q of a part: 0 for an ideal one.
double lossOf(const Element &e, const PartQuality &quality)
{
    return 1.0 / (e.part == Part::Inductor ? quality.inductor : quality.capacitor);
}

// An inductor ωL (1/Q + j) in series; a capacitor (1/Q - j) / ωC, kept as its matrix times ωC,
// so that at 0 Hz (an open in series) the matrix stays finite.
Chain seriesPart(const Element &e, double w, const PartQuality &quality)
{
    const double q = lossOf(e, quality);
    switch (e.part) {
    case Part::Inductor: {
        const double x = w * e.value;
        return {{1.0, 0.0}, {x * q, x}, {}, {1.0, 0.0}};
    }
    case Part::Capacitor: {
        const double wc = w * e.value;
        return {{wc, 0.0}, {q, -1.0}, {}, {wc, 0.0}, wc};
    }
    case Part::None:
        break;
    }
    return {};
}

// The same parts across the line; a shunt inductor kept as its matrix times ωL (a short at 0 Hz).
Chain shuntPart(const Element &e, double w, const PartQuality &quality)
{
    const double q = lossOf(e, quality);
    switch (e.part) {
    case Part::Capacitor:
        return {{1.0, 0.0}, {}, overDirect({w * e.value, 0.0}, {q, -1.0}), {1.0, 0.0}};
    case Part::Inductor: {
        const double wl = w * e.value;
        return {{wl, 0.0}, {}, overDirect({1.0, 0.0}, {q, 1.0}), {wl, 0.0}, wl};
    }
    case Part::None:
        break;
    }
    return {};
}

// A stub across the line, open or short at its far end, of impedance r and the given degrees:
// the admittance j tan(l)/r, or -j cot(l)/r, as (cos l, 0; j sin l / r, cos l) / cos l (the sine
// for a short stub).
Chain stub(bool open, double degrees, double r)
{
    double s = 0.0, c = 0.0;
    repeatable::sineCosineDegrees(degrees, s, c);
    const double keep = open ? c : s;
    return {{keep, 0.0}, {}, {0.0, open ? s / r : -c / r}, {keep, 0.0}, keep};
}

// A line of impedance r and the given degrees.
Chain line(double degrees, double r)
{
    double s = 0.0, c = 0.0;
    repeatable::sineCosineDegrees(degrees, s, c);
    return {{c, 0.0}, {0.0, r * s}, {0.0, s / r}, {c, 0.0}};
}

} // namespace

Chain then(const Chain &x, const Chain &y)
{
    return {plus(times(x.a, y.a), times(x.b, y.c)), plus(times(x.a, y.b), times(x.b, y.d)),
            plus(times(x.c, y.a), times(x.d, y.c)), plus(times(x.c, y.b), times(x.d, y.d)),
            x.scale * y.scale};
}

std::array<Chain, 2> stages(const MatchingDesign &d, double r, double f, double f0,
                            const PartQuality &quality)
{
    const double w = twoPi * f;
    switch (d.kind) {
    case MatchingKind::ShuntFirst:
        return {shuntPart(d.shunt, w, quality), seriesPart(d.series, w, quality)};
    case MatchingKind::SeriesFirst:
        return {seriesPart(d.series, w, quality), shuntPart(d.shunt, w, quality)};
    case MatchingKind::OpenStub:
    case MatchingKind::ShortStub:
        break;
    }
    const double turn = f / f0;
    return {stub(d.kind == MatchingKind::OpenStub, d.stubDegrees * turn, r),
            line(d.lineDegrees * turn, r)};
}

Chain deviceTimesZ21(const ParametriZ &z)
{
    return {z.z11, minus(times(z.z11, z.z22), times(z.z12, z.z21)), {1.0, 0.0}, z.z22};
}

} // namespace analysis
