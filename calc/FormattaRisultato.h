#pragma once

#include <string>

// The text of one result component in the pattern "00.00E+00": four significant digits,
// correctly rounded (ties to even on the exact binary value), the mantissa from 10.00 to 99.99,
// "-" for negative values, "." as separator whatever the locale, and an exponent of two or three
// digits. Zero of either sign gives "00.00E+00"; a value that is not finite gives an empty text.
std::u16string formattarisultato(double valore);

// The shortest text that reads back to exactly valore ("11.878881987577639", "1e-05"), with "."
// as separator whatever the locale; a value that is not finite gives an empty text.
std::u16string testoCompleto(double valore);
