#pragma once

#include "Complesso.h"

// The four impedance parameters of a linear two-port.
struct ParametriZ {
    Complesso z11;
    Complesso z12;
    Complesso z21;
    Complesso z22;
};
