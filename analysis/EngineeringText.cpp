#include "EngineeringText.h"

#include "ConversioneDouble.h"
#include "FixedDecimals.h"

#include <charconv>
#include <cmath>

namespace analysis {

namespace {

constexpr int significant = 4;
// The prefixes from 10^-15 to 10^12, each a thousand times the one before.
constexpr std::u16string_view prefixes[] = {u"f", u"p", u"n", u"µ", u"m",
                                            u"",  u"k", u"M", u"G", u"T"};
constexpr int lowestPower = -15;
constexpr int highestPower = 12;

// The digits of |x| rounded to four significant ones, and the decimal exponent of the first,
// from its scientific form "d.ddde±x".
struct Rounded {
    char digits[significant];
    int exponent = 0;
};

Rounded rounded(double x)
{
    char text[40];
    const char *const end =
        conversione::to_chars_scientific(text, text + sizeof text, std::fabs(x), significant - 1)
            .ptr;
    Rounded r;
    int n = 0;
    const char *c = text;
    for (; c != end && *c != 'e'; ++c) {
        if (*c != '.' && n < significant)
            r.digits[n++] = *c;
    }
    const bool negative = c + 1 < end && c[1] == '-';
    std::from_chars(c + 2, end, r.exponent);
    if (negative)
        r.exponent = -r.exponent;
    return r;
}

// The floor of a / 3 times 3, for negative a too.
int thousands(int exponent)
{
    return (exponent >= 0 ? exponent / 3 : -((-exponent + 2) / 3)) * 3;
}

} // namespace

std::u16string engineeringText(double value, std::u16string_view unit)
{
    std::u16string text = std::signbit(value) && value != 0.0 ? u"-" : u"";
    if (value == 0.0)
        return u"0.000 " + std::u16string(unit);
    const Rounded r = rounded(value);
    const int power = thousands(r.exponent);
    if (power < lowestPower || power > highestPower) {
        char scientific[40];
        const char *const end =
            conversione::to_chars_scientific(scientific, scientific + sizeof scientific, value,
                                             significant - 1)
                .ptr;
        return std::u16string(static_cast<const char *>(scientific), end) + u" " +
               std::u16string(unit);
    }
    const int whole = r.exponent - power + 1; // 1, 2 or 3 digits before the point
    for (int i = 0; i < significant; ++i) {
        if (i == whole)
            text += u'.';
        text += static_cast<char16_t>(r.digits[i]);
    }
    text += u' ';
    text += prefixes[(power - lowestPower) / 3];
    text += unit;
    return text;
}

std::u16string ohmsText(double ohms)
{
    return std::isfinite(ohms) ? engineeringText(ohms, u"Ω") : notFiniteWord(ohms);
}

} // namespace analysis
