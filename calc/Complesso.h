#pragma once

// A complex number as two IEEE 754 doubles. Impedances carry no unit: they are in whatever unit
// the user types.
struct Complesso {
    double Reale = 0.0;
    double Immaginaria = 0.0;
};
