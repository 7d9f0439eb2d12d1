#include "RepeatableMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

// The portable sine, cosine and power of ten against the C library's, which are correctly
// rounded or nearly so: a fault of a coefficient, a sign or the range reduction is far beyond a
// few units in the last place.
namespace repeatable_math_test {

constexpr double ulpsAllowed = 4;

double ulpsApart(double actual, double expected)
{
    if (actual == expected)
        return 0;
    const double unit = std::nextafter(std::fabs(expected), INFINITY) - std::fabs(expected);
    return std::fabs(actual - expected) / unit;
}

TEST(RepeatableMath, SineAndCosineFollowTheLibraryOverTheReducedRange)
{
    const int steps = 20000;
    for (int i = -steps; i <= steps; ++i) {
        const double x = std::numbers::pi / 4 * i / steps;
        double s = 0, c = 0;
        repeatable::sineCosine(x, s, c);
        ASSERT_LE(ulpsApart(s, std::sin(x)), ulpsAllowed) << "sine of " << x;
        ASSERT_LE(ulpsApart(c, std::cos(x)), ulpsAllowed) << "cosine of " << x;
    }
}

struct ExactPower {
    double exponent;
    double expected;
    const char *reason;
};

class RepeatablePowerOfTen : public testing::TestWithParam<ExactPower> {};

TEST_P(RepeatablePowerOfTen, GivesTheExactOrLimitValue)
{
    const ExactPower &row = GetParam();
    const double value = repeatable::powerOfTen(row.exponent);
    if (std::isnan(row.expected))
        EXPECT_TRUE(std::isnan(value)) << row.reason;
    else
        EXPECT_EQ(value, row.expected) << row.reason;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RepeatablePowerOfTen,
    testing::Values(ExactPower{0, 1, "0 dB is a magnitude of exactly 1"},
                    ExactPower{1, 10, "20 dB: whole powers come from exact products"},
                    ExactPower{2, 100, "40 dB"},
                    ExactPower{22, 1e22, "the largest power of ten that a double holds exactly"},
                    ExactPower{-1, 0.1, "a negative whole power is one correctly rounded division"},
                    ExactPower{-3, 0.001, "-60 dB"},
                    ExactPower{500, INFINITY, "beyond the range of a double"},
                    ExactPower{-500, 0, "below the smallest double"},
                    ExactPower{std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::quiet_NaN(), "NaN stays NaN"}));

TEST(RepeatableMath, PowerOfTenFollowsTheLibraryForDecibels)
{
    // Touchstone decibels from -400 dB to +400 dB, in steps that hit every fraction's range.
    for (int i = -40000; i <= 40000; ++i) {
        const double exponent = i / 2000.0;
        ASSERT_LE(ulpsApart(repeatable::powerOfTen(exponent), std::pow(10.0, exponent)),
                  ulpsAllowed)
            << "10^" << exponent;
    }
}

} // namespace repeatable_math_test
