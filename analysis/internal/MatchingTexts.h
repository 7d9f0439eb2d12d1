#pragma once

#include "Complesso.h"
#include "MatchingNetwork.h"

#include <string>
#include <string_view>

// The Italian words of the matching networks (MatchingNetwork.h), for every front end: each
// design as a line a technician builds from, its elements in order from the R side ("parallelo
// C = 922.8 fF, serie L = 38.98 nH, passa-basso"; "stub in parallelo aperto di 34.2°, linea di
// 39.6°"), why a kind has none, and what is wrong with the input. Values in engineering notation
// (EngineeringText.h), degrees with one decimal (FixedDecimals.h).
namespace analysis {

// "L parallelo-serie", "L serie-parallelo", "stub aperto", "stub in corto".
std::u16string_view matchingKindName(MatchingKind kind);

// One design. An L-section ends with "passa-basso" when its elements are a series inductor and a
// shunt capacitor (or one of them alone), "passa-alto" for a series capacitor and a shunt
// inductor (or one alone), nothing for two of a kind. A zero element is "nessun elemento" (in
// series, a wire); a zero line "nessuna linea", an open stub of zero "nessuno stub".
std::u16string designText(const MatchingDesign &design);

// Why family has no design, naming the target as targetName ("Ze"): "nessuna: Re Ze = 200.0 Ω
// supera R = 100.0 Ω"; where four digits show both alike, by how much ("… supera R = 50.00 Ω di
// 2.000 µΩ"); empty when it has designs. target and r as given to matchingNetworks.
std::u16string absenceText(const MatchingFamily &family, const Complesso &target,
                           std::u16string_view targetName, double r);

// Why a side lists no network at all where the check found none it could trust (Unverified):
// "nessuna rete affidabile: con R/|Ze| = 1.155e-38 i componenti in doppia precisione non
// presentano Ze entro 1e-9".
std::u16string untrustedText(const Complesso &target, std::u16string_view targetName, double r);

// The input's fault as one sentence; empty for MatchingError::None.
std::u16string matchingErrorText(MatchingError error);

// "11.88 − j16.39 Ω", "91.07 + j221.0 Ω": each part with four significant digits, as the box's
// other values (significantDigits, FixedDecimals.h), the minus sign U+2212.
std::u16string impedanceText(const Complesso &z);

} // namespace analysis
