#include "Immagine.h"

#include "AritmeticaComplessa.h"

#include <cmath>

namespace {

constexpr Complesso inizioZI1{-10000000.0, -10000000.0};
constexpr int ultimaIterazione = 100000; // the counter runs 0..100000 inclusive
constexpr double tolleranzaAssoluta = 0.01;
// A residual must also be small against the impedance it checks, so that the verdict does not
// depend on the unit the user types.
constexpr double tolleranzaRelativa = 1e-6;

Complesso coniugato(const Complesso &x)
{
    return {x.Reale, -x.Immaginaria};
}

Complesso prodotto(const Complesso &x, const Complesso &y)
{
    Complesso r;
    prodottocomplessi(x.Reale, x.Immaginaria, y.Reale, y.Immaginaria, r.Reale, r.Immaginaria);
    return r;
}

Complesso rapporto(const Complesso &x, const Complesso &y)
{
    Complesso r;
    rapportocomplessi(x.Reale, x.Immaginaria, y.Reale, y.Immaginaria, r.Reale, r.Immaginaria);
    return r;
}

Complesso somma(const Complesso &x, const Complesso &y)
{
    return {x.Reale + y.Reale, x.Immaginaria + y.Immaginaria};
}

// The two-port with its determinant, which every terminated impedance needs.
struct Quadripolo {
    ParametriZ z;
    Complesso deltaz;
};

Quadripolo conDeterminante(const ParametriZ &z)
{
    const Complesso p = prodotto(z.z11, z.z22);
    const Complesso r = prodotto(z.z12, z.z21);
    return {z, {p.Reale - r.Reale, p.Immaginaria - r.Immaginaria}};
}

// Impedance seen into port 2 with port 1 driven from source impedance zs.
Complesso impedenzauscita(const Quadripolo &q, const Complesso &zs)
{
    const Complesso n = somma(prodotto(q.z.z22, zs), q.deltaz);
    return rapporto(n, somma(q.z.z11, zs));
}

// Impedance seen into port 1 with port 2 loaded by zl.
Complesso impedenzaingresso(const Quadripolo &q, const Complesso &zl)
{
    const Complesso n = somma(prodotto(q.z.z11, zl), q.deltaz);
    return rapporto(n, somma(q.z.z22, zl));
}

bool finito(const Complesso &x)
{
    return std::isfinite(x.Reale) && std::isfinite(x.Immaginaria);
}

// True when the recomputed value lies within both tolerances of the value it checks.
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

// A conjugate match needs finite impedances with positive resistance at both ports, each
// reproduced by its defining relation.
bool verifica(const Quadripolo &q, const Complesso &zi1, const Complesso &zi2)
{
    if (!finito(zi1) || !finito(zi2) || !(zi1.Reale > 0.0) || !(zi2.Reale > 0.0))
        return false;
    const Complesso zi1Ricalcolata = impedenzaingresso(q, coniugato(zi2));
    const Complesso zi2Ricalcolata = impedenzauscita(q, coniugato(zi1));
    return concorda(zi1Ricalcolata, zi1) && concorda(zi2Ricalcolata, zi2);
}

} // namespace

RisultatoImmagine calcoloimmagine(const ParametriZ &z)
{
    const Quadripolo q = conDeterminante(z);
    RisultatoImmagine risultato;
    risultato.ZI1 = inizioZI1;
    for (int contatore = 0; contatore <= ultimaIterazione; ++contatore) {
        risultato.ZI2 = impedenzauscita(q, coniugato(risultato.ZI1));
        risultato.ZI1 = impedenzaingresso(q, coniugato(risultato.ZI2));
    }
    risultato.verificata = verifica(q, risultato.ZI1, risultato.ZI2);
    return risultato;
}
