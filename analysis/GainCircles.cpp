#include "GainCircles.h"

#include "AritmeticaComplessa.h"
#include "NoiseGainTexts.h"
#include "RepeatableMath.h"

#include <cmath>

namespace analysis {

namespace {

// The circle of g = G / |S21|² on the side whose own reflection is near and whose far one is
// far, available (source) or not (load): near = S11 for the source side, S22 for the load side.
GammaCircleResult gainCircle(const SMatrix &s, const Complesso &near, const Complesso &far,
                             double gainDb, bool available)
{
    using namespace complexops;
    GammaCircleResult result;
    const double g = repeatable::powerOfTen(gainDb / 10.0) / norm(s.s21);
    if (!std::isfinite(gainDb) || !std::isfinite(g)) {
        result.error = noisetexts::gainUnreachable(gainDb, available);
        return result;
    }
    const Complesso transfer = times(s.s12, s.s21);
    const Complesso delta = minus(times(s.s11, s.s22), transfer);
    const double deltaNorm = norm(delta);
    const Complesso c = minus(near, times(delta, conjugate(far)));
    const double d = 1.0 + g * (norm(near) - deltaNorm);
    const double twoKTransfer = 1.0 - norm(s.s11) - norm(s.s22) + deltaNorm;
    const double square = 1.0 - g * twoKTransfer + g * g * norm(transfer);
    if (!(square >= 0.0)) {
        result.error = noisetexts::gainUnreachable(gainDb, available);
        return result;
    }
    if (d == 0.0) {
        result.error = noisetexts::gainCircleLine(gainDb, available);
        return result;
    }
    result.circle = {scaled(conjugate(c), g / d), std::sqrt(square) / std::fabs(d)};
    return result;
}

} // namespace

GammaCircleResult availableGainCircle(const SMatrix &s, double gainDb)
{
    return gainCircle(s, s.s11, s.s22, gainDb, true);
}

GammaCircleResult powerGainCircle(const SMatrix &s, double gainDb)
{
    return gainCircle(s, s.s22, s.s11, gainDb, false);
}

} // namespace analysis
