#pragma once

#include "Complesso.h"

#include <algorithm>
#include <cmath>

// Complex arithmetic written out in doubles, in a fixed order of operations, so that every result
// is reproducible to the bit natively and in WebAssembly: the one set of complex operations of the
// solver, the Touchstone reader and the analysis. Each operation that exists in two orders of
// operations has both, each named for what it is, so that no caller's bits depend on which copy
// it took. Defined here, forced inline, so that the solver's loop inlines them.

// (a + jb) * (c + jd). Results come back through Reale and Immaginaria, which must be variables
// distinct from the four inputs (Reale is written before Immaginaria is computed).
[[gnu::always_inline]] inline void prodottocomplessi(const double &a, const double &b,
                                                     const double &c, const double &d,
                                                     double &Reale, double &Immaginaria)
{
    Reale = c * a - d * b;
    Immaginaria = d * a + c * b;
}

// (a + jb) / (c + jd) by the direct formula, without scaling; a zero divisor gives NaNs, never
// a trap. Results as prodottocomplessi's.
[[gnu::always_inline]] inline void rapportocomplessi(const double &a, const double &b,
                                                     const double &c, const double &d,
                                                     double &Reale, double &Immaginaria)
{
    const double denominatore = c * c + d * d;
    Reale = (c * a + d * b) / denominatore;
    Immaginaria = (c * b - d * a) / denominatore;
}

// The same on Complesso values, for every library. Impedances, admittances and reflection
// coefficients alike: the operations carry no unit.
namespace complexops {

#define MOLTRENA_INLINE [[gnu::always_inline]] inline

MOLTRENA_INLINE Complesso plus(const Complesso &x, const Complesso &y)
{
    return {x.Reale + y.Reale, x.Immaginaria + y.Immaginaria};
}

MOLTRENA_INLINE Complesso minus(const Complesso &x, const Complesso &y)
{
    return {x.Reale - y.Reale, x.Immaginaria - y.Immaginaria};
}

// 1 - x, as minus({1, 0}, x): an imaginary part of +0 gives +0, never -0.
MOLTRENA_INLINE Complesso oneMinus(const Complesso &x)
{
    return {1.0 - x.Reale, 0.0 - x.Immaginaria};
}

// -x, each part's sign flipped (a zero part becomes the other zero).
MOLTRENA_INLINE Complesso negated(const Complesso &x)
{
    return {-x.Reale, -x.Immaginaria};
}

MOLTRENA_INLINE Complesso conjugate(const Complesso &x)
{
    return {x.Reale, -x.Immaginaria};
}

// x y by prodottocomplessi: (Re x Re y − Im x Im y, Im x Re y + Re x Im y), each product rounded.
MOLTRENA_INLINE Complesso times(const Complesso &x, const Complesso &y)
{
    Complesso r;
    prodottocomplessi(x.Reale, x.Immaginaria, y.Reale, y.Immaginaria, r.Reale, r.Immaginaria);
    return r;
}

// x times the real a.
MOLTRENA_INLINE Complesso scaled(const Complesso &x, double a)
{
    return {x.Reale * a, x.Immaginaria * a};
}

// x times 2^k, each part by ldexp: exact but where a part falls below the normal range.
inline Complesso timesPowerOfTwo(const Complesso &x, int k)
{
    return {std::ldexp(x.Reale, k), std::ldexp(x.Immaginaria, k)};
}

// |x|², unscaled: it overflows beyond about 1e154 and underflows below 1e-154.
MOLTRENA_INLINE double norm(const Complesso &x)
{
    return x.Reale * x.Reale + x.Immaginaria * x.Immaginaria;
}

// |x| as the square root of norm(x), with norm's range.
MOLTRENA_INLINE double magnitude(const Complesso &x)
{
    return std::sqrt(norm(x));
}

// |x|, its parts scaled by a power of two (exactly) so that no square overflows or underflows;
// not the same bits as magnitude.
inline double magnitudeScaled(const Complesso &x)
{
    const double a = std::fabs(x.Reale);
    const double b = std::fabs(x.Immaginaria);
    const double largest = std::max(a, b);
    if (largest == 0.0 || !std::isfinite(largest))
        return largest;
    int exponent = 0;
    std::frexp(largest, &exponent);
    const double u = std::ldexp(a, -exponent);
    const double v = std::ldexp(b, -exponent);
    return std::ldexp(std::sqrt(u * u + v * v), exponent);
}

// The four divisions, each its own bits:
// x / y by rapportocomplessi's direct formula, without scaling: |y|² overflows beyond about
// 1e154 and underflows below 1e-154; a zero divisor gives NaNs.
MOLTRENA_INLINE Complesso overDirect(const Complesso &x, const Complesso &y)
{
    Complesso r;
    rapportocomplessi(x.Reale, x.Immaginaria, y.Reale, y.Immaginaria, r.Reale, r.Immaginaria);
    return r;
}

// 1 / x = (Re x / |x|², -Im x / |x|²), with norm's range.
MOLTRENA_INLINE Complesso reciprocal(const Complesso &x)
{
    const double d = norm(x);
    return {x.Reale / d, -x.Immaginaria / d};
}

// x / y as x times reciprocal(y): one rounding more than overDirect, not its bits.
MOLTRENA_INLINE Complesso overReciprocal(const Complesso &x, const Complesso &y)
{
    return times(x, reciprocal(y));
}

// x / y by the direct formula with both brought near 1 by the power of two that does it for y,
// so that the divisor's square neither overflows nor underflows; a zero or non-finite divisor
// is divided directly. The scale 2^-k is a double: a divisor whose larger part is below 2^-1023
// (subnormal) gives NaNs.
inline Complesso overScaled(const Complesso &x, const Complesso &y)
{
    const double size = std::fmax(std::fabs(y.Reale), std::fabs(y.Immaginaria));
    if (!(size > 0.0) || !std::isfinite(size))
        return overDirect(x, y);
    const int k = std::ilogb(size);
    return overDirect(scaled(x, std::ldexp(1.0, -k)), scaled(y, std::ldexp(1.0, -k)));
}

// x / y by Smith's method: scaled by the ratio of the divisor's smaller part to its larger, so
// that no intermediate square of a part overflows or underflows; y must not be zero.
inline Complesso overSmith(const Complesso &x, const Complesso &y)
{
    if (std::fabs(y.Reale) >= std::fabs(y.Immaginaria)) {
        const double ratio = y.Immaginaria / y.Reale;
        const double denominator = y.Reale + y.Immaginaria * ratio;
        return {(x.Reale + x.Immaginaria * ratio) / denominator,
                (x.Immaginaria - x.Reale * ratio) / denominator};
    }
    const double ratio = y.Reale / y.Immaginaria;
    const double denominator = y.Reale * ratio + y.Immaginaria;
    return {(x.Reale * ratio + x.Immaginaria) / denominator,
            (x.Immaginaria * ratio - x.Reale) / denominator};
}

// The principal square root of x, the one with a real part of at least zero: from t =
// sqrt((|x| + |Re x|) / 2), (t, Im x / 2t) for Re x >= 0, else (|Im x| / 2t, t with the sign of
// Im x). Halving before the sum keeps it finite for any finite x.
inline Complesso principalRoot(const Complesso &x)
{
    const double t = std::sqrt(0.5 * magnitudeScaled(x) + 0.5 * std::fabs(x.Reale));
    if (t == 0.0)
        return {0.0, 0.0};
    if (x.Reale >= 0.0)
        return {t, x.Immaginaria / (2.0 * t)};
    return {std::fabs(x.Immaginaria) / (2.0 * t), std::copysign(t, x.Immaginaria)};
}

MOLTRENA_INLINE bool isZero(const Complesso &x)
{
    return x.Reale == 0.0 && x.Immaginaria == 0.0;
}

MOLTRENA_INLINE bool isFinite(const Complesso &x)
{
    return std::isfinite(x.Reale) && std::isfinite(x.Immaginaria);
}

#undef MOLTRENA_INLINE

} // namespace complexops
