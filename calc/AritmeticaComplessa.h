#pragma once

// Complex product and ratio written out in doubles, in a fixed order of operations, so that every
// result is reproducible to the bit. Results come back through Reale and Immaginaria, which must
// be variables distinct from the four inputs (Reale is written before Immaginaria is computed).
// Defined here so that the solver's loop inlines them.

// (a + jb) * (c + jd)
[[gnu::always_inline]] inline void prodottocomplessi(const double &a, const double &b,
                                                     const double &c, const double &d,
                                                     double &Reale, double &Immaginaria)
{
    Reale = c * a - d * b;
    Immaginaria = d * a + c * b;
}

// (a + jb) / (c + jd) by the direct formula, without scaling; a zero divisor gives NaNs, never
// a trap.
[[gnu::always_inline]] inline void rapportocomplessi(const double &a, const double &b,
                                                     const double &c, const double &d,
                                                     double &Reale, double &Immaginaria)
{
    const double denominatore = c * c + d * d;
    Reale = (c * a + d * b) / denominatore;
    Immaginaria = (c * b - d * a) / denominatore;
}
