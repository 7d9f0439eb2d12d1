#pragma once

#include <cstddef>
#include <string>

// A figure's text with a fixed number of decimals, for the chooser's rows and anything that lists
// figures beside them. Written from the project's exact conversions (ConversioneDouble.h), so
// that the text is the same natively and in WebAssembly.
namespace analysis {

// x with decimals digits after the point (1 to 17): rounded from x's exact binary value, a tie
// going to the even digit; "." whatever the locale; "-" before a negative value that does not
// round to zero, which shows as "0.0…" without a sign. From 1e6 in magnitude on, the scientific
// form with as many decimals ("1.23e+07"), so that a row stays short. x must be finite.
std::u16string fixedDecimals(double x, int decimals);

// x with digits significant digits in fixed form (2 to 17), as a parts list writes a value
// beside its unit: "221.0", "91.07", "0.1121", "100.0" for 99.996; no point when none is left
// for decimals ("12346" for four of 12345.6). From 1e6 in magnitude on, as fixedDecimals. x must
// be finite.
std::u16string significantDigits(double x, int digits);

// A figure whose meaning turns on which side of one it lies (K, |Δ|): x with at least decimals
// digits after the point, and as many more as it takes for a value other than one not to read as
// one ("1.0000000001", "0.9999999999999999"); one itself is "1.00". x must be finite.
std::u16string decimalsApartFromOne(double x, int decimals);

// The word for a figure that is not a finite number: "indefinito" for NaN, "infinito" and
// "-infinito" for the two infinities.
std::u16string notFiniteWord(double x);

// x with decimals digits after the point, as fixedDecimals writes it, or its word when x is not
// finite (notFiniteWord).
std::u16string figureText(double x, int decimals);

// A count in decimal digits: "37", "0", "48000".
std::u16string countText(std::size_t n);

} // namespace analysis
