#pragma once

#include <string_view>

// The one place where the paste library turns decimal text into a double with std::from_chars
// (general format, "." as the separator whatever the locale, correctly rounded). A build whose
// standard library lacks floating from_chars swaps this function's body alone.
// True, with value set, when the whole of text is one number from_chars takes and the number is
// within the range of a double; false otherwise (value unchanged).
bool floatFromChars(std::string_view text, double &value);
