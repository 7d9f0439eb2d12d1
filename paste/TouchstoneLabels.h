#pragma once

#include "TouchstoneConversion.h"

#include <string>
#include <string_view>

// The texts a point carries for the user: its frequency as the file writes it with the option
// line's unit ("2000 MHz"), and where its values came from ("da S a 2000 MHz, R = 50 Ω").
namespace touchstone {

std::u16string frequencyLabel(std::u16string_view number, std::u16string_view unit);

// The part of an origin after the frequency: the reference resistances the data are normalized
// to (", R = 50 Ω" or ", R1 = 50 Ω, R2 = 25 Ω"), empty when normalized is false.
std::u16string referenceLabel(Scale scale, bool normalized);

// "da " parameter " a " frequency, then the reference part.
std::u16string originLabel(Parameter parameter, std::u16string_view frequency,
                           std::u16string_view reference);

} // namespace touchstone
