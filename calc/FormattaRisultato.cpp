#include "FormattaRisultato.h"

#include "ConversioneDouble.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// The exponent's text: its sign, then at least two digits.
void aggiungiEsponente(std::u16string &testo, int esponente)
{
    testo += esponente < 0 ? u'-' : u'+';
    char cifre[4];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, std::abs(esponente)).ptr;
    if (fine - cifre < 2)
        testo += u'0';
    for (const char *c = cifre; c != fine; ++c)
        testo += char16_t(*c);
}

} // namespace

std::u16string formattarisultato(double valore)
{
    if (valore == 0.0)
        return testoZero();
    if (!std::isfinite(valore))
        return {};

    // to_chars gives "[-]d.ddde±XX[X]" (cifreSignificative digits), correctly rounded, always with
    // "." whatever the locale. Its digits are picked out by position, so the result's "." is
    // written here, not copied.
    char buffer[32];
    const auto fine = conversione::to_chars_scientific(buffer, buffer + sizeof buffer, valore,
                                                       cifreSignificative - 1)
                          .ptr;
    std::string_view cifre(buffer, static_cast<std::size_t>(fine - buffer));
    const bool negativo = cifre.front() == '-';
    if (negativo)
        cifre.remove_prefix(1);
    constexpr std::size_t segnoEsponente = cifreSignificative + 2; // after "d." and the digits
    int esponente = 0;
    std::from_chars(cifre.data() + segnoEsponente + 1, cifre.data() + cifre.size(), esponente);
    if (cifre[segnoEsponente] == '-')
        esponente = -esponente;
    esponente -= 1; // two digits before the point instead of one

    std::u16string testo;
    if (negativo)
        testo += u'-';
    testo += {char16_t(cifre[0]), char16_t(cifre[2]), u'.'};
    for (std::size_t i = 3; i < segnoEsponente - 1; ++i)
        testo += char16_t(cifre[i]);
    testo += u'E';
    aggiungiEsponente(testo, esponente);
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
