#pragma once

#include "Complesso.h"
#include "GammaCircle.h"
#include "Touchstone.h"

#include <cstddef>
#include <optional>
#include <string>

// The noise figure of a two-port fed from any passive source, and the circles of the sources that
// give one figure, from its noise parameters at one frequency. With F and Fmin as power ratios
// and rn = Rn / Z0,
//     F = Fmin + 4 rn |Γs - Γopt|² / ((1 - |Γs|²) |1 + Γopt|²),
// so the sources of one F lie on the circle of centre Γopt / (N + 1) and radius
// sqrt(N (N + 1 - |Γopt|²)) / (N + 1), where N = (F - Fmin) |1 + Γopt|² / (4 rn). Figures are in
// dB, resistances in ohms, reflection coefficients on the reference Z0. Written out in doubles
// (AritmeticaComplessa.h, repeatable::powerOfTen and logTen), the same to the bit natively and in
// WebAssembly.
namespace analysis {

struct NoiseParameters {
    double minimumFigureDb = 0.0; // Fmin in dB, at least 0
    Complesso optimum;            // Γopt, inside the unit circle
    double resistance = 0.0;      // Rn in ohms, at least 0
    double reference = 50.0;      // Z0 in ohms, positive: what Γopt and Γs refer to
};

// The parameters of one line of noise data as the reader keeps it.
NoiseParameters noiseParameters(const touchstone::NoisePoint &point);

// The noise parameters at network point index of reading, when its noise data have a line at
// exactly that point's frequency; none otherwise (a noise line between points is never joined
// to either).
std::optional<NoiseParameters> noiseAtPoint(const touchstone::Reading &reading, std::size_t index);

// Why noise cannot be judged from noise (Fmin below 0 dB, |Γopt| not below 1, Rn below 0, Z0 not
// positive, a part that is no number); empty when it can.
std::u16string noiseParametersProblem(const NoiseParameters &noise);

struct NoiseFigureResult {
    double figureDb = 0.0; // F in dB, at least Fmin, when error is empty
    std::u16string error;  // otherwise why there is none: a source outside the unit circle
};

// F of the two-port fed from a source of reflection coefficient gammaS.
NoiseFigureResult noiseFigure(const NoiseParameters &noise, Complesso gammaS);

struct NoiseCircleResult {
    double n = 0.0; // N of the circle, when error is empty
    GammaCircle circle;
    std::u16string error; // a figure below Fmin, or any F above it when Rn = 0
};

// The sources that give figureDb: a point at Γopt for Fmin itself.
NoiseCircleResult noiseCircle(const NoiseParameters &noise, double figureDb);

} // namespace analysis
