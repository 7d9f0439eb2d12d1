#pragma once

#include "Form1Access.h"

// What the button "Calcola" does: checks the eight input fields in order and stops at the first
// faulty one (its message shown, nothing changed); otherwise reads them, runs the solver, writes
// the four results (or four empty texts when the solver's pair is not verified) and shows the
// verdict. Works on the window only through form.
void runCalculation(Form1Access &form);
