#pragma once

#include "Complesso.h"
#include "MatchingNetwork.h"
#include "MatchingResponse.h"
#include "ParametriZ.h"

#include <array>

// The ABCD (chain) matrices of a matching design's stages, with parts of finite Q, for the
// response across the band (MatchingResponse.h) and the amplifier's S-parameters
// (SimulatorCopies.h) alike. A passive stage's matrix is kept times a real factor: the true matrix
// is (a b; c d) / scale, so that a series capacitor or a shunt inductor at 0 Hz, or a stub of a
// quarter wave, stays finite. Every passive stage is reciprocal (its true determinant is 1, so
// that of (a b; c d) is scale²) and symmetric (a = d). Impedances in ohms, admittances in
// siemens, frequencies in hertz; the arithmetic is AritmeticaComplessa.h's, the same to the bit
// natively and in WebAssembly.
namespace analysis {

struct Chain {
    Complesso a{1.0, 0.0}, b{}, c{}, d{1.0, 0.0};
    double scale = 1.0;
};

// x then y: the product x·y, scale times scale.
Chain then(const Chain &x, const Chain &y);

// The design's two stages at f, the one nearest its reference r first: an L-section's parts, each
// its reactance X with |X|/Q in series, or a stub across the line of impedance r and the line to
// the two-port, their degrees at f0 times f/f0.
std::array<Chain, 2> stages(const MatchingDesign &design, double r, double f, double f0,
                            const PartQuality &quality);

// The two-port's matrix times z21, (z11, z11 z22 − z12 z21; 1, z22), scale 1: the true matrix is
// it divided by z21.
Chain deviceTimesZ21(const ParametriZ &z);

} // namespace analysis
