#pragma once

#include "Complesso.h"

#include <string>

// The Italian sentences of the noise and gain figures' refusals, each a whole sentence that says
// what is wrong and with which number (two decimals, as the boxes show figures).
namespace analysis::noisetexts {

// |Γs| not below 1 (or no number): no passive source.
std::u16string sourceOutside(Complesso gammaS);
// A source impedance whose resistance is not positive, in ohms.
std::u16string sourceResistance(Complesso impedance);
// A noise figure asked below Fmin, both in dB.
std::u16string figureBelowMinimum(double figureDb, double minimumDb);
// A noise figure beyond every number of dB the circles can hold.
std::u16string figureNotFinite();
// A source whose noise figure, as a power ratio, is beyond the doubles (an Fmin of thousands of
// dB, or a source far from the optimum with a huge Rn).
std::u16string figureBeyondDoubles();
// Rn = 0: every source gives Fmin, so no other figure has a circle.
std::u16string figureWithoutResistance(double figureDb, double minimumDb);
// Noise parameters that are no two-port's.
std::u16string badNoiseParameters();
// A gain in dB that is no number, or that no reflection coefficient gives (above the most the
// two-port gives on that side); available is true for the source side's Ga, false for the load
// side's Gp.
std::u16string gainUnreachable(double gainDb, bool available);
// A gain whose circle is a straight line, of infinite radius.
std::u16string gainCircleLine(double gainDb, bool available);
// With this source the output, or with the load that matches it the input, reflects more than
// it receives: |Γout| or |Γin| not below 1.
std::u16string outputUnstable(double gammaOutMagnitude);
std::u16string inputUnstable(double gammaInMagnitude);

} // namespace analysis::noisetexts
