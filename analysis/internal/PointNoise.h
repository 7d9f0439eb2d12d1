#pragma once

#include "StabilityFigures.h"
#include "Touchstone.h"

#include <cmath>
#include <string>

// The noise figures the chooser and the band's table show of one point of pasted Touchstone data:
// Fmin of the file's noise line at exactly the point's frequency, and F with the source of the
// simultaneous conjugate match, Γs = Γ_MS (the generator Ze = ZI1* that gives MAG), where the
// figures give one. Both in dB; NaN where there is none: no noise line at that frequency, or no
// match. Γ_MS is taken on the reference of the noise line's Γopt (NoiseFigure.h).
namespace analysis {

struct PointNoise {
    double minimumDb = NAN; // Fmin of the point's noise line
    double matchDb = NAN; // F at Γs = Γ_MS: a point with a noise line whose figures give a match
};

// figures are stabilityFigures(point.z, point.reference), as a band's row holds them.
PointNoise pointNoise(const touchstone::Point &point, const StabilityFigures &figures);

// A noise figure in dB as the chooser and the table show it: two decimals ("0.70"), as
// datasheets give them; "infinito" for one beyond the doubles; empty for NaN, where there is none.
std::u16string noiseFigureText(double db);

} // namespace analysis
