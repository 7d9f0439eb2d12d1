#pragma once

#include <string>
#include <string_view>

// A value with its unit in engineering notation, as a parts list writes it: four significant
// digits, correctly rounded from the exact binary value (a tie to the even digit), the point after
// one to three of them and the SI prefix of the power of a thousand: "38.98 nH", "922.8 fF",
// "1.000 kΩ", "50.00 Ω". Prefixes from f (1e-15) to T (1e12), µ the micro sign; beyond them the
// scientific form "1.234e-18 H". A space between number and unit; "-" before a negative value;
// zero is "0.000" and the unit. Written from the project's exact conversions
// (ConversioneDouble.h), so that the text is the same natively and in WebAssembly. value must be
// finite.
namespace analysis {

std::u16string engineeringText(double value, std::u16string_view unit);

// A resistance in ohms as engineeringText writes it, or its word ("infinito", "indefinito")
// when it is not finite.
std::u16string ohmsText(double ohms);

} // namespace analysis
