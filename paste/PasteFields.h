#pragma once

#include "Form1Access.h"

#include <cstddef>

// The input fields a paste can fill, counted from the calculation's own InputField, so that the
// paste rule and the command speak of the same eight fields (numbered 0..7, Text1..Text8).
namespace pastefields {

constexpr std::size_t count = static_cast<std::size_t>(InputField::Text8) + 1;
static_assert(count == 8, "the paste rule fills z11, z12, z21 and z22, real and imaginary");

} // namespace pastefields
