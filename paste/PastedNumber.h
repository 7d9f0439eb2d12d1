#pragma once

#include <string>

// True when text is a number as the field check takes it: the whole of it one number
// (numeroCompleto) whose value lies within the range of a double (esaminaCampo says Valido).
bool isPastedNumber(const std::u16string &text);
