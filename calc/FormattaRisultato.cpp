#include "FormattaRisultato.h"

#include "ConversioneDouble.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

std::u16string formattarisultato(double valore)
{
    if (valore == 0.0)
        return u"00.00E+00";
    if (!std::isfinite(valore))
        return {};

    // to_chars gives "[-]d.ddde±XX[X]", correctly rounded, always with "." whatever the locale.
    // Its digits are picked out by position, so the result's "." is written here, not copied.
    char buffer[32];
    const auto fine =
        conversione::to_chars_scientific(buffer, buffer + sizeof buffer, valore, 3).ptr;
    std::string_view cifre(buffer, static_cast<std::size_t>(fine - buffer));
    const bool negativo = cifre.front() == '-';
    if (negativo)
        cifre.remove_prefix(1);
    int esponente = 0;
    std::from_chars(cifre.data() + 7, cifre.data() + cifre.size(), esponente);
    if (cifre[6] == '-')
        esponente = -esponente;
    esponente -= 1; // two digits before the point instead of one

    std::u16string testo;
    if (negativo)
        testo += u'-';
    testo += {char16_t(cifre[0]),         char16_t(cifre[2]), u'.',
              char16_t(cifre[3]),         char16_t(cifre[4]), u'E',
              esponente < 0 ? u'-' : u'+'};
    char esponenteTesto[4];
    const auto fineEsponente =
        std::to_chars(esponenteTesto, esponenteTesto + sizeof esponenteTesto, std::abs(esponente))
            .ptr;
    if (fineEsponente - esponenteTesto < 2)
        testo += u'0';
    for (const char *c = esponenteTesto; c != fineEsponente; ++c)
        testo += char16_t(*c);
    return testo;
}

std::u16string testoCompleto(double valore)
{
    if (!std::isfinite(valore))
        return {};
    char buffer[32];
    const auto fine = conversione::to_chars(buffer, buffer + sizeof buffer, valore).ptr;
    return std::u16string(buffer, fine);
}
