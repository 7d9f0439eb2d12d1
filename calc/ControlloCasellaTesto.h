#pragma once

#include "Form1Access.h"

#include <cstdint>
#include <string>

// The field check as the window's callers know it, on top of esaminaCaratteri: sets Bandierina
// to 0 when Q holds only the digits 0-9 (by code unit) and ". e E - +", in any order and count;
// otherwise to 1, after showing Frase (Q empty) or Frase1 (a foreign character) through the
// window. Shows at most one message, never judges the number's range and never changes Q.
void ControlloCasellaTesto(Form1Access &form, const std::u16string &Q, const std::u16string &Frase,
                           const std::u16string &Frase1, std::int16_t &Bandierina);
