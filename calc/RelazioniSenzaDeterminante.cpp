#include "RelazioniSenzaDeterminante.h"

#include "PassoImmagine.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <initializer_list>

namespace {

using complexops::isZero;
using immagine::interno::tolleranzaRelativa;

// One rounding to nearest moves a result by at most half an ulp: less than 2^-52 of the rounded
// result, plus, where the result falls below the normal range, at most the smallest subnormal.
constexpr double relativo = 0x1p-52;
constexpr double minimo = 0x1p-1074;
// The bounds are themselves computed in doubles, rounded too: a few hundred roundings at most
// along any path, each under 2^-53 of what it rounds, all covered by this margin and by the four
// smallest subnormals each operation adds for the bounds' own underflow.
constexpr double margine = 1.0 + 0x1p-30;
constexpr double sottoflusso = 4 * minimo;

// A value computed in doubles with a bound on its distance from the exact value of the formula
// that gave it: |valore - esatto| <= errore. A bound that is not finite, or NaN, decides nothing.
struct Stima {
    double valore = 0.0;
    double errore = 0.0;
};

struct StimaComplessa {
    Stima Reale, Immaginaria;
};

// x, given exactly, scaled by 2^k: exact but where the result falls below the normal range.
Stima scalato(double x, int k)
{
    const double v = std::ldexp(x, k);
    return {v, std::fabs(v) < DBL_MIN ? minimo : 0.0};
}

Stima scalato(const Stima &x, int k)
{
    const double v = std::ldexp(x.valore, k);
    return {v, std::ldexp(x.errore, k) + sottoflusso};
}

Stima arrotonda(double valore, double errore)
{
    return {valore, errore + relativo * std::fabs(valore) + sottoflusso};
}

Stima piu(const Stima &a, const Stima &b)
{
    return arrotonda(a.valore + b.valore, a.errore + b.errore);
}

Stima meno(const Stima &a, const Stima &b)
{
    return arrotonda(a.valore - b.valore, a.errore + b.errore);
}

// |(a + da)(b + db) - ab| <= |a| |db| + |b| |da| + |da| |db|
Stima per(const Stima &a, const Stima &b)
{
    const double errore =
        std::fabs(a.valore) * b.errore + std::fabs(b.valore) * a.errore + a.errore * b.errore;
    return arrotonda(a.valore * b.valore, errore);
}

// |(a + da)/(b + db) - a/b| <= (|da| + |a/b| |db|) / (|b| - |db|), for |db| < |b|; a divisor
// that its own bound could make zero gives an infinite bound.
Stima diviso(const Stima &a, const Stima &b)
{
    const double v = a.valore / b.valore;
    const double margineDivisore = std::fabs(b.valore) - b.errore;
    if (!(margineDivisore > 0.0))
        return {v, INFINITY};
    const double quoziente = std::fabs(v) * (1.0 + relativo) + minimo; // at least |a/b|
    return arrotonda(v, (a.errore + quoziente * b.errore) / margineDivisore);
}

StimaComplessa scalato(const StimaComplessa &x, int k)
{
    return {scalato(x.Reale, k), scalato(x.Immaginaria, k)};
}

StimaComplessa meno(const StimaComplessa &x, const StimaComplessa &y)
{
    return {meno(x.Reale, y.Reale), meno(x.Immaginaria, y.Immaginaria)};
}

// The complex product in the order of operations of prodottocomplessi.
StimaComplessa per(const StimaComplessa &x, const StimaComplessa &y)
{
    return {meno(per(y.Reale, x.Reale), per(y.Immaginaria, x.Immaginaria)),
            piu(per(y.Immaginaria, x.Reale), per(y.Reale, x.Immaginaria))};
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

StimaComplessa scalato(const Complesso &x, int k)
{
    return {scalato(x.Reale, k), scalato(x.Immaginaria, k)};
}

// x / y by the direct formula of rapportocomplessi; y lies near 1.
StimaComplessa diviso(const StimaComplessa &x, const StimaComplessa &y)
{
    const Stima denominatore = piu(per(y.Reale, y.Reale), per(y.Immaginaria, y.Immaginaria));
    const Stima reale = piu(per(y.Reale, x.Reale), per(y.Immaginaria, x.Immaginaria));
    const Stima immaginaria = meno(per(y.Reale, x.Immaginaria), per(y.Immaginaria, x.Reale));
    return {diviso(reale, denominatore), diviso(immaginaria, denominatore)};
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
    const int c = esponente({divisore.Reale.valore, divisore.Immaginaria.valore});
    const StimaComplessa prodotto = per(scalato(z.z12, -a), scalato(z.z21, -b));
    return scalato(diviso(prodotto, scalato(divisore, -c)), a + b - c + kd + k);
}

// zaa - z12·z21 / (zbb + conj(altra)) - propria: the residual of one relation, with propria on
// the scale that brings the larger of zaa and propria near 1, where all three terms of the residual
// are at the size of what it checks. The divisor is summed on a scale of its own.
StimaComplessa residuo(const ParametriZ &z, const Complesso &zaa, const Complesso &zbb,
                       const Complesso &altra, const Complesso &propria, StimaComplessa &scalata)
{
    const int kd = -esponente({zbb.Reale, zbb.Immaginaria, altra.Reale, altra.Immaginaria});
    const StimaComplessa divisore{
        piu(scalato(zbb.Reale, kd), scalato(altra.Reale, kd)),
        meno(scalato(zbb.Immaginaria, kd), scalato(altra.Immaginaria, kd))};
    if (isZero({divisore.Reale.valore, divisore.Immaginaria.valore}))
        return {{NAN, INFINITY}, {NAN, INFINITY}};
    const int k = -esponente({zaa.Reale, zaa.Immaginaria, propria.Reale, propria.Immaginaria});
    scalata = scalato(propria, k);
    return meno(meno(scalato(zaa, k), trasferimento(z, divisore, kd, k)), scalata);
}

bool piccolo(const Stima &residuo, double limite)
{
    return std::fabs(residuo.valore) + residuo.errore * margine <= limite;
}

// A lower bound of |x| with only the operations that IEEE 754 rounds exactly (no hypot, whose last
// bit differs between C libraries): the components brought near 1, the square root of the sum of
// their squares, a little less than each rounding could have added.
double moduloMinimo(const StimaComplessa &x)
{
    const int e = esponente({x.Reale.valore, x.Immaginaria.valore});
    const double r = std::ldexp(x.Reale.valore, -e), i = std::ldexp(x.Immaginaria.valore, -e);
    const double modulo = std::ldexp(std::sqrt(r * r + i * i) * (1.0 - 0x1p-50), e);
    return modulo - x.Reale.errore - x.Immaginaria.errore;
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
