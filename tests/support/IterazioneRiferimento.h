#pragma once

#include "PassoImmagine.h"
#include "RisultatoImmagine.h"

// The iteration as written, every one of its 100001 steps from the start value, then the
// verification: what the solver's shortcut must reproduce to the bit. Shared by the unit tests
// and the fuzzer, so that both hold the solver to the same reference, and by the calculation
// benchmark, which times it as the plain loop the solver must never be slower than.
inline RisultatoImmagine iterazioneRiferimento(const ParametriZ &z)
{
    using namespace immagine::interno;
    const Quadripolo q = conDeterminante(z);
    RisultatoImmagine r;
    r.ZI1 = inizioZI1;
    iteraSemplice(q, r.ZI1, r.ZI2, passi);
    r.verificata = verifica(q, r.ZI1, r.ZI2);
    return r;
}
