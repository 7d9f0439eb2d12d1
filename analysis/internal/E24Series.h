#pragma once

#include <array>
#include <optional>

// The E24 series of preferred resistor values (IEC 60063, 5 %): 1.0, 1.1, 1.2, 1.3, 1.5, 1.6,
// 1.8, 2.0, 2.2, 2.4, 2.7, 3.0, 3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1 times
// the powers of ten, here from 1e-21 to 9.1e22 ohms. Each value is the double nearest to its
// decimal (two digits times or over an exact power of ten), the same natively and in WebAssembly.
namespace analysis {

inline constexpr std::array<int, 24> e24Mantissas{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// The smallest E24 value at or above ohms, and the largest at or below it; none beyond the range
// above, or for a value that is not a positive finite number.
std::optional<double> e24AtOrAbove(double ohms);
std::optional<double> e24AtOrBelow(double ohms);

} // namespace analysis
