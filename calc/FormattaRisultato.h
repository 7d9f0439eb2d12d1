#pragma once

#include <string>

// The significant digits of a shown result: two before the point, the rest after it.
constexpr int cifreSignificative = 4;
constexpr int cifreDopoIlPunto = cifreSignificative - 2;

// What zero of either sign shows: "00.00E+00", every digit a zero.
inline std::u16string testoZero()
{
    return u"00." + std::u16string(cifreDopoIlPunto, u'0') + u"E+00";
}

// The text of one result component in the pattern "00.00E+00": cifreSignificative digits,
// correctly rounded (ties to even on the exact binary value), the mantissa from 10.00 to 99.99,
// "-" for negative values, "." as separator whatever the locale, and an exponent of two or three
// digits. Zero of either sign gives testoZero(); a value that is not finite gives an empty text.
std::u16string formattarisultato(double valore);

// The shortest text that reads back to exactly valore ("11.878881987577639", "1e-05"), with "."
// as separator whatever the locale; a value that is not finite gives an empty text.
std::u16string testoCompleto(double valore);
