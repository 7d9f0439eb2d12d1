#include "FixedDecimals.h"

#include "ConversioneDouble.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace analysis {

namespace {

// The digits and the decimal exponent of |x| in scientific form with precision digits after the
// first, correctly rounded: "1.125e+00" gives "1125" and 0.
struct Scientific {
    std::string digits;
    int exponent = 0;
};

Scientific scientific(double x, int precision)
{
    char buffer[64];
    const char *const end =
        conversione::to_chars_scientific(buffer, buffer + sizeof buffer, std::fabs(x), precision)
            .ptr;
    Scientific s;
    const char *c = buffer;
    for (; c != end && *c != 'e'; ++c) {
        if (*c != '.')
            s.digits += *c;
    }
    const bool negative = c + 1 != end && c[1] == '-';
    std::from_chars(c + 2, end, s.exponent);
    if (negative)
        s.exponent = -s.exponent;
    return s;
}

// digits times 10^(exponent + 1 - digits.size()) in fixed form with decimals after the point.
std::u16string placed(const Scientific &s, int decimals)
{
    std::u16string text;
    const int n = static_cast<int>(s.digits.size());
    if (s.exponent < 0)
        text += u"0";
    for (int i = 0; i <= s.exponent; ++i)
        text += static_cast<char16_t>(i < n ? s.digits[i] : '0');
    text += u'.';
    for (int place = 1; place <= decimals; ++place) {
        const int i = s.exponent + place; // the digit worth 10^-place
        text += static_cast<char16_t>(i >= 0 && i < n ? s.digits[i] : '0');
    }
    return text;
}

std::u16string zero(int decimals)
{
    return u"0." + std::u16string(static_cast<std::size_t>(decimals), u'0');
}

bool readsAsOne(const std::u16string &text, int decimals)
{
    return text == u"1." + std::u16string(static_cast<std::size_t>(decimals), u'0');
}

} // namespace

std::u16string fixedDecimals(double x, int decimals)
{
    constexpr int exactEnough = 30; // no double other than a power of ten is this near one
    const int exponent = scientific(x, exactEnough).exponent;
    const std::u16string sign = std::signbit(x) ? u"-" : u"";
    if (exponent >= 6) {
        char buffer[64];
        const char *const end =
            conversione::to_chars_scientific(buffer, buffer + sizeof buffer, x, decimals).ptr;
        return std::u16string(static_cast<const char *>(buffer), end);
    }
    if (exponent + decimals < -1 || x == 0.0)
        return zero(decimals);
    if (exponent + decimals == -1) {
        // Below the last decimal's unit: it rounds to that unit from half of it on (never a tie,
        // since half of 10^-decimals is no binary fraction).
        if (scientific(x, exactEnough).digits[0] < '5')
            return zero(decimals);
        Scientific unit{"1", -decimals};
        return sign + placed(unit, decimals);
    }
    return sign + placed(scientific(x, exponent + decimals), decimals);
}

std::u16string significantDigits(double x, int digits)
{
    if (x == 0.0)
        return fixedDecimals(x, digits - 1);
    // The exponent of x rounded to digits, so that a carry (99.996 to 100.0) takes a decimal off.
    const int exponent = scientific(x, digits - 1).exponent;
    if (exponent >= digits - 1 && exponent < 6) {
        std::u16string text = fixedDecimals(x, 0);
        text.pop_back(); // the point, with no decimal after it
        return text;
    }
    return fixedDecimals(x, exponent >= 6 ? digits - 1 : digits - 1 - exponent);
}

std::u16string decimalsApartFromOne(double x, int decimals)
{
    // Seventeen decimals tell every double near one from it, and a rounding that no longer
    // reads as one lies on x's side of one.
    constexpr int enough = 17;
    std::u16string text = fixedDecimals(x, decimals);
    for (int d = decimals + 1; x != 1.0 && d <= enough && readsAsOne(text, d - 1); ++d)
        text = fixedDecimals(x, d);
    return text;
}

std::u16string notFiniteWord(double x)
{
    if (std::isnan(x))
        return u"indefinito";
    return x > 0 ? u"infinito" : u"-infinito";
}

std::u16string figureText(double x, int decimals)
{
    return std::isfinite(x) ? fixedDecimals(x, decimals) : notFiniteWord(x);
}

std::u16string countText(std::size_t n)
{
    std::u16string digits;
    do {
        digits.insert(digits.begin(), char16_t(u'0' + n % 10));
        n /= 10;
    } while (n != 0);
    return digits;
}

} // namespace analysis
