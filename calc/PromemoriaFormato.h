#pragma once

#include <string>

// The reminder of what a number field accepts, that follows the message about a field holding
// something else: the one statement of the format for the window's fields and every box's. The
// window's fields end it with their examples as "Calcola" has always written them ("Ad es: 1.23
// , 1E-5 , 5E3"); the boxes' fields (the networks' box) end it as a sentence of their own ("per
// esempio 1.23, 1E-5 o 5E3.").
enum class EsempiFormato { Finestra, Frase };
std::u16string promemoriaFormato(EsempiFormato esempi);
