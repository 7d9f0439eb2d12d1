#include "Immagine.h"

#include "PassoImmagine.h"

#include <cstdint>

namespace immagine {

[[gnu::noinline]] void iteraSemplice(const Quadripolo &q, Complesso &zi1, Complesso &zi2, long n)
{
    for (long i = 0; i < n; ++i)
        passo(q, zi1, zi2);
}

bool concorda(const Complesso &ricalcolato, const Complesso &valore)
{
    const double limiteRelativo = tolleranzaRelativa * std::hypot(valore.Reale, valore.Immaginaria);
    const double residui[] = {std::fabs(ricalcolato.Reale - valore.Reale),
                              std::fabs(ricalcolato.Immaginaria - valore.Immaginaria)};
    for (const double residuo : residui) {
        if (!(residuo < tolleranzaAssoluta && residuo <= limiteRelativo))
            return false;
    }
    return true;
}

bool verifica(const Quadripolo &q, const Complesso &zi1, const Complesso &zi2)
{
    if (!finito(zi1) || !finito(zi2) || !(zi1.Reale > 0.0) || !(zi2.Reale > 0.0))
        return false;
    const Complesso zi1Ricalcolata = impedenzaingresso(q, coniugato(zi2));
    const Complesso zi2Ricalcolata = impedenzauscita(q, coniugato(zi1));
    return concorda(zi1Ricalcolata, zi1) && concorda(zi2Ricalcolata, zi2);
}

} // namespace immagine

namespace {

using namespace immagine;

// The bits of x, by the compiler's own bit cast: the WebAssembly build's C++ library predates
// std::bit_cast.
std::uint64_t bit(double x)
{
    return __builtin_bit_cast(std::uint64_t, x);
}

// Compared as integers rather than with memcmp, which a fuzzing build does not inline.
bool stessiBit(const Complesso &a, const Complesso &b)
{
    return bit(a.Reale) == bit(b.Reale) && bit(a.Immaginaria) == bit(b.Immaginaria);
}

// Runs all the steps of the iteration on (zi1, zi2). The map from one ZI1 to the next is a pure
// function of its bits, so once ZI1 equals, bit for bit, its value p steps earlier, every later
// step repeats that cycle: only the remaining steps modulo p are run, which ends on exactly the
// state the full loop ends on. The repeat is found by Brent's method: each state is compared with
// the one saved at the last power of two. A state that is not finite never equals the finite one
// saved; it is noticed when the next one is saved, and then the run starts over with the plain
// loop, which alone decides the bits of the NaNs it ends on.
void itera(const Quadripolo &q, Complesso &zi1, Complesso &zi2)
{
    const Complesso inizio = zi1;
    Complesso salvato = zi1;
    long potenza = 1, distanza = 0;
    for (long fatti = 1; fatti <= passi; ++fatti) {
        passo(q, zi1, zi2);
        if (stessiBit(zi1, salvato)) {
            for (long resto = (passi - fatti) % (distanza + 1); resto > 0; --resto)
                passo(q, zi1, zi2);
            return;
        }
        if (++distanza == potenza) {
            if (!finito(zi1) || !finito(zi2)) {
                zi1 = inizio;
                iteraSemplice(q, zi1, zi2, passi);
                return;
            }
            salvato = zi1;
            potenza *= 2;
            distanza = 0;
        }
    }
}

} // namespace

RisultatoImmagine calcoloimmagine(const ParametriZ &z)
{
    const Quadripolo q = conDeterminante(z);
    RisultatoImmagine risultato;
    risultato.ZI1 = inizioZI1;
    itera(q, risultato.ZI1, risultato.ZI2);
    risultato.verificata = verifica(q, risultato.ZI1, risultato.ZI2);
    return risultato;
}
