#include "TouchstoneConversion.h"

#include "AritmeticaComplessa.h"

#include <algorithm>
#include <cmath>

namespace touchstone {

namespace {

// The conversions divide by Smith's method, where no square of a part overflows.
using namespace complexops;

constexpr Complesso one{1.0, 0.0};

// The normalized z-parameters, or nothing with divisor zero.
struct Normalized {
    ParametriZ z;
    bool exists = true;
};

Normalized fromS(const NetworkMatrix &s)
{
    const Complesso cross = times(s.n12, s.n21);
    const Complesso d = minus(times(minus(one, s.n11), minus(one, s.n22)), cross);
    if (isZero(d))
        return {{}, false};
    const Complesso top11 = plus(times(plus(one, s.n11), minus(one, s.n22)), cross);
    const Complesso top22 = plus(times(minus(one, s.n11), plus(one, s.n22)), cross);
    return {{overSmith(top11, d), overSmith(scaled(s.n12, 2.0), d),
             overSmith(scaled(s.n21, 2.0), d), overSmith(top22, d)}};
}

// The power of two that scales the larger magnitude of a row's numbers into [0.5, 1); 0 for a
// row of zeros or one that is not finite.
int rowExponent(const Complesso &a, const Complesso &b)
{
    const double largest = std::max({std::fabs(a.Reale), std::fabs(a.Immaginaria),
                                     std::fabs(b.Reale), std::fabs(b.Immaginaria)});
    if (largest == 0.0 || !std::isfinite(largest))
        return 0;
    int exponent = 0;
    std::frexp(largest, &exponent);
    return exponent;
}

// Each row of y is first scaled by a power of two that brings it to order one (exactly), so that
// the determinant of numbers as small as 1e-308 does not underflow to zero: with P that diagonal
// scaling, y^-1 = (P y)^-1 P, the columns of the scaled inverse scaled back. Where nothing
// overflows or underflows, every operation is the unscaled one times a power of two, so the bits
// are those of the plain formula.
Normalized fromY(const NetworkMatrix &y)
{
    const int e1 = rowExponent(y.n11, y.n12);
    const int e2 = rowExponent(y.n21, y.n22);
    const NetworkMatrix s{timesPowerOfTwo(y.n11, -e1), timesPowerOfTwo(y.n12, -e1),
                          timesPowerOfTwo(y.n21, -e2), timesPowerOfTwo(y.n22, -e2)};
    const Complesso d = minus(times(s.n11, s.n22), times(s.n12, s.n21));
    if (isZero(d))
        return {{}, false};
    return {{timesPowerOfTwo(overSmith(s.n22, d), -e1),
             timesPowerOfTwo(overSmith(negated(s.n12), d), -e2),
             timesPowerOfTwo(overSmith(negated(s.n21), d), -e1),
             timesPowerOfTwo(overSmith(s.n11, d), -e2)}};
}

Normalized fromH(const NetworkMatrix &h)
{
    if (isZero(h.n22))
        return {{}, false};
    const Complesso det = minus(times(h.n11, h.n22), times(h.n12, h.n21));
    return {{overSmith(det, h.n22), overSmith(h.n12, h.n22), overSmith(negated(h.n21), h.n22),
             overSmith(one, h.n22)}};
}

Normalized fromG(const NetworkMatrix &g)
{
    if (isZero(g.n11))
        return {{}, false};
    const Complesso det = minus(times(g.n11, g.n22), times(g.n12, g.n21));
    return {{overSmith(one, g.n11), overSmith(negated(g.n12), g.n11), overSmith(g.n21, g.n11),
             overSmith(det, g.n11)}};
}

Normalized normalized(Parameter parameter, const NetworkMatrix &values)
{
    switch (parameter) {
    case Parameter::S:
        return fromS(values);
    case Parameter::Y:
        return fromY(values);
    case Parameter::H:
        return fromH(values);
    case Parameter::G:
        return fromG(values);
    case Parameter::Z:
        break;
    }
    return {{values.n11, values.n12, values.n21, values.n22}};
}

Problem singular(Parameter parameter)
{
    switch (parameter) {
    case Parameter::S:
        return Problem::SingularS;
    case Parameter::Y:
        return Problem::SingularY;
    case Parameter::H:
        return Problem::ZeroH22;
    case Parameter::G:
        return Problem::ZeroG11;
    case Parameter::Z:
        break;
    }
    return Problem::NotFinite;
}

// a with a negative zero part made +0 (x + 0.0 changes nothing else), so that no field shows "-0".
Complesso unsignedZeros(const Complesso &a)
{
    return {a.Reale + 0.0, a.Immaginaria + 0.0};
}

bool finite(const ParametriZ &z)
{
    return isFinite(z.z11) && isFinite(z.z12) && isFinite(z.z21) && isFinite(z.z22);
}

} // namespace

Scale normalization(Parameter parameter, bool version2, double r1, double r2)
{
    if (version2 && parameter != Parameter::S)
        return {};
    return {r1, r2};
}

Conversion toImpedance(Parameter parameter, const NetworkMatrix &values, Scale scale)
{
    const Normalized n = normalized(parameter, values);
    if (!n.exists)
        return {{}, singular(parameter)};
    const double mutual = scale.r1 == scale.r2 ? scale.r1 : std::sqrt(scale.r1 * scale.r2);
    const ParametriZ z{
        unsignedZeros(scaled(n.z.z11, scale.r1)), unsignedZeros(scaled(n.z.z12, mutual)),
        unsignedZeros(scaled(n.z.z21, mutual)), unsignedZeros(scaled(n.z.z22, scale.r2))};
    if (!finite(z))
        return {{}, Problem::NotFinite};
    return {z, std::nullopt};
}

Conversion toImpedanceAtPorts(const ParametriZ &normalized, const PortImpedances &ports)
{
    const bool same =
        ports.z1.Reale == ports.z2.Reale && ports.z1.Immaginaria == ports.z2.Immaginaria;
    const Complesso mutual =
        same ? ports.z1 : times(principalRoot(ports.z1), principalRoot(ports.z2));
    const ParametriZ z{unsignedZeros(times(ports.z1, normalized.z11)),
                       unsignedZeros(times(mutual, normalized.z12)),
                       unsignedZeros(times(mutual, normalized.z21)),
                       unsignedZeros(times(ports.z2, normalized.z22))};
    if (!finite(z))
        return {{}, Problem::NotFinite};
    return {z, std::nullopt};
}

} // namespace touchstone
