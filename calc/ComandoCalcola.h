#pragma once

#include "EsitoCalcola.h"
#include "Form1Access.h"

#include <array>
#include <string>

// What the button "Calcola" does. Takes the eight input fields' texts, each once, in table order,
// and hands each to ControlloCasellaTesto with the field's own messages: at the first that is
// empty, holds a foreign character or holds a number beyond the range of a double, the check has
// told the user, the field gets the focus and the command ends with nothing changed. Otherwise
// it reads the eight texts again as numbers with leggivalore, runs the solver, writes the four
// results (or four empty texts when the solver's pair is not verified) and shows the verdict. Works
// on the window only through form, and returns what it read, found and said.
EsitoCalcola eseguiCalcola(Form1Access &form);

// The same command on the eight texts alone, telling no one and writing nothing: what
// eseguiCalcola on fields holding testi returns, its messaggio the one it would show.
EsitoCalcola calcolaTesti(const std::array<std::u16string, EsitoCalcola::numeroCampi> &testi);
