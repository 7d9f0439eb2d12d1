#pragma once

#include "GammaCircle.h"
#include "StabilityFigures.h"

// Circles of constant gain of a two-port from its whole S-matrix (bilateral: S12 is not taken as
// zero), with Δ = S11 S22 - S12 S21 and g a gain divided by |S21|²:
// - available gain Ga = |S21|² (1 - |Γs|²) / (|1 - S11 Γs|² (1 - |Γout|²)), the sources Γs of
//   one Ga: centre g C1* / D1, radius sqrt(1 - g (1 - |S11|² - |S22|² + |Δ|²) + g² |S12 S21|²)
//   / |D1|, with C1 = S11 - Δ S22* and D1 = 1 + g (|S11|² - |Δ|²);
// - operating power gain Gp = |S21|² (1 - |ΓL|²) / (|1 - S22 ΓL|² (1 - |Γin|²)), the loads ΓL of
//   one Gp: the same with the ports' roles swapped, C2 = S22 - Δ S11*, D2 = 1 + g (|S22|² - |Δ|²).
// (1 - |S11|² - |S22|² + |Δ|² is 2 K |S12 S21|, written so that a unilateral two-port needs no
// infinite K.) Gains in dB; the circles lie in the plane of Γ on the S-matrix's references and
// may reach beyond the unit circle, or into sources or loads where the other port is unstable,
// which the stability circles show. Written out in doubles (AritmeticaComplessa.h), the same to the
// bit natively and in WebAssembly.
namespace analysis {

// The sources Γs whose available gain is gainDb.
GammaCircleResult availableGainCircle(const SMatrix &s, double gainDb);

// The loads ΓL whose operating power gain is gainDb.
GammaCircleResult powerGainCircle(const SMatrix &s, double gainDb);

} // namespace analysis
