#pragma once

#include "Form1Access.h"

// What the button "Calcola" does. Takes the eight input fields' texts, each once, in table order,
// and hands each to ControlloCasellaTesto with the field's own messages: at the first that is
// empty, holds a foreign character or holds a number beyond the range of a double, the check has
// told the user, the field gets the focus and the command ends with nothing changed. Otherwise
// it reads the eight texts again as numbers with leggivalore, runs the solver, writes the four
// results (or four empty texts when the solver's pair is not verified) and shows the verdict. Works
// on the window only through form.
void eseguiCalcola(Form1Access &form);
