#include "PresentedImpedance.h"

#include "BoundedArithmetic.h"
#include "RepeatableMath.h"

#include <algorithm>
#include <cmath>

namespace analysis {

namespace {

constexpr double twoPi = 6.283185307179586;

using bounded::Bounded;
using bounded::margin;
using bounded::minus;
using bounded::over;
using bounded::plus;
using bounded::relative;
using bounded::rounded;
using bounded::scaled;
using bounded::smallest;
using bounded::times;
using bounded::underflow;

// The repeatable sine and cosine of degrees are good to a few units in the last place of their
// result (RepeatableMath.h; the matching tests hold them to 16 against 50 digits).
constexpr double trigonometric = 0x1p-48;

struct BoundedComplex {
    Bounded real, imaginary;
};

Bounded negated(const Bounded &x)
{
    return {-x.value, x.error};
}

BoundedComplex scaled(const BoundedComplex &x, int k)
{
    return {scaled(x.real, k), scaled(x.imaginary, k)};
}

BoundedComplex product(const BoundedComplex &x, const BoundedComplex &y)
{
    return {minus(times(x.real, y.real), times(x.imaginary, y.imaginary)),
            plus(times(x.real, y.imaginary), times(x.imaginary, y.real))};
}

// 1/y, with y brought near 1 by a power of two first so that its square neither overflows nor
// underflows.
BoundedComplex inverse(const BoundedComplex &y)
{
    const double size = std::max(std::fabs(y.real.value), std::fabs(y.imaginary.value));
    if (!(size > 0.0) || !std::isfinite(size))
        return {{NAN, INFINITY}, {NAN, INFINITY}};
    const int k = std::ilogb(size);
    const BoundedComplex near = scaled(y, -k);
    const Bounded square = plus(times(near.real, near.real), times(near.imaginary, near.imaginary));
    return scaled(BoundedComplex{over(near.real, square), negated(over(near.imaginary, square))},
                  -k);
}

BoundedComplex quotient(const BoundedComplex &x, const BoundedComplex &y)
{
    return product(x, inverse(y));
}

// (w v)^±1 · 2^k for w, v > 0 and finite, w = 2π f as rounded (within 2^-52 of the exact 2π f):
// each factor brought near 1 first, so that the product neither overflows nor underflows before
// its scale.
Bounded partTerm(double w, double v, bool inverted, int k)
{
    const int a = std::ilogb(w), b = std::ilogb(v);
    const double wNear = std::ldexp(w, -a);
    const Bounded omega{wNear, relative * wNear + std::ldexp(smallest, -a)};
    const Bounded p = times(omega, {std::ldexp(v, -b), 0.0});
    if (inverted)
        return scaled(over({1.0, 0.0}, p), k - a - b);
    return scaled(p, k + a + b);
}

bool usable(const Element &e)
{
    return e.part == Part::None || (e.value > 0.0 && std::isfinite(e.value));
}

// The series element's reactance times 2^-scale and the shunt one's susceptance times 2^scale.
Bounded reactance(const Element &e, double w, int scale)
{
    switch (e.part) {
    case Part::Inductor:
        return partTerm(w, e.value, false, -scale);
    case Part::Capacitor:
        return negated(partTerm(w, e.value, true, -scale));
    case Part::None:
        break;
    }
    return {};
}

Bounded susceptance(const Element &e, double w, int scale)
{
    switch (e.part) {
    case Part::Capacitor:
        return partTerm(w, e.value, false, scale);
    case Part::Inductor:
        return negated(partTerm(w, e.value, true, scale));
    case Part::None:
        break;
    }
    return {};
}

// The sine and cosine of degrees as held, each within its bound of the exact ones.
void sineCosine(double degrees, Bounded &sine, Bounded &cosine)
{
    double s = 0.0, c = 0.0;
    repeatable::sineCosineDegrees(degrees, s, c);
    sine = {s, trigonometric * std::fabs(s) + underflow};
    cosine = {c, trigonometric * std::fabs(c) + underflow};
}

bool usableDegrees(double degrees)
{
    return degrees >= 0.0 && degrees <= 180.0;
}

// A double-double: hi + lo with |lo| <= half an ulp of hi, products and sums of two doubles held
// exactly (Dekker's splitting, so no fused multiply-add is needed).
struct Twofold {
    double hi = 0.0, lo = 0.0;
};

Twofold twoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

Twofold fastTwoSum(double a, double b) // |a| >= |b|
{
    const double s = a + b;
    return {s, b - (s - a)};
}

Twofold twoProduct(double a, double b)
{
    constexpr double split = 134217729.0; // 2^27 + 1
    const double p = a * b;
    const double ta = split * a, tb = split * b;
    const double ah = ta - (ta - a), al = a - ah;
    const double bh = tb - (tb - b), bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

// x·b, within a few units of 2^-104 of it, for factors near 1.
Twofold times(const Twofold &x, double b)
{
    const Twofold p = twoProduct(x.hi, b);
    return fastTwoSum(p.hi, p.lo + x.lo * b);
}

// 4π² in two parts.
constexpr Twofold fourPiSquared{39.47841760435743, 2.5061182034958845e-15};

// ω²·L·C - 1 for an inductor L and a capacitor C at f: where the two resonate, ω²LC lies within
// the design's own roundings of 1, and the digits that tell it from 1 are the ones that matter.
// Formed in double-doubles on the factors' mantissas (exact but for a few units of 2^-104), with
// the exponents apart; far from 1 in plain doubles.
Bounded resonance(double f, double l, double c)
{
    int ef = 0, el = 0, ec = 0;
    const double mf = std::frexp(f, &ef), ml = std::frexp(l, &el), mc = std::frexp(c, &ec);
    const int e = 2 * ef + el + ec;
    Twofold q = times(times(times(times(fourPiSquared, mf), mf), ml), mc);
    if (e < -200 || e > 200) {
        const double v = std::ldexp(q.hi, e);
        return rounded(v - 1.0, 0x1p-50 * std::fabs(v));
    }
    q = {std::ldexp(q.hi, e), std::ldexp(q.lo, e)};
    const Twofold d = twoSum(q.hi, -1.0);
    const double v = d.hi + (d.lo + q.lo);
    return rounded(v, 0x1p-98 * std::fabs(q.hi));
}

// X·B - 1 for the series reactance X and the shunt susceptance B of an L-section (x and b scaled
// by 2^-scale and 2^scale: their product is X·B): for a series L with a shunt C, ω²LC - 1; for a
// series C with a shunt L, 1/(ω²LC) - 1 = -(ω²LC - 1)/(ω²LC); else no digits cancel.
Bounded productLessOne(const MatchingDesign &d, double f, const Bounded &x, const Bounded &b)
{
    const Part series = d.series.part, shunt = d.shunt.part;
    if (series == Part::Inductor && shunt == Part::Capacitor)
        return resonance(f, d.series.value, d.shunt.value);
    if (series == Part::Capacitor && shunt == Part::Inductor) {
        const Bounded p = resonance(f, d.shunt.value, d.series.value);
        return negated(over(p, plus(p, {1.0, 0.0})));
    }
    return minus(times(x, b), {1.0, 0.0});
}

// The presented impedance times 2^-scale, in forms where the resonance above is the only
// difference of nearly equal terms:
//   shunt first  1/(G + jB) + jX = (G + j(X G² + B (X B - 1))) / (G² + B²),  G = 1/R;
//   series first 1/(1/(R + jX) + jB) = (R² + X²) / (R + j(B R² + X (X B - 1))).
// Each brought near 1 by one more power of two k before it is squared.
BoundedComplex lumpedPresented(const MatchingDesign &d, double r, double f, double w, int scale)
{
    const Bounded b = susceptance(d.shunt, w, scale);
    const Bounded x = reactance(d.series, w, scale);
    const Bounded p = productLessOne(d, f, x, b);
    if (d.kind == MatchingKind::ShuntFirst) {
        const int c = std::ilogb(r);
        const Bounded g = scaled(over({1.0, 0.0}, {std::ldexp(r, -c), 0.0}), scale - c);
        const double size = std::max(std::fabs(g.value), std::fabs(b.value));
        if (!(size > 0.0) || !std::isfinite(size))
            return {{NAN, INFINITY}, {NAN, INFINITY}};
        const int k = std::ilogb(size);
        const Bounded gk = scaled(g, -k), bk = scaled(b, -k), xk = scaled(x, k);
        const Bounded square = plus(times(gk, gk), times(bk, bk));
        const Bounded imaginary = plus(times(xk, times(gk, gk)), times(bk, p));
        return scaled(BoundedComplex{over(gk, square), over(imaginary, square)}, -k);
    }
    const Bounded rs = scaled(r, -scale);
    const double size = std::max(std::fabs(rs.value), std::fabs(x.value));
    if (!(size > 0.0) || !std::isfinite(size))
        return {{NAN, INFINITY}, {NAN, INFINITY}};
    const int k = std::ilogb(size);
    const Bounded rk = scaled(rs, -k), xk = scaled(x, -k), bk = scaled(b, k);
    const Bounded square = plus(times(rk, rk), times(xk, xk));
    const BoundedComplex y{rk, plus(times(bk, times(rk, rk)), times(xk, p))};
    const BoundedComplex z = inverse(y);
    return scaled(BoundedComplex{times(square, z.real), times(square, z.imaginary)}, k);
}

BoundedComplex stubPresented(const MatchingDesign &d, double r, int scale)
{
    Bounded s, c;
    sineCosine(d.stubDegrees, s, c);
    const bool open = d.kind == MatchingKind::OpenStub;
    const Bounded b = open ? over(s, c) : negated(over(c, s));
    // Normalised to R: the stub across R gives zs = 1/(1 + jb); the line of d degrees turns it
    // into (zs cos d + j sin d) / (cos d + j zs sin d).
    const BoundedComplex zs = inverse({{1.0, 0.0}, b});
    sineCosine(d.lineDegrees, s, c);
    const BoundedComplex top{times(zs.real, c), plus(times(zs.imaginary, c), s)};
    const BoundedComplex bottom{minus(c, times(zs.imaginary, s)), times(zs.real, s)};
    const BoundedComplex z = quotient(top, bottom);
    const Bounded rs = scaled(r, -scale);
    return {times(z.real, rs), times(z.imaginary, rs)};
}

bool evaluable(const MatchingDesign &d)
{
    if (d.kind == MatchingKind::OpenStub || d.kind == MatchingKind::ShortStub)
        return usableDegrees(d.stubDegrees) && usableDegrees(d.lineDegrees);
    return usable(d.shunt) && usable(d.series);
}

// |x| plus its bound, rounded upwards.
double atMost(const Bounded &x)
{
    return (std::fabs(x.value) + x.error * margin) * margin;
}

} // namespace

PresentedCheck checkPresented(const MatchingDesign &d, const Complesso &target, double r, double f)
{
    PresentedCheck check{{NAN, NAN}, false};
    const double w = twoPi * f;
    if (!evaluable(d) || !std::isfinite(w) || !(w > 0.0))
        return check;
    const int scale = std::ilogb(std::max(std::fabs(target.Reale), std::fabs(target.Immaginaria)));
    const BoundedComplex z = d.kind == MatchingKind::OpenStub || d.kind == MatchingKind::ShortStub
                                 ? stubPresented(d, r, scale)
                                 : lumpedPresented(d, r, f, w, scale);
    check.presented = {std::ldexp(z.real.value, scale), std::ldexp(z.imaginary.value, scale)};
    const double dr = atMost(minus(z.real, scaled(target.Reale, -scale)));
    const double di = atMost(minus(z.imaginary, scaled(target.Immaginaria, -scale)));
    if (!(dr <= 1.0 && di <= 1.0))
        return check;
    // The target's size, near 1 to 4 at this scale, from below.
    const double tr = std::ldexp(target.Reale, -scale), ti = std::ldexp(target.Immaginaria, -scale);
    const double size = (tr * tr + ti * ti) * (1.0 - 0x1p-48);
    check.within = (dr * dr + di * di) * margin <= matchingTolerance * matchingTolerance * size;
    return check;
}

} // namespace analysis
