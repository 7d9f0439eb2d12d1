#pragma once

#include <string>

// What the examination of one input field's text found. It shows nothing: ControlloCasellaTesto
// tells the user, with the field's own messages.
enum class Esito {
    Valido,            // a number within the range of a double, as leggivalore reads it
    Vuoto,             // no text at all
    CarattereEstraneo, // a character other than 0-9 . e E - + (see carattereNumerico)
    FuoriScala,        // only those characters, but a number beyond the range of a double
};

// Judges the characters, then reads the number: an underflow reads as a zero of its sign and is
// Valido, a number whose magnitude rounds beyond the largest double is FuoriScala.
Esito esaminaCampo(const std::u16string &Q);
