#include "StabilityCircles.h"

#include "AritmeticaComplessa.h"

#include <cmath>

namespace analysis {

namespace {

using namespace complexops;

// One circle: the port on its side has reflection near (S22 for the load circle), the one whose
// stability decides the side far (S11), delta the determinant, transfer S12·S21.
StabilityCircle circle(const Complesso &near, const Complesso &far, const Complesso &delta,
                       const Complesso &transfer)
{
    StabilityCircle c;
    const double denominator = norm(near) - norm(delta);
    c.centre = scaled(conjugate(minus(near, times(delta, conjugate(far)))), 1.0 / denominator);
    c.radius = magnitude(transfer) / std::fabs(denominator);
    if (std::isnan(c.centre.Reale) || std::isnan(c.centre.Immaginaria) || std::isnan(c.radius)) {
        // No circle: one NaN for all, whose bits do not depend on the processor.
        c.centre = {NAN, NAN};
        c.radius = NAN;
        return c;
    }
    const double farSquared = norm(far);
    const double originDistance = magnitude(c.centre); // from the chart's centre
    if (!(std::isfinite(c.radius) && std::isfinite(originDistance)) || originDistance == c.radius ||
        !(farSquared != 1.0) || std::isnan(farSquared))
        return c;
    const bool originInside = originDistance < c.radius;
    const bool originStable = farSquared < 1.0; // Γ = 0 there gives the far port's own S
    c.stable = originInside == originStable ? StableSide::Inside : StableSide::Outside;
    return c;
}

} // namespace

StabilityCircles stabilityCircles(const SMatrix &s)
{
    const Complesso transfer = times(s.s12, s.s21);
    const Complesso delta = minus(times(s.s11, s.s22), transfer);
    return {circle(s.s22, s.s11, delta, transfer), circle(s.s11, s.s22, delta, transfer)};
}

StabilityCircles stabilityCircles(const ParametriZ &z, std::array<double, 2> reference)
{
    return stabilityCircles(sFromZ(z, reference));
}

} // namespace analysis
