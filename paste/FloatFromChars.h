#pragma once

#include <string_view>

// The one place where the paste library turns decimal text into a double, through the
// calculation's conversion header (std::from_chars in general format where the standard library
// has it, fast_float where it does not: "." as the separator whatever the locale, correctly
// rounded).
// True, with value set, when the whole of text is one number from_chars takes and the number is
// within the range of a double; false otherwise (value unchanged).
bool floatFromChars(std::string_view text, double &value);
