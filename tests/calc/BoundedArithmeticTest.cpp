// The error-bounded operations (BoundedArithmetic.h) against exact rational arithmetic (GMP):
// for operands anywhere within their bounds, the exact result of the operation lies within the
// bound of the computed one. Each operation is monotonic or bilinear in each operand on a box
// that keeps a divisor off zero, so the corners of the operands' boxes are its extremes.
#include "BoundedArithmetic.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>

namespace bounded_arithmetic {

using bounded::Bounded;

enum class Operation { Plus, Minus, Times, Over };

Bounded apply(Operation op, const Bounded &a, const Bounded &b)
{
    switch (op) {
    case Operation::Plus:
        return bounded::plus(a, b);
    case Operation::Minus:
        return bounded::minus(a, b);
    case Operation::Times:
        return bounded::times(a, b);
    case Operation::Over:
        return bounded::over(a, b);
    }
    return {};
}

mpq_class exact(Operation op, const mpq_class &a, const mpq_class &b)
{
    switch (op) {
    case Operation::Plus:
        return a + b;
    case Operation::Minus:
        return a - b;
    case Operation::Times:
        return a * b;
    case Operation::Over:
        return a / b;
    }
    return 0;
}

struct Row {
    Operation op;
    Bounded a, b;
    const char *reason;
};

const Row rows[] = {
    {Operation::Plus, {0.1, 0}, {0.2, 0}, "exact operands: the bound is the sum's rounding"},
    {Operation::Minus, {1.0, 1e-10}, {0.9999999, 1e-10}, "a difference that cancels digits"},
    {Operation::Times, {3.0, 0.5}, {-7.0, 0.25}, "large bounds: the product of the two bounds"},
    {Operation::Times, {0.1, 1e-17}, {0.3, 1e-17}, "small bounds on each factor"},
    {Operation::Over, {1.0, 1e-3}, {3.0, 0.5}, "a divisor's bound: |a/b| |db| dominates"},
    {Operation::Over, {-2.0, 0}, {0.7, 1e-16}, "an exact numerator over a nearly exact divisor"},
    {Operation::Times, {0x1p-1000, 0}, {0x1p-70, 0}, "a product below the normal range"},
};

TEST(BoundedArithmetic, TheExactResultOfAnyOperandsWithinTheirBoundsIsWithinTheBound)
{
    for (const Row &r : rows) {
        SCOPED_TRACE(r.reason);
        const Bounded result = apply(r.op, r.a, r.b);
        ASSERT_TRUE(std::isfinite(result.error));
        for (const int sa : {-1, 1}) {
            for (const int sb : {-1, 1}) {
                const mpq_class a = mpq_class(r.a.value) + sa * mpq_class(r.a.error);
                const mpq_class b = mpq_class(r.b.value) + sb * mpq_class(r.b.error);
                const mpq_class distance = abs(exact(r.op, a, b) - mpq_class(result.value));
                EXPECT_LE(distance, mpq_class(result.error)) << sa << " " << sb;
            }
        }
    }
}

TEST(BoundedArithmetic, ADivisorItsBoundCouldMakeZeroProvesNothing)
{
    EXPECT_TRUE(std::isinf(bounded::over({1.0, 0.0}, {1e-3, 1e-3}).error));
    EXPECT_TRUE(std::isinf(bounded::over({1.0, 0.0}, {-1e-3, 2e-3}).error));
}

// 0.75 · 2^-1074 lies between the two smallest subnormals: scaled rounds it to one of them and
// its bound covers the distance; within the normal range the scaling is exact, its bound 0.
TEST(BoundedArithmetic, ScalingBelowTheNormalRangeCarriesItsRounding)
{
    const Bounded low = bounded::scaled(0.75, -1074);
    const mpq_class exact = mpq_class(0.75) * mpq_class(0x1p-1074);
    EXPECT_LE(abs(mpq_class(low.value) - exact), mpq_class(low.error));
    EXPECT_EQ(bounded::scaled(0.75, -1000).error, 0.0);
}

} // namespace bounded_arithmetic
