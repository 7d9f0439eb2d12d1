#include "NoiseFigure.h"

#include "AritmeticaComplessa.h"
#include "NoiseGainTexts.h"
#include "RepeatableMath.h"

#include <cmath>

namespace analysis {

namespace {

double powerRatio(double decibels)
{
    return repeatable::powerOfTen(decibels / 10.0);
}

double decibels(double powerRatio)
{
    return 10.0 * repeatable::logTen(powerRatio);
}

// |Γ| < 1, false for NaN.
bool insideUnitCircle(const Complesso &g)
{
    return complexops::norm(g) < 1.0;
}

} // namespace

NoiseParameters noiseParameters(const touchstone::NoisePoint &point)
{
    return {point.minimumFigureDb, point.optimum, point.noiseResistance, point.reference};
}

std::optional<NoiseParameters> noiseAtPoint(const touchstone::Reading &reading, std::size_t index)
{
    for (const touchstone::NoisePoint &point : reading.noise) {
        if (point.point == index)
            return noiseParameters(point);
    }
    return std::nullopt;
}

std::u16string noiseParametersProblem(const NoiseParameters &noise)
{
    const bool good = std::isfinite(noise.minimumFigureDb) && noise.minimumFigureDb >= 0.0 &&
                      insideUnitCircle(noise.optimum) && std::isfinite(noise.resistance) &&
                      noise.resistance >= 0.0 && std::isfinite(noise.reference) &&
                      noise.reference > 0.0;
    return good ? std::u16string() : noisetexts::badNoiseParameters();
}

NoiseFigureResult noiseFigure(const NoiseParameters &noise, Complesso gammaS)
{
    if (std::u16string problem = noiseParametersProblem(noise); !problem.empty())
        return {0.0, std::move(problem)};
    if (!insideUnitCircle(gammaS))
        return {0.0, noisetexts::sourceOutside(gammaS)};
    const double rn = noise.resistance / noise.reference;
    const double distance = complexops::norm(complexops::minus(gammaS, noise.optimum));
    const double denominator = (1.0 - complexops::norm(gammaS)) *
                               complexops::norm(complexops::plus({1.0, 0.0}, noise.optimum));
    const double f = powerRatio(noise.minimumFigureDb) + 4.0 * rn * distance / denominator;
    if (!std::isfinite(f))
        return {0.0, noisetexts::figureBeyondDoubles()};
    return {decibels(f), {}};
}

NoiseCircleResult noiseCircle(const NoiseParameters &noise, double figureDb)
{
    NoiseCircleResult result;
    result.error = noiseParametersProblem(noise);
    if (!result.error.empty())
        return result;
    if (std::isinf(figureDb) && figureDb > 0.0) {
        result.error = noisetexts::figureNotFinite();
        return result;
    }
    if (!(figureDb >= noise.minimumFigureDb)) {
        result.error = noisetexts::figureBelowMinimum(figureDb, noise.minimumFigureDb);
        return result;
    }
    if (figureDb == noise.minimumFigureDb) {
        result.circle = {noise.optimum, 0.0};
        return result;
    }
    if (noise.resistance == 0.0) {
        result.error = noisetexts::figureWithoutResistance(figureDb, noise.minimumFigureDb);
        return result;
    }
    const double rn = noise.resistance / noise.reference;
    const double optimumNorm = complexops::norm(noise.optimum);
    const double n = (powerRatio(figureDb) - powerRatio(noise.minimumFigureDb)) / (4.0 * rn) *
                     complexops::norm(complexops::plus({1.0, 0.0}, noise.optimum));
    if (!std::isfinite(n)) {
        result.error = noisetexts::figureNotFinite();
        return result;
    }
    result.n = n;
    result.circle = {complexops::scaled(noise.optimum, 1.0 / (n + 1.0)),
                     std::sqrt(n * (n + 1.0 - optimumNorm)) / (n + 1.0)};
    return result;
}

} // namespace analysis
