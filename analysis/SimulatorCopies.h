#pragma once

#include "Complesso.h"
#include "MatchingNetwork.h"
#include "MatchingResponse.h"
#include "ParametriZ.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// What the "Rete di adattamento" box copies for a circuit simulator: the whole amplifier as a
// Touchstone two-port ("Copia come Touchstone") and the two networks as SPICE subcircuits ("Copia
// come netlist"). Both are ASCII texts, every number the shortest text that reads back to its
// double (std::to_chars), lines ended by "\n".
//
// The amplifier is the cascade of matchingResponse (MatchingResponse.h): the input network from
// R1, the two-port, the output network towards R2, its parts at their standard values and Q as
// chosen, its lines at their lengths (their degrees at f0 times f/f0). Port 1 is the generator's
// side on R1, port 2 the load's on R2.
// - R1 = R2 = R: a version 1 file, "# Hz S RI R <R>", one line per point (f, then S11 S21 S12 S22
//   as real and imaginary parts).
// - R1 != R2: version 1 has one R for both ports, so the file is version 2.0 with the same option
//   line (R1's R) and "[Reference] R1 R2", the S-parameters still at each port's own reference.
// The S-parameters are computed from the cascade's ABCD matrix, not through its z-parameters. A
// point where the amplifier has no z-parameters (I - S singular: a series capacitor at 0 Hz) is
// left out, with a comment line naming it, since no reader could turn it into them; every other
// point reads back (touchstone::read) to the cascade's z within a few ulps of its largest
// component: the reader's S-to-z conversion rounds again, so the bits cannot be promised.
//
// The netlist of one side is a ".subckt" whose first node is the R side (gen for the input
// network, load for the output one) and whose second is the two-port's port (dut), ground 0; a
// comment header says what it was designed for. Lumped parts at their exact or standard values,
// each with its series resistance |X|/Q at f when its Q is finite; the stub and the line as ideal
// transmission lines "T" of impedance R and delay TD = degrees / 360 / f; an element that is none
// (a wire in series) a voltage source of 0 V, nothing across. Terminated in R at its first node,
// it presents at dut what presentedWithLosses gives for the same parts at f.
namespace analysis {

// The amplifier at one frequency: its S-parameters at R1, R2 and its z-parameters in ohms (not
// finite where the cascade has none).
struct AmplifierPoint {
    double frequency = 0.0; // Hz
    Complesso s11, s21, s12, s22;
    ParametriZ z;
};

std::vector<AmplifierPoint> amplifierPoints(double f0, const std::array<ResponseSide, 2> &sides,
                                            const std::vector<DevicePoint> &device,
                                            const PartChoice &parts);

// The Touchstone text of amplifierPoints, points in the device's order (which must rise, as a
// Touchstone file's do).
std::string amplifierTouchstone(double f0, const std::array<ResponseSide, 2> &sides,
                                const std::vector<DevicePoint> &device, const PartChoice &parts);

// The Touchstone text with, after its header, the comment that its two-port is held at f0's
// values across the band (heldDevice): typed z-parameters, or a file of only one point.
inline constexpr std::string_view heldDeviceComment =
    "! z-parametri di una sola frequenza: il due porte resta ai valori di f0 in tutta la banda\n";
std::string withHeldDevice(std::string touchstone);

// The two sides of the box.
enum class NetworkSide { Input, Output };

// The subcircuit of one side's design, designed at f (Hz) from r (ohms) to target (ohms), with
// the parts as chosen: "moltrena_ingresso gen dut" or "moltrena_uscita load dut".
std::string networkNetlist(NetworkSide side, const MatchingDesign &design, double r,
                           const Complesso &target, double f, const PartChoice &parts);

// Both sides' subcircuits, the input's first, a blank line between.
std::string amplifierNetlist(const std::array<ResponseSide, 2> &sides, double f,
                             const PartChoice &parts);

} // namespace analysis
