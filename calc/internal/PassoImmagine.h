#pragma once

#include "AritmeticaComplessa.h"
#include "ParametriZ.h"

#include <cmath>

// The solver's own pieces, not part of the calculation's interface (calcoloimmagine is): the
// two-port with its determinant, one step of the iteration (ZI2 from conj(ZI1), then ZI1 from
// conj(ZI2)) and the verification of a final pair. This folder is on the include path of the
// calculation library itself and of the tests and benchmarks that hold the solver to its plain
// reference loop, of nothing else. The arithmetic helpers are forced inline so that the loop is as
// fast at -O2 as at -O3.
namespace immagine::interno {

#define MOLTRENA_INLINE [[gnu::always_inline]] inline

constexpr Complesso inizioZI1{-10000000.0, -10000000.0};
constexpr long passi = 100001; // the counter runs 0..100000 inclusive
constexpr double tolleranzaAssoluta = 0.01;
// A residual must also be small against the impedance it checks, so that the verdict does not
// depend on the unit the user types.
constexpr double tolleranzaRelativa = 1e-6;

// The solver's names for the operations of AritmeticaComplessa.h: the direct ratio, the only one
// the solver and its verification take.
inline constexpr auto &coniugato = complexops::conjugate;
inline constexpr auto &prodotto = complexops::times;
inline constexpr auto &rapporto = complexops::overDirect;
inline constexpr auto &somma = complexops::plus;
inline constexpr auto &finito = complexops::isFinite;

// The two-port with its determinant, which every terminated impedance needs.
struct Quadripolo {
    ParametriZ z;
    Complesso deltaz;
};

inline Quadripolo conDeterminante(const ParametriZ &z)
{
    const Complesso p = prodotto(z.z11, z.z22);
    return {z, complexops::minus(p, prodotto(z.z12, z.z21))};
}

// Impedance seen into port 2 with port 1 driven from source impedance zs.
MOLTRENA_INLINE Complesso impedenzauscita(const Quadripolo &q, const Complesso &zs)
{
    const Complesso n = somma(prodotto(q.z.z22, zs), q.deltaz);
    return rapporto(n, somma(q.z.z11, zs));
}

// Impedance seen into port 1 with port 2 loaded by zl.
MOLTRENA_INLINE Complesso impedenzaingresso(const Quadripolo &q, const Complesso &zl)
{
    const Complesso n = somma(prodotto(q.z.z11, zl), q.deltaz);
    return rapporto(n, somma(q.z.z22, zl));
}

// One step of the iteration.
MOLTRENA_INLINE void passo(const Quadripolo &q, Complesso &zi1, Complesso &zi2)
{
    zi2 = impedenzauscita(q, coniugato(zi1));
    zi1 = impedenzaingresso(q, coniugato(zi2));
}

// The plain loop: n steps, one after the other. Compiled once, out of line, so that every caller
// (the solver and the tests' reference) runs the very same instructions: a NaN's sign depends on
// the operand order the compiler picked, and only one copy of the loop keeps it the same.
void iteraSemplice(const Quadripolo &q, Complesso &zi1, Complesso &zi2, long n);

// True when the recomputed value lies within both tolerances of the value it checks: each
// residual strictly below the absolute tolerance and at most the relative limit.
bool concorda(const Complesso &ricalcolato, const Complesso &valore);

// A conjugate match needs finite impedances with positive resistance at both ports, each
// reproduced by its defining relation: as the iteration computes it, from the determinant, and
// without it, to a bound that holds in exact arithmetic (RelazioniSenzaDeterminante.h).
bool verifica(const Quadripolo &q, const Complesso &zi1, const Complesso &zi2);

#undef MOLTRENA_INLINE

} // namespace immagine::interno
