#include "StandardValues.h"

#include "E24Series.h"
#include "LeggiValore.h"
#include "RepeatableMath.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace analysis {

namespace {

// clang-format off
constexpr std::array<int, 12> e12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 96> e96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
// clang-format on

// Products of two significands, 106 bits.
__extension__ typedef unsigned __int128 Wide;

// A non-negative integer of any size, 32 bits a limb, the lowest first.
class Natural {
public:
    explicit Natural(Wide n)
    {
        for (; n != 0; n >>= 32)
            limbs.push_back(static_cast<std::uint32_t>(n));
    }
    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs) {
            carry += std::uint64_t(limb) * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0)
            limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    void timesPowerOfFive(int n)
    {
        for (; n >= 13; n -= 13)
            multiply(1220703125u); // 5^13
        for (; n > 0; --n)
            multiply(5);
    }
    void timesPowerOfTwo(int n)
    {
        for (; n >= 31; n -= 31)
            multiply(1u << 31);
        if (n > 0)
            multiply(1u << n);
    }
    friend int compare(const Natural &x, const Natural &y)
    {
        if (x.limbs.size() != y.limbs.size())
            return x.limbs.size() < y.limbs.size() ? -1 : 1;
        for (std::size_t i = x.limbs.size(); i-- > 0;) {
            if (x.limbs[i] != y.limbs[i])
                return x.limbs[i] < y.limbs[i] ? -1 : 1;
        }
        return 0;
    }

private:
    std::vector<std::uint32_t> limbs; // no leading zero limb
};

// An exact positive number a · 2^two · 5^five.
struct Exact {
    Wide a;
    int two, five;
};

// The sign of x - y, exactly: the common powers taken out, each side made whole.
int compareExact(const Exact &x, const Exact &y)
{
    const int two = std::min(x.two, y.two), five = std::min(x.five, y.five);
    Natural left(x.a), right(y.a);
    left.timesPowerOfTwo(x.two - two);
    left.timesPowerOfFive(x.five - five);
    right.timesPowerOfTwo(y.two - two);
    right.timesPowerOfFive(y.five - five);
    return compare(left, right);
}

// A finite positive double as its integer significand times a power of two.
Exact exactOf(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const int field = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t(1) << 52) - 1);
    if (field != 0)
        m |= std::uint64_t(1) << 52;
    return {m, (field != 0 ? field : 1) - 1075, 0};
}

// The series' integer n times 10^p.
Exact decimal(Wide n, int p)
{
    return {n, p, p};
}

Exact squared(const Exact &x)
{
    return {x.a * x.a, 2 * x.two, 2 * x.five};
}

// n · 10^p as the nearest double: its decimal text as a field reads it.
double doubleOf(int n, int p)
{
    char digits[16], exponent[16];
    const char *digitsEnd = std::to_chars(digits, digits + sizeof digits, n).ptr;
    const char *exponentEnd = std::to_chars(exponent, exponent + sizeof exponent, p).ptr;
    std::u16string text(static_cast<const char *>(digits), digitsEnd);
    text += u'e';
    text.append(static_cast<const char *>(exponent), exponentEnd);
    return leggivalore(text);
}

} // namespace

std::span<const int> seriesMantissas(PartSeries series)
{
    switch (series) {
    case PartSeries::E12:
        return e12;
    case PartSeries::E24:
        return e24Mantissas; // the resistors' series of the stabilisation (E24Series.h)
    case PartSeries::E96:
        return e96;
    case PartSeries::Ideal:
        break;
    }
    return {};
}

int seriesDigits(PartSeries series)
{
    switch (series) {
    case PartSeries::E12:
    case PartSeries::E24:
        return 2;
    case PartSeries::E96:
        return 3;
    case PartSeries::Ideal:
        break;
    }
    return 0;
}

double nearestStandard(double value, PartSeries series)
{
    const std::span<const int> values = seriesMantissas(series);
    if (values.empty() || !(value > 0.0) || std::isinf(value))
        return value;
    const int digits = seriesDigits(series);
    const int first = values.front(); // 10^(digits - 1)
    const Exact x = exactOf(value);
    // The decade k of x, 10^k <= x < 10^(k+1): the logarithm's guess, then made exact. In it the
    // series' values are n · 10^p.
    int k = static_cast<int>(std::floor(repeatable::logTen(value)));
    while (compareExact(x, decimal(first, k - digits + 1)) < 0)
        --k;
    while (compareExact(x, decimal(first, k - digits + 2)) >= 0)
        ++k;
    const int p = k - digits + 1;
    // The last value not above x; the one after it is in this decade or the next one's first.
    std::size_t below = 0;
    while (below + 1 < values.size() && compareExact(x, decimal(values[below + 1], p)) >= 0)
        ++below;
    const int low = values[below];
    const int high = below + 1 < values.size() ? values[below + 1] : 10 * first;
    if (compareExact(x, decimal(low, p)) == 0)
        return doubleOf(low, p);
    const bool up = compareExact(squared(x), decimal(Wide(low) * Wide(high), 2 * p)) >= 0;
    // Above the largest double the next value is no number: the one below it is kept.
    const double above = doubleOf(high, p);
    return up && !std::isinf(above) ? above : doubleOf(low, p);
}

} // namespace analysis
