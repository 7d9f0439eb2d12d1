#pragma once

#include <cfloat>
#include <cmath>

// Doubles that carry a bound on every rounding of the formula that gave them, for the checks that
// must hold in exact arithmetic: the second half of the solver's verification
// (RelazioniSenzaDeterminante.h) and the impedance a matching design presents
// (PresentedImpedance.h). A Bounded value v with error e stands for an exact value within e of v;
// a bound that is not finite, or NaN anywhere, proves nothing. Each operation is the double one,
// rounded to nearest, its bound grown by what the rounding can add.
namespace bounded {

// One rounding to nearest moves a result by less than 2^-52 of it, plus, below the normal range,
// at most the smallest subnormal. The bounds are themselves computed in doubles, rounded too: a
// few hundred roundings at most along any path, each under 2^-53 of what it rounds, all covered
// by the margin and by the four smallest subnormals each operation adds for the bounds' own
// underflow.
constexpr double relative = 0x1p-52;
constexpr double smallest = 0x1p-1074;
constexpr double underflow = 4 * smallest;
constexpr double margin = 1.0 + 0x1p-30;

struct Bounded {
    double value = 0.0;
    double error = 0.0;
};

inline Bounded rounded(double value, double error)
{
    return {value, error + relative * std::fabs(value) + underflow};
}

// x, given exactly, times 2^k: exact but where the result falls below the normal range.
inline Bounded scaled(double x, int k)
{
    const double v = std::ldexp(x, k);
    return {v, std::fabs(v) < DBL_MIN ? smallest : 0.0};
}

inline Bounded scaled(const Bounded &x, int k)
{
    return {std::ldexp(x.value, k), std::ldexp(x.error, k) + underflow};
}

inline Bounded plus(const Bounded &a, const Bounded &b)
{
    return rounded(a.value + b.value, a.error + b.error);
}

inline Bounded minus(const Bounded &a, const Bounded &b)
{
    return rounded(a.value - b.value, a.error + b.error);
}

// |(a + da)(b + db) - ab| <= |a| |db| + |b| |da| + |da| |db|; the bound's own sum is in that
// order, so that a b and b a carry different bounds' bits.
inline Bounded times(const Bounded &a, const Bounded &b)
{
    const double error =
        std::fabs(a.value) * b.error + std::fabs(b.value) * a.error + a.error * b.error;
    return rounded(a.value * b.value, error);
}

// |(a + da)/(b + db) - a/b| <= (|da| + |a/b| |db|) / (|b| - |db|), for |db| < |b|; a divisor
// that its own bound could make zero gives an infinite bound.
inline Bounded over(const Bounded &a, const Bounded &b)
{
    const double v = a.value / b.value;
    const double room = std::fabs(b.value) - b.error;
    if (!(room > 0.0))
        return {v, INFINITY};
    const double quotient = std::fabs(v) * (1.0 + relative) + smallest; // at least |a/b|
    return rounded(v, (a.error + quotient * b.error) / room);
}

} // namespace bounded
