#include "StabilityFigures.h"

#include "AritmeticaComplessa.h"
#include "RepeatableMath.h"

#include <algorithm>
#include <cmath>

namespace analysis {

namespace {

using namespace complexops;

double decibel(double rapportoDiPotenza)
{
    return 10.0 * repeatable::logTen(rapportoDiPotenza);
}

// K, MAG and MSG from z, which do not depend on the references. With a = 2 Re z11 Re z22 -
// Re(z12·z21) and p = |z12|·|z21|, K = a / p and MAG = MSG (K - sqrt(K² - 1)) =
// |z21|² / (a + sqrt((a - p)(a + p))), finite for a unilateral two-port, where K is infinite.
// Beside them the source and load impedances of the simultaneous conjugate match, where it
// exists: ZS = sqrt((a - p)(a + p)) / (2 Re z22) + j(Im(z12·z21) / (2 Re z22) - Im z11), and ZL
// the same with the ports swapped; all times 2^-scale.
struct FigureDaZ {
    double k, mag, msg;
    Complesso sorgente, carico;
    int scala = 0;
};

// z times 2^k: exact but where a part falls below the normal range.
ParametriZ scalata(const ParametriZ &z, int k)
{
    return {timesPowerOfTwo(z.z11, k), timesPowerOfTwo(z.z12, k), timesPowerOfTwo(z.z21, k),
            timesPowerOfTwo(z.z22, k)};
}

// The exponent that brings the largest of z's finite parts into [1, 2); 0 when all are zero.
int esponente(const ParametriZ &z)
{
    double grandezza = 0.0;
    for (const Complesso &x : {z.z11, z.z12, z.z21, z.z22}) {
        for (const double v : {x.Reale, x.Immaginaria}) {
            if (std::isfinite(v))
                grandezza = std::fmax(grandezza, std::fabs(v));
        }
    }
    return grandezza > 0.0 ? std::ilogb(grandezza) : 0;
}

// On z brought near 1 by a power of two, so that the products of four parts neither overflow nor
// underflow: the figures do not depend on z's scale, and are the same bits at every scale whose
// parts are normal doubles.
FigureDaZ figureDaZ(const ParametriZ &zData)
{
    const int scala = esponente(zData);
    const ParametriZ z = scalata(zData, -scala);
    const Complesso trasferimento = times(z.z12, z.z21);
    const double a = 2.0 * z.z11.Reale * z.z22.Reale - trasferimento.Reale;
    const double m12 = magnitude(z.z12), m21 = magnitude(z.z21);
    const double p = m12 * m21;
    const double radice = std::sqrt((a - p) * (a + p));
    const double r11 = 2.0 * z.z11.Reale, r22 = 2.0 * z.z22.Reale;
    return {a / p,
            norm(z.z21) / (a + radice),
            m21 / m12,
            {radice / r22, trasferimento.Immaginaria / r22 - z.z11.Immaginaria},
            {radice / r11, trasferimento.Immaginaria / r11 - z.z22.Immaginaria},
            scala};
}

} // namespace

namespace {

// z normalised to the references, n = R^-1/2 z R^-1/2, with the unit that S adds to it: both
// divided by 2^q where n is large (q = 0 elsewhere), so that products of two parts stay finite.
// Every formula below is homogeneous in (n, unit), so the scale cancels in S and in μ.
struct Normalizzata {
    Complesso n11, n12, n21, n22;
    double unita = 1.0;
};

Normalizzata normalizzata(const ParametriZ &z, std::array<double, 2> referenceData)
{
    // The references divided by the power of two that brings the larger near 1, and z by the one
    // that brings its largest part near 1: n formed on parts near 1 and then scaled, so that
    // neither z / R nor 1 / R leaves the range of doubles before it must.
    const int k = std::ilogb(std::fmax(referenceData[0], referenceData[1]));
    const int ez = esponente(z);
    const ParametriZ zs = scalata(z, -ez);
    const std::array<double, 2> reference{std::ldexp(referenceData[0], -k),
                                          std::ldexp(referenceData[1], -k)};
    const double incrociata = std::sqrt(reference[0] * reference[1]);
    const ParametriZ n{scaled(zs.z11, 1.0 / reference[0]), scaled(zs.z12, 1.0 / incrociata),
                       scaled(zs.z21, 1.0 / incrociata), scaled(zs.z22, 1.0 / reference[1])};
    const int e = ez - k;
    const int q = std::max(0, esponente(n) + e - 250);
    const ParametriZ m = scalata(n, e - q);
    return {m.z11, m.z12, m.z21, m.z22, std::ldexp(1.0, -q)};
}

// Edwards and Sinsky's μ for the port whose normalised impedance is naa (nbb the other), in a
// form where S = ±I (a two-port far below or above its references) cancels no digits:
//   1 − |S11|² = 4u|n22 + u|² Re(Zin) / |D|², Zin = n11 − n12 n21 / (n22 + u), the input with the
//   other port on its reference; |S22 − Δ S11*|² = |S12 S21|² + (1 − |S11|²)(|S22|² − |Δ|²) with
//   |S22|² − |Δ|² = 4u|n22 − u|² Re(Z−) / |D|², Z− = n11 − n12 n21 / (n22 − u); |S12 S21| =
//   4u²|n12 n21| / |D|². So μ = A / (sqrt(P² + A B) + P), A = |n22 + u|² Re Zin,
//   B = |n22 − u|² Re Z−, P = u |n12 n21|, brought near 1 together by a power of two.
double muDaN(const Complesso &naa, const Complesso &nbb, const Complesso &trasferimento, double u)
{
    const Complesso piuUno{nbb.Reale + u, nbb.Immaginaria}, menoUno{nbb.Reale - u, nbb.Immaginaria};
    const double a = norm(piuUno) * minus(naa, overScaled(trasferimento, piuUno)).Reale;
    const double b = norm(menoUno) * minus(naa, overScaled(trasferimento, menoUno)).Reale;
    const double p = u * magnitude(trasferimento);
    const double grandezza = std::fmax(std::fmax(std::fabs(a), std::fabs(b)), p);
    if (!(grandezza > 0.0) || !std::isfinite(grandezza))
        return a / (std::sqrt(p * p + a * b) + p);
    const int k = std::ilogb(grandezza);
    const double as = std::ldexp(a, -k), bs = std::ldexp(b, -k), ps = std::ldexp(p, -k);
    const double radicando = ps * ps + as * bs;
    return as / ((radicando > 0.0 ? std::sqrt(radicando) : 0.0) + ps);
}

// (Z - r) / (Z + r): the reflection coefficient of Z on the real reference r, in the same scale.
Complesso riflessione(const Complesso &z, double r)
{
    return overScaled({z.Reale - r, z.Immaginaria}, {z.Reale + r, z.Immaginaria});
}

} // namespace

SMatrix sFromZ(const ParametriZ &z, std::array<double, 2> reference)
{
    const Normalizzata n = normalizzata(z, reference);
    const Complesso uno{n.unita, 0.0};
    const Complesso trasferimento = times(n.n12, n.n21);
    const Complesso d = minus(times(plus(n.n11, uno), plus(n.n22, uno)), trasferimento);
    const double due = 2.0 * n.unita;
    return {overScaled(minus(times(minus(n.n11, uno), plus(n.n22, uno)), trasferimento), d),
            overScaled(scaled(n.n12, due), d), overScaled(scaled(n.n21, due), d),
            overScaled(minus(times(plus(n.n11, uno), minus(n.n22, uno)), trasferimento), d)};
}

StabilityFigures stabilityFigures(const ParametriZ &z, std::array<double, 2> reference)
{
    StabilityFigures f;
    const FigureDaZ daZ = figureDaZ(z);
    f.k = daZ.k;
    f.msgDb = decibel(daZ.msg);

    const SMatrix s = sFromZ(z, reference);
    const Complesso trasferimentoS = times(s.s12, s.s21);
    const Complesso delta = minus(times(s.s11, s.s22), trasferimentoS);
    f.deltaMagnitude = magnitude(delta);
    const Normalizzata n = normalizzata(z, reference);
    const Complesso trasferimentoN = times(n.n12, n.n21);
    f.mu = muDaN(n.n11, n.n22, trasferimentoN, n.unita);
    f.muPrime = muDaN(n.n22, n.n11, trasferimentoN, n.unita);

    // Where K > 1, |Δ| < 1 holds exactly when both ports' resistances are positive (Rollett's
    // condition on z, which neither rounds nor depends on the references): decided so, also
    // where |Δ| is within a rounding of 1 and its doubles cannot tell.
    f.matchable = f.k > 1.0 && z.z11.Reale > 0.0 && z.z22.Reale > 0.0;
    if (!f.matchable) {
        f.gainDb = f.msgDb;
        f.gammaMS = f.gammaML = {NAN, NAN};
        return f;
    }
    f.gainDb = decibel(daZ.mag);
    f.gammaMS = riflessione(daZ.sorgente, std::ldexp(reference[0], -daZ.scala));
    f.gammaML = riflessione(daZ.carico, std::ldexp(reference[1], -daZ.scala));
    return f;
}

} // namespace analysis
