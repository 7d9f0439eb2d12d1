#pragma once

#include "Form1Access.h"

// What the button "Calcola" does. Takes the eight input fields in table order, reading each text
// once: at the first that is empty, holds a foreign character or holds a number beyond the range
// of a double, it shows that field's message, gives the field the focus and ends with nothing
// changed. Otherwise it runs the solver on the eight values, writes the four results (or four
// empty texts when the solver's pair is not verified) and shows the verdict. Works on the window
// only through form.
void eseguiCalcola(Form1Access &form);
