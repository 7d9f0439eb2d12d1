#pragma once

#include "ParametriZ.h"
#include "Stabilisation.h"
#include "StabilityChart.h"
#include "StabilityCircles.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// What the "Stabilizza…" box shows for a two-port at one frequency, built from values alone so
// that the window (ui/StabiliseBox) and the page draw the same: the device's K, μ and MSG; a row
// per kind of resistor (Stabilisation.h) with its exact and E24 values and the K, μ, MAG and gain
// cost of the value in use, or why it cannot help; the chart of both stability circles with the
// unstable sides shaded and the chosen resistor's circles dashed; the eight texts and origins
// "Inserisci" puts in the window's fields; and the text "Copia" copies, the circles as
// centre∠angle (degrees) and radius. Resistances in ohms, figures as StabilisationTexts.h writes
// them; every text the same to the character natively and in WebAssembly.
namespace analysis {

struct StabiliseBoxInput {
    ParametriZ z;                            // ohms
    std::array<double, 2> reference{50, 50}; // the ports' references, ohms
    std::u16string frequency;                // as the data write it ("900 MHz"); empty if typed
    std::u16string origin;           // the point's "da S a 900 MHz, R = 50 Ω"; empty if typed
    std::u16string margin = u"1.05"; // the margin's field as typed
    std::size_t chosen = 0;          // the kind asked for, in stabilisingKinds' order
    bool standard = true;            // its E24 value rather than the exact one, when it has one
};

// One row of the table: the cells shown, and whether the row may be chosen for "Inserisci".
struct StabiliseRow {
    std::u16string kind;              // "R in serie alla porta 1"
    std::u16string exact;             // "46.83 Ω", or the whole reason when the kind cannot help
    std::u16string standard;          // "47.00 Ω", "nessuno" when no E24 value reaches the margin
    std::u16string k, mu, gain, cost; // of the value in use: "1.07", "1.050", "15.3 dB", "2.1 dB"
    bool stabilises = false;          // a value of the kind brings μ to the margin
};

struct StabiliseBoxView {
    // The input's fault (the margin's field, a reference, a part of z): when not empty, nothing
    // else is filled and nothing may change.
    std::u16string message;
    double margin = defaultStabilityMargin;
    Stabilisations result;
    // "A 900 MHz, R1 = 50.00 Ω, R2 = 50.00 Ω: K = 0.79, μ = 0.912, MSG = 21.0 dB".
    std::u16string device;
    std::array<StabiliseRow, 4> rows;
    // When no kind helps, the sentence that names each one and why; empty otherwise.
    std::u16string failure;
    // The row in use: the one asked for when it stabilises, else the first that does.
    std::optional<std::size_t> chosen;
    bool standardUsed = false; // its E24 value is in use
    // The two-port "Inserisci" puts in the fields, and the fields' texts and origins ("parte
    // reale di z11 con 47 Ω in serie alla porta 1, da S a 900 MHz, R = 50 Ω").
    std::optional<StabilisedTwoPort> inserted;
    std::array<std::u16string, 8> fieldTexts, fieldOrigins;
    // The resistor in words, for what follows the fill: "47 Ω in serie alla porta 1".
    std::u16string resistor;
    StabilityCircles deviceCircles;
    std::optional<StabilityCircles> insertedCircles;
    StabilityChart chart;
    std::u16string text; // what "Copia" copies
};

StabiliseBoxView stabiliseBoxView(const StabiliseBoxInput &input);

// The copy's line of the resistor in use: "Scelta: 47 Ω in serie alla porta 1 (E24)", or with
// "(valore esatto)" where standard is false.
std::u16string chosenLine(const std::u16string &resistor, bool standard);

// "47 Ω in serie alla porta 1": the value as the shortest text that reads back to it.
std::u16string resistorText(StabilisingKind kind, double ohms);

// The origin of field (0..7: Re z11, Im z11, ... Im z22) of a two-port with resistor put in, its
// values from source ("da S a 900 MHz, R = 50 Ω"): "parte reale di z11 con 47 Ω in serie alla
// porta 1, da S a 900 MHz, R = 50 Ω".
std::u16string stabilisedFieldOrigin(std::size_t field, const std::u16string &resistor,
                                     const std::u16string &source);

// The networks' box's line for a two-port filled with its resistor: "La rete comprende la
// resistenza di stabilizzazione: 9.1 Ω in serie alla porta 1, tra la rete d'ingresso e il
// dispositivo.".
// Empty when the view has no resistor to insert.
std::u16string stabiliserInNetwork(const StabiliseBoxView &view);

// A circle as the copy writes it: "centro 1.234∠-56.7°, raggio 0.789, stabile all'esterno".
std::u16string circleText(const StabilityCircle &circle);

} // namespace analysis
