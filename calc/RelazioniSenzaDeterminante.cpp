#include "RelazioniSenzaDeterminante.h"

#include "BoundedArithmetic.h"
#include "PassoImmagine.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using complexops::isZero;
using immagine::interno::tolleranzaRelativa;

using bounded::Bounded;
using bounded::margin;
using bounded::minus;
using bounded::over;
using bounded::plus;
using bounded::scaled;
using bounded::times;

// A complex value with a bound on each part.
struct StimaComplessa {
    Bounded Reale, Immaginaria;
};

StimaComplessa scaled(const StimaComplessa &x, int k)
{
    return {scaled(x.Reale, k), scaled(x.Immaginaria, k)};
}

StimaComplessa minus(const StimaComplessa &x, const StimaComplessa &y)
{
    return {minus(x.Reale, y.Reale), minus(x.Immaginaria, y.Immaginaria)};
}

// The complex product in the order of operations of prodottocomplessi.
StimaComplessa times(const StimaComplessa &x, const StimaComplessa &y)
{
    return {minus(times(y.Reale, x.Reale), times(y.Immaginaria, x.Immaginaria)),
            plus(times(y.Immaginaria, x.Reale), times(y.Reale, x.Immaginaria))};
}

// The exponent of the largest of the finite magnitudes: scaled by its opposite, the largest lies in
// [1, 2). 0 when all are zero, which no scale changes.
int esponente(std::initializer_list<double> valori)
{
    double grandezza = 0.0;
    for (const double v : valori)
        grandezza = std::max(grandezza, std::fabs(v));
    return grandezza > 0.0 ? std::ilogb(grandezza) : 0;
}

int esponente(const Complesso &x)
{
    return esponente({x.Reale, x.Immaginaria});
}

StimaComplessa scaled(const Complesso &x, int k)
{
    return {scaled(x.Reale, k), scaled(x.Immaginaria, k)};
}

// x / y by the direct formula of rapportocomplessi; y lies near 1.
StimaComplessa over(const StimaComplessa &x, const StimaComplessa &y)
{
    const Bounded denominatore = plus(times(y.Reale, y.Reale), times(y.Immaginaria, y.Immaginaria));
    const Bounded reale = plus(times(y.Reale, x.Reale), times(y.Immaginaria, x.Immaginaria));
    const Bounded immaginaria = minus(times(y.Reale, x.Immaginaria), times(y.Immaginaria, x.Reale));
    return {over(reale, denominatore), over(immaginaria, denominatore)};
}

// z12·z21 / divisore, on the scale 2^k: a value v stands as v·2^k. The divisor, not zero, is
// itself on the scale 2^kd, near 1, and z12 and z21 are finite. Each factor is brought near 1 by a
// power of two of its own, so that the products fall below the normal range only where they are
// negligible against the result.
StimaComplessa trasferimento(const ParametriZ &z, const StimaComplessa &divisore, int kd, int k)
{
    if (isZero(z.z12) || isZero(z.z21))
        return {};
    const int a = esponente(z.z12), b = esponente(z.z21);
    const int c = esponente({divisore.Reale.value, divisore.Immaginaria.value});
    const StimaComplessa prodotto = times(scaled(z.z12, -a), scaled(z.z21, -b));
    return scaled(over(prodotto, scaled(divisore, -c)), a + b - c + kd + k);
}

// zaa - z12·z21 / (zbb + conj(altra)) - propria: the residual of one relation, with propria on
// the scale that brings the larger of zaa and propria near 1, where all three terms of the residual
// are at the size of what it checks. The divisor is summed on a scale of its own.
StimaComplessa residuo(const ParametriZ &z, const Complesso &zaa, const Complesso &zbb,
                       const Complesso &altra, const Complesso &propria, StimaComplessa &scalata)
{
    const int kd = -esponente({zbb.Reale, zbb.Immaginaria, altra.Reale, altra.Immaginaria});
    const StimaComplessa divisore{
        plus(scaled(zbb.Reale, kd), scaled(altra.Reale, kd)),
        minus(scaled(zbb.Immaginaria, kd), scaled(altra.Immaginaria, kd))};
    if (isZero({divisore.Reale.value, divisore.Immaginaria.value}))
        return {{NAN, INFINITY}, {NAN, INFINITY}};
    const int k = -esponente({zaa.Reale, zaa.Immaginaria, propria.Reale, propria.Immaginaria});
    scalata = scaled(propria, k);
    return minus(minus(scaled(zaa, k), trasferimento(z, divisore, kd, k)), scalata);
}

bool piccolo(const Bounded &residuo, double limite)
{
    return std::fabs(residuo.value) + residuo.error * margin <= limite;
}

// A lower bound of |x| with only the operations that IEEE 754 rounds exactly (no hypot, whose last
// bit differs between C libraries): the components brought near 1, the square root of the sum of
// their squares, a little less than each rounding could have added.
double moduloMinimo(const StimaComplessa &x)
{
    const int e = esponente({x.Reale.value, x.Immaginaria.value});
    const double r = std::ldexp(x.Reale.value, -e), i = std::ldexp(x.Immaginaria.value, -e);
    const double modulo = std::ldexp(std::sqrt(r * r + i * i) * (1.0 - 0x1p-50), e);
    return modulo - x.Reale.error - x.Immaginaria.error;
}

// Each component of the residual, with its bound, within tolleranzaRelativa of |impedenza|, as
// the first half of the verification asks of its own residuals.
bool soddisfatta(const StimaComplessa &residuo, const StimaComplessa &impedenza)
{
    const double limite = tolleranzaRelativa * moduloMinimo(impedenza);
    return piccolo(residuo.Reale, limite) && piccolo(residuo.Immaginaria, limite);
}

} // namespace

namespace immagine::interno {

bool relazioniSoddisfatte(const ParametriZ &z, const Complesso &zi1, const Complesso &zi2)
{
    for (const Complesso &c : {z.z11, z.z12, z.z21, z.z22, zi1, zi2}) {
        if (!finito(c))
            return false;
    }
    // Each impedance is checked at its own size; one that is zero has no size to check against.
    if (isZero(zi1) || isZero(zi2))
        return false;
    StimaComplessa a, b;
    const StimaComplessa residuo1 = residuo(z, z.z11, z.z22, zi2, zi1, a);
    const StimaComplessa residuo2 = residuo(z, z.z22, z.z11, zi1, zi2, b);
    return soddisfatta(residuo1, a) && soddisfatta(residuo2, b);
}

} // namespace immagine::interno
