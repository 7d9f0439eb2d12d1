#pragma once

#include "Complesso.h"

#include <cmath>

// Complex sums, products and quotients written out in doubles for the Touchstone conversions, in
// a fixed order of operations. The quotient scales by the larger part of the divisor (Smith's
// method), so that no intermediate square of a part overflows or underflows.
namespace touchstone {

inline Complesso plus(const Complesso &a, const Complesso &b)
{
    return {a.Reale + b.Reale, a.Immaginaria + b.Immaginaria};
}

inline Complesso minus(const Complesso &a, const Complesso &b)
{
    return {a.Reale - b.Reale, a.Immaginaria - b.Immaginaria};
}

inline Complesso negated(const Complesso &a)
{
    return {-a.Reale, -a.Immaginaria};
}

inline Complesso times(const Complesso &a, const Complesso &b)
{
    return {a.Reale * b.Reale - a.Immaginaria * b.Immaginaria,
            a.Reale * b.Immaginaria + a.Immaginaria * b.Reale};
}

inline Complesso scaled(const Complesso &a, double k)
{
    return {a.Reale * k, a.Immaginaria * k};
}

// a / b; b must not be zero.
inline Complesso dividedBy(const Complesso &a, const Complesso &b)
{
    if (std::fabs(b.Reale) >= std::fabs(b.Immaginaria)) {
        const double ratio = b.Immaginaria / b.Reale;
        const double denominator = b.Reale + b.Immaginaria * ratio;
        return {(a.Reale + a.Immaginaria * ratio) / denominator,
                (a.Immaginaria - a.Reale * ratio) / denominator};
    }
    const double ratio = b.Reale / b.Immaginaria;
    const double denominator = b.Reale * ratio + b.Immaginaria;
    return {(a.Reale * ratio + a.Immaginaria) / denominator,
            (a.Immaginaria * ratio - a.Reale) / denominator};
}

inline bool isZero(const Complesso &a)
{
    return a.Reale == 0.0 && a.Immaginaria == 0.0;
}

inline bool isFinite(const Complesso &a)
{
    return std::isfinite(a.Reale) && std::isfinite(a.Immaginaria);
}

} // namespace touchstone
