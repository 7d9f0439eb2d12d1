#include "AritmeticaComplessa.h"

#include "StessiBit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace aritmetica {

struct Caso {
    double a, b, c, d;
    double reale, immaginaria;
};

using Procedura = void (*)(const double &, const double &, const double &, const double &, double &,
                           double &);

void expectRisultati(Procedura procedura, std::initializer_list<Caso> casi)
{
    for (const Caso &k : casi) {
        double re = NAN, im = NAN;
        procedura(k.a, k.b, k.c, k.d, re, im);
        SCOPED_TRACE(testsupport::esadecimale(Complesso{k.a, k.b}) + " and " +
                     testsupport::esadecimale(Complesso{k.c, k.d}));
        EXPECT_SAME_BITS(k.reale, re);
        EXPECT_SAME_BITS(k.immaginaria, im);
    }
}

TEST(AritmeticaComplessa, ProductByTheWrittenFormula)
{
    expectRisultati(prodottocomplessi,
                    {
                        {1, 2, 3, 4, -5, 10}, // 3 - 8 and 4 + 6: each part from two products
                        {0, 1, 0, 1, -1, 0},  // j times j: the real part from the imaginary ones
                        {15, 2, 115, -80, 1885, -970}, // z11 times z22 of the start values
                        // x*x - x*x is exactly 0 when each product is rounded; a fused multiply-add
                        // would keep the rounding error of one of them (2^-60 here).
                        {0x1.00000004p+0, 0x1.00000004p+0, 0x1.00000004p+0, 0x1.00000004p+0, 0,
                         0x1.00000008p+1},
                    });
}

TEST(AritmeticaComplessa, RatioByTheDirectFormula)
{
    expectRisultati(rapportocomplessi,
                    {
                        {-5, 10, 3, 4, 1, 2}, // the first product above, undone
                        {1, 0, 0, 1, 0, -1},  // one over j is -j: a real numerator
                        {1, 1, 1, 1, 1, 0},   // a number over itself is exactly 1
                    });
}

TEST(AritmeticaComplessa, RatioIsNotScaled)
{
    // The direct formula squares the divisor, so 1e200 overflows where a scaled division would not.
    double re = 0, im = 0;
    rapportocomplessi(1e200, 0, 1e200, 0, re, im);
    EXPECT_TRUE(std::isnan(re));
}

TEST(AritmeticaComplessa, ZeroDivisorGivesNaN)
{
    double re = 0, im = 0;
    // The numerator's terms are products with the divisor's parts, so every quotient is 0/0.
    for (const double a : {0.0, 1.0, -1e300}) {
        re = 0, im = 0;
        rapportocomplessi(a, 1, 0, 0, re, im);
        EXPECT_TRUE(std::isnan(re)) << a;
        EXPECT_TRUE(std::isnan(im)) << a;
    }
}

} // namespace aritmetica
