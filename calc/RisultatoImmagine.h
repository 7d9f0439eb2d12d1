#pragma once

#include "Complesso.h"

// The conjugate image impedances found by the solver. verificata is true only when the pair
// satisfies both defining relations and may be shown to the user as reliable.
struct RisultatoImmagine {
    Complesso ZI1;
    Complesso ZI2;
    bool verificata = false;
};
