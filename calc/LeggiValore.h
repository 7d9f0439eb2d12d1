#pragma once

#include <string>

// Reads the longest decimal number at the start of testo: an optional sign, digits with an
// optional "." and fraction, an optional exponent ("e" or "E", optional sign, digits). The
// separator is always ".", whatever the locale. The value is correctly rounded; a text that does
// not begin with a number gives 0, an underflow gives a zero of the number's sign, and a number
// beyond the range of a double gives an infinity of its sign.
double leggivalore(const std::u16string &testo);

// True when the whole of testo is one number of that form, with at least one digit before the
// exponent: "-1.5e3" and ".5" are, "", "+", "1.2.3", "7-3" and "1e" are not.
bool numeroCompleto(const std::u16string &testo);
