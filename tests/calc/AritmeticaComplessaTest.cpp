#include "AritmeticaComplessa.h"

#include "CasiAritmetica.h"
#include "StessiBit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

namespace aritmetica {

using casi_aritmetica::Caso;

using Procedura = void (*)(const double &, const double &, const double &, const double &, double &,
                           double &);

template <std::size_t N> void expectRisultati(Procedura procedura, const Caso (&casi)[N])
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
    expectRisultati(prodottocomplessi, casi_aritmetica::prodotti);
}

TEST(AritmeticaComplessa, RatioByTheDirectFormula)
{
    expectRisultati(rapportocomplessi, casi_aritmetica::rapporti);
}

TEST(AritmeticaComplessa, RatioIsNotScaled)
{
    // The direct formula squares the divisor, so 1e200 overflows where a scaled division would not.
    const Caso &k = casi_aritmetica::rapportoSenzaScala;
    double re = 0, im = 0;
    rapportocomplessi(k.a, k.b, k.c, k.d, re, im);
    EXPECT_TRUE(std::isnan(re));
}

TEST(AritmeticaComplessa, ZeroDivisorGivesNaN)
{
    double re = 0, im = 0;
    // The numerator's terms are products with the divisor's parts, so every quotient is 0/0.
    for (const double a : casi_aritmetica::numeratoriSuZero) {
        re = 0, im = 0;
        rapportocomplessi(a, 1, 0, 0, re, im);
        EXPECT_TRUE(std::isnan(re)) << a;
        EXPECT_TRUE(std::isnan(im)) << a;
    }
}

} // namespace aritmetica

// The shared operations on Complesso (complexops), pinned to the bit: the product and the direct
// ratio are the procedures above, and the root and the signs of zero are the written ones. Their
// divisions and magnitudes against exact arithmetic: ComplexOpsTest.cpp.
namespace complex_ops {

using casi_aritmetica::Caso;

TEST(ComplexOps, ProductAndDirectRatioAreTheProceduresBits)
{
    for (const Caso &k : casi_aritmetica::prodotti) {
        const Complesso p = complexops::times({k.a, k.b}, {k.c, k.d});
        EXPECT_SAME_BITS(k.reale, p.Reale);
        EXPECT_SAME_BITS(k.immaginaria, p.Immaginaria);
    }
    for (const Caso &k : casi_aritmetica::rapporti) {
        const Complesso q = complexops::overDirect({k.a, k.b}, {k.c, k.d});
        EXPECT_SAME_BITS(k.reale, q.Reale);
        EXPECT_SAME_BITS(k.immaginaria, q.Immaginaria);
    }
}

TEST(ComplexOps, PrincipalRootHasANonNegativeRealPart)
{
    struct Row {
        Complesso x, root;
        const char *reason;
    };
    const Row rows[] = {
        {{3, 4}, {2, 1}, "(2 + j)² = 3 + 4j, exactly"},
        {{-4, 0}, {0, 2}, "a negative real: the root on the positive imaginary axis"},
        {{-4, -0.0}, {0, -2}, "below the cut (Im = -0): the root below the real axis"},
        {{0, 0}, {0, 0}, "zero"},
        {{-3, -4}, {1, -2}, "(1 - 2j)² = -3 - 4j, from the branch for Re < 0"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.reason);
        const Complesso s = complexops::principalRoot(r.x);
        EXPECT_SAME_BITS(r.root.Reale, s.Reale);
        EXPECT_SAME_BITS(r.root.Immaginaria, s.Immaginaria);
    }
}

TEST(ComplexOps, SignsOfZeroAreTheWrittenOnes)
{
    // 1 - x writes 0 - Im x, which is +0 for Im x = +0, where -(Im x) would be -0.
    EXPECT_SAME_BITS(0.0, complexops::oneMinus({1.0, 0.0}).Immaginaria);
    EXPECT_SAME_BITS(-0.0, complexops::negated({0.0, 0.0}).Reale);
    EXPECT_SAME_BITS(-0.0, complexops::conjugate({1.0, 0.0}).Immaginaria);
    // ldexp keeps a part's bits where the scaled value is a normal double, and rounds it once
    // below.
    EXPECT_SAME_BITS(0x1p-1074, complexops::timesPowerOfTwo({0x1p-1000, 3}, -74).Reale);
    EXPECT_SAME_BITS(0x1.8p-73, complexops::timesPowerOfTwo({0x1p-1000, 3}, -74).Immaginaria);
}

} // namespace complex_ops
