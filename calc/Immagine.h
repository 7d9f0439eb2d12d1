#pragma once

#include "ParametriZ.h"
#include "RisultatoImmagine.h"

// Conjugate image impedances of a two-port by a fixed-point iteration of fixed length (100001
// steps from ZI1 = -1e7 - j1e7), followed by one verification pass. Pure function of its input:
// the same parameters give the same result to the bit. Never throws; zero divisors and overflow
// end in a result with verificata false.
RisultatoImmagine calcoloimmagine(const ParametriZ &z);
