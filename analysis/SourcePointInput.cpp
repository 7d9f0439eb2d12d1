#include "GainNoiseView.h"

#include "ConversioneDouble.h"
#include "RepeatableMath.h"

#include <cmath>
#include <optional>

// The typed source point of the box "Guadagno e rumore": magnitude∠angle or an impedance.
namespace analysis {

namespace {

struct Cursor {
    std::u16string_view text;
    std::size_t at = 0;

    void skipSpaces()
    {
        while (at < text.size() && (text[at] == u' ' || text[at] == u'\t'))
            ++at;
    }
    bool take(char16_t c)
    {
        skipSpaces();
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    bool done()
    {
        skipSpaces();
        return at == text.size();
    }
    // A decimal number with an optional sign, read as the nearest double: only the characters
    // 0-9 . e E + -, as ASCII; none when they do not make a finite number.
    std::optional<double> number()
    {
        skipSpaces();
        std::string ascii;
        std::size_t end = at;
        while (end < text.size()) {
            const char16_t c = text[end];
            const bool sign = c == u'+' || c == u'-';
            const bool afterExponent =
                !ascii.empty() && (ascii.back() == 'e' || ascii.back() == 'E');
            if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' ||
                  (sign && (ascii.empty() || afterExponent))))
                break;
            ascii += static_cast<char>(c);
            ++end;
        }
        const char *first = ascii.data() + (!ascii.empty() && ascii[0] == '+' ? 1 : 0);
        const char *last = ascii.data() + ascii.size();
        double value = 0.0;
        const auto read = conversione::from_chars(first, last, value);
        if (first == last || read.ec != std::errc() || read.ptr != last || !std::isfinite(value))
            return std::nullopt;
        at = end;
        return value;
    }
};

SourcePointInput faulty()
{
    return {{NAN, NAN}, u"Punto della sorgente non valido. " + sourcePointReminder()};
}

SourcePointInput polar(Cursor &c, double magnitude)
{
    const std::optional<double> degrees = c.number();
    c.take(u'°');
    if (!degrees || !c.done())
        return faulty();
    if (magnitude < 0.0)
        return {{NAN, NAN}, u"Il modulo di Γs non può essere negativo. " + sourcePointReminder()};
    double s = 0.0, co = 0.0;
    repeatable::sineCosineDegrees(*degrees, s, co);
    return {{magnitude * co, magnitude * s}, {}};
}

SourcePointInput impedance(Cursor &c, double real, bool negative, double reference)
{
    if (!c.take(u'j') && !c.take(u'J'))
        return faulty();
    const std::optional<double> imaginary = c.number();
    if (!imaginary || !c.done())
        return faulty();
    const SourceReflection r =
        sourceReflection({real, negative ? -*imaginary : *imaginary}, reference);
    return {r.gammaS, r.error};
}

} // namespace

std::u16string sourcePointReminder()
{
    return u"Scrivi Γs come modulo∠angolo in gradi (0.5∠30 oppure 0.5<30) o l'impedenza della "
           u"sorgente in ohm come 25+j10 (oppure 25-j10).";
}

SourcePointInput readSourcePoint(std::u16string_view text, double reference)
{
    Cursor c{text};
    const std::optional<double> first = c.number();
    if (!first)
        return faulty();
    if (c.take(u'∠') || c.take(u'<'))
        return polar(c, *first);
    if (c.take(u'+'))
        return impedance(c, *first, false, reference);
    if (c.take(u'-') || c.take(u'−'))
        return impedance(c, *first, true, reference);
    return faulty();
}

} // namespace analysis
