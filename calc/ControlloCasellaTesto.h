#pragma once

#include "Form1Access.h"

#include <cstdint>
#include <string>

// The check of one input field that the "Calcola" command runs before it reads the field, built
// on esaminaCampo: sets Bandierina to 0 when Q holds only the digits 0-9 (by code unit) and
// ". e E - +", in any order and count, and does not read beyond the range of a double. Otherwise
// sets it to 1 after showing, through the window, Frase when Q is empty or Frase1 when it holds a
// foreign character or a number whose magnitude rounds beyond the largest double. The one place
// that tells the user about a faulty field; shows at most one message and never changes Q.
void ControlloCasellaTesto(Form1Access &form, const std::u16string &Q, const std::u16string &Frase,
                           const std::u16string &Frase1, std::int16_t &Bandierina);

// The same judgement telling no one: the message the check would show for Q (Frase or Frase1),
// or nullptr when Q passes.
const std::u16string *messaggioControllo(const std::u16string &Q, const std::u16string &Frase,
                                         const std::u16string &Frase1);
