#pragma once

#include "Stabilisation.h"
#include "StabilisationBand.h"

#include <string>
#include <string_view>

// The Italian words of the one-resistor stabilisations (Stabilisation.h, StabilisationBand.h),
// for every front end: each kind's name, its value or why it has none, the input's faults and the
// margin's field. Resistances in engineering notation (EngineeringText.h), μ and |Γ| with three
// decimals, decibels with one (FixedDecimals.h).
namespace analysis {

// "R in serie alla porta 1", "R in parallelo alla porta 1", "R in serie alla porta 2",
// "R in parallelo alla porta 2".
std::u16string_view stabilisingKindName(StabilisingKind kind);

// A two-port with its resistor, as one line: "R = 12.34 Ω: μ = 1.050, K = 1.07, |Δ| = 0.123,
// μ′ = 1.101, MAG = 15.3 dB, 2.1 dB meno del MSG".
std::u16string stabilisedText(const StabilisedTwoPort &t);

// The kind's result in a line: the value and its E24 value ("12.34 Ω (E24: 13.00 Ω)"), "nessuna
// resistenza necessaria: μ = 1.234 raggiunge già 1.050", or "nessuna: " and why.
std::u16string stabilisationText(const Stabilisation &s, double margin);

// The input's fault as one sentence; empty for StabilisationError::None.
std::u16string stabilisationErrorText(StabilisationError error);

// When no kind stabilises the device: one sentence naming each kind and why it fails. Empty when
// some kind does, or on an input error.
std::u16string noSingleResistorText(const Stabilisations &s);

// The band's fault as one sentence, naming the range: empty for BandStabilisationError::None.
std::u16string bandStabilisationErrorText(BandStabilisationError error, double fromHz, double toHz);

// The margin's field, judged as the window's fields are (esaminaCampo, then leggivalore), then
// held to be a finite number above 1.
struct MarginInput {
    bool ok = false;
    double margin = defaultStabilityMargin;
    std::u16string message; // when not ok
};
MarginInput readStabilityMargin(const std::u16string &text);
// The same into a view's margin, or its fault into the view's message: whether it is a margin.
bool takeStabilityMargin(const std::u16string &text, double &margin, std::u16string &message);

} // namespace analysis
