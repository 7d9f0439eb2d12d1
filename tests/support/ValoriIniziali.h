#pragma once

#include "ParametriZ.h"

#include <array>
#include <string>

// The window's start texts and what "Calcola" shows for them, written out here once for all the
// tests and benchmarks, apart from the program's own copy.
namespace attesi {

// Text1 to Text8: z11 = 15 + j2, z12 = 3 + j5, z21 = 450 + j660, z22 = 115 - j80.
inline const std::array<std::u16string, 8> testiIniziali{u"15",  u"2",   u"3",   u"5",
                                                         u"450", u"660", u"115", u"-80"};
// The same values as numbers, for the tests and benchmarks that give them to the solver.
inline constexpr ParametriZ valoriIniziali{{15, 2}, {3, 5}, {450, 660}, {115, -80}};

// Label13, Label14, Label39, Label42: Re(ZI1), Im(ZI1), Re(ZI2), Im(ZI2).
inline const std::array<std::u16string, 4> risultatiIniziali{u"11.88E+00", u"-16.39E+00",
                                                             u"91.07E+00", u"-22.10E+01"};

} // namespace attesi
