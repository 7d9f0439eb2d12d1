#include "SourceDesign.h"

#include "AritmeticaComplessa.h"
#include "NoiseGainTexts.h"
#include "RepeatableMath.h"

#include <cmath>

namespace analysis {

namespace {

double decibels(double powerRatio)
{
    return 10.0 * repeatable::logTen(powerRatio);
}

// far + S12 S21 g / (1 - near g): a port's reflection with g on the other side.
Complesso reflectionThrough(const SMatrix &s, const Complesso &far, const Complesso &near,
                            const Complesso &g)
{
    using namespace complexops;
    return plus(far, overDirect(times(times(s.s12, s.s21), g), oneMinus(times(near, g))));
}

} // namespace

SourceReflection sourceReflection(Complesso impedance, double reference)
{
    if (!(impedance.Reale > 0.0) || !std::isfinite(impedance.Reale) ||
        !std::isfinite(impedance.Immaginaria))
        return {{NAN, NAN}, noisetexts::sourceResistance(impedance)};
    const Complesso r{reference, 0.0};
    return {complexops::overDirect(complexops::minus(impedance, r), complexops::plus(impedance, r)),
            {}};
}

SourceDesign sourceDesign(const SMatrix &s, Complesso gammaS,
                          const std::optional<NoiseParameters> &noise)
{
    using namespace complexops;
    SourceDesign d;
    d.gammaS = gammaS;
    if (!(norm(gammaS) < 1.0)) {
        d.error = noisetexts::sourceOutside(gammaS);
        return d;
    }
    if (noise) {
        const NoiseFigureResult figure = noiseFigure(*noise, gammaS);
        if (!figure.error.empty()) {
            d.error = figure.error;
            return d;
        }
        d.noiseFigureDb = figure.figureDb;
    }
    d.gammaOut = reflectionThrough(s, s.s22, s.s11, gammaS);
    if (!(norm(d.gammaOut) < 1.0)) {
        d.error = noisetexts::outputUnstable(magnitude(d.gammaOut));
        return d;
    }
    d.gammaL = conjugate(d.gammaOut);
    d.gammaIn = reflectionThrough(s, s.s11, s.s22, d.gammaL);
    if (!(norm(d.gammaIn) < 1.0)) {
        d.error = noisetexts::inputUnstable(magnitude(d.gammaIn));
        return d;
    }
    const double s21Norm = norm(s.s21);
    const double sourceLoss = 1.0 - norm(gammaS);
    d.availableGainDb = decibels(s21Norm * sourceLoss /
                                 (norm(oneMinus(times(s.s11, gammaS))) * (1.0 - norm(d.gammaOut))));
    d.transducerGainDb = decibels(
        s21Norm * sourceLoss * (1.0 - norm(d.gammaL)) /
        (norm(oneMinus(times(gammaS, d.gammaIn))) * norm(oneMinus(times(s.s22, d.gammaL)))));
    return d;
}

} // namespace analysis
