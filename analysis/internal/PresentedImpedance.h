#pragma once

#include "Complesso.h"
#include "MatchingNetwork.h"

// The impedance a matching design presents, from its parts as it holds them (the elements'
// henries and farads at f, or the stub's and the line's degrees), evaluated apart from the
// doubles that designed it: every quantity brought near 1 by a power of two (impedances divided
// and admittances multiplied by 2^scale), each sum and product carrying a bound on every rounding
// of it, so that the difference from the target is known to lie within its bound even where the
// design's own terms cancel by many digits, and nothing overflows or underflows on the way.
namespace analysis {

struct PresentedCheck {
    Complesso presented; // ohms; NaN where the evaluation cannot be carried out
    bool within = false; // |presented − target| ≤ matchingTolerance·|target| for certain
};

// design terminated in r (ohms) at f (hertz) against target (ohms, Re > 0, finite): whether even
// at its bound's worst the exact impedance of the held parts lies within the tolerance.
PresentedCheck checkPresented(const MatchingDesign &design, const Complesso &target, double r,
                              double f);

} // namespace analysis
