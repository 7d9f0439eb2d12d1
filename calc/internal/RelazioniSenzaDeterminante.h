#pragma once

#include "Complesso.h"
#include "ParametriZ.h"

// The second half of the verification: the pair held to both defining relations written without
// the determinant,
//     ZI1 = z11 - z12·z21 / (z22 + conj(ZI2)),    ZI2 = z22 - z12·z21 / (z11 + conj(ZI1)),
// so that neither a determinant lost to cancellation nor products fallen below the normal range
// can let a wrong pair through. Both sides are computed on the two-port and the pair scaled
// together by a power of two, so that their largest part lies in [1, 2), and every value carries a
// bound on its distance from the exact value of the same formula: a relation holds when each
// component's residual, its bound added, is at most tolleranzaRelativa of the larger component of
// the impedance it checks. A pass therefore holds in exact arithmetic, at any scale of the parts;
// a pair whose relation cannot be decided that closely (parts spread over more than the double
// range allows, a divisor lost in its own rounding) fails.
namespace immagine::interno {

bool relazioniSoddisfatte(const ParametriZ &z, const Complesso &zi1, const Complesso &zi2);

} // namespace immagine::interno
