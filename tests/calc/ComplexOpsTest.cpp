// The named divisions and magnitudes of AritmeticaComplessa.h against exact rational arithmetic
// (GMP): each form does what its name says, and the forms of one operation differ where their
// names say they do, in range, never in what they compute within it.
#include "AritmeticaComplessa.h"

#include "StessiBit.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>

namespace complex_ops_exact {

// A division's form, as its name in the header gives it.
using Division = Complesso (*)(const Complesso &, const Complesso &);
constexpr Division direct = complexops::overDirect, scaledFirst = complexops::overScaled,
                   smith = complexops::overSmith, byReciprocal = complexops::overReciprocal;

// |q - x/y| within ulps units of 2^-53 of |x/y|, decided exactly: x/y = x conj(y) / |y|² in
// rationals, each side squared.
bool nearQuotient(const Complesso &q, const Complesso &x, const Complesso &y, int ulps)
{
    const mpq_class a(x.Reale), b(x.Immaginaria), c(y.Reale), d(y.Immaginaria);
    const mpq_class n = c * c + d * d;
    const mpq_class re = (a * c + b * d) / n, im = (b * c - a * d) / n;
    const mpq_class dr = mpq_class(q.Reale) - re, di = mpq_class(q.Immaginaria) - im;
    const mpq_class tolerance = mpq_class(ulps) * mpq_class(0x1p-53);
    return dr * dr <= tolerance * tolerance * (re * re + im * im) &&
           di * di <= tolerance * tolerance * (re * re + im * im);
}

struct DivisionCase {
    Division form;
    Complesso x, y;
    bool finite; // false: the form is expected to give no number
    const char *reason;
};

constexpr double big = 1e200, small = 1e-200;

const DivisionCase divisions[] = {
    {direct, {1, 2}, {3, -4}, true, "an ordinary ratio, the direct formula"},
    {scaledFirst, {1, 2}, {3, -4}, true, "the same ratio, scaled by a power of two first"},
    {smith, {1, 2}, {3, -4}, true, "the same ratio, by Smith's method"},
    {smith, {1, 2}, {-4, 3}, true, "Smith's other branch: |Im y| > |Re y|"},
    {byReciprocal, {1, 2}, {3, -4}, true, "x times 1/y: a rounding more, still close"},
    {byReciprocal, {1, 0}, {0, 1}, true, "1/j = -j through the reciprocal"},
    {byReciprocal, {small, 0}, {small, small}, false, "|y|² underflows: 1/0"},
    {direct, {big, big}, {big, big}, false, "|y|² overflows in the direct formula"},
    {scaledFirst, {big, big}, {big, -big}, true, "y brought near 1 first: no overflow"},
    {smith, {big, big}, {big, -big}, true, "Smith's method squares no part"},
    {direct, {small, 0}, {small, small}, false, "|y|² underflows to 0: 0/0 or x/0"},
    {scaledFirst, {small, 0}, {small, small}, true, "y near 1 first: no underflow"},
    {smith, {small, 0}, {small, small}, true, "no square of a part underflows"},
    {scaledFirst, {3, 4}, {0x1p-1020, 0x1p-1021}, true, "near the least normal, scaled up"},
    {direct, {3, 4}, {0x1p-1020, 0x1p-1021}, false, "there the direct |y|² is 0"},
};

TEST(ComplexOpsExact, EachDivisionDoesWhatItsNameSays)
{
    for (const DivisionCase &k : divisions) {
        SCOPED_TRACE(k.reason);
        const Complesso q = k.form(k.x, k.y);
        const bool finite = std::isfinite(q.Reale) && std::isfinite(q.Immaginaria);
        ASSERT_EQ(finite, k.finite) << testsupport::esadecimale(q);
        // A few roundings of the quotient's size each.
        if (finite) {
            EXPECT_TRUE(nearQuotient(q, k.x, k.y, 4)) << testsupport::esadecimale(q);
        }
    }
}

// Where nothing overflows or underflows, the scaled division is the direct one to the bit: the
// scale is a power of two, exact on both sides.
TEST(ComplexOpsExact, WithinRangeTheScaledDivisionIsTheDirectOne)
{
    const Complesso x{0.1, -0.7}, ys[] = {{3, -4}, {1e-100, 2e-100}, {-7e120, 1}};
    for (const Complesso &y : ys) {
        const Complesso direct = complexops::overDirect(x, y);
        const Complesso scaled = complexops::overScaled(x, y);
        EXPECT_SAME_BITS(direct.Reale, scaled.Reale) << y.Reale;
        EXPECT_SAME_BITS(direct.Immaginaria, scaled.Immaginaria) << y.Reale;
    }
}

// m within ulps units of 2^-53 of sqrt(a² + b²), decided exactly on the squares.
bool nearMagnitude(double m, const Complesso &x, int ulps)
{
    const mpq_class a(x.Reale), b(x.Immaginaria), mm(m);
    const mpq_class t = mpq_class(ulps) * mpq_class(0x1p-53);
    const mpq_class exact = a * a + b * b;
    const mpq_class below = mm * (1 - t), above = mm * (1 + t);
    return below * below <= exact && exact <= above * above;
}

TEST(ComplexOpsExact, TheTwoMagnitudesDifferOnlyInRange)
{
    struct Row {
        Complesso x;
        bool plainFinite;
        const char *reason;
    };
    const Row rows[] = {
        {{3, 4}, true, "an ordinary value: both within an ulp of 5"},
        {{big, big}, false, "the plain square overflows; the scaled one stays in range"},
        {{small, small}, false, "the plain square underflows to 0; the scaled one does not"},
        {{-0x1p-1074, 0}, false, "the smallest subnormal: its square is 0, its magnitude not"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.reason);
        const double plain = complexops::magnitude(r.x);
        EXPECT_EQ(plain > 0.0 && std::isfinite(plain), r.plainFinite) << plain;
        if (r.plainFinite) {
            EXPECT_TRUE(nearMagnitude(plain, r.x, 2)) << plain;
        }
        EXPECT_TRUE(nearMagnitude(complexops::magnitudeScaled(r.x), r.x, 2));
    }
}

} // namespace complex_ops_exact
