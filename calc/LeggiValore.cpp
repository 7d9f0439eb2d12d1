#include "LeggiValore.h"

#include "CarattereNumerico.h"
#include "ConversioneDouble.h"

#include <charconv>
#include <limits>
#include <string>
#include <string_view>

namespace {

// The leading run of characters that may belong to a number, narrowed to ASCII.
std::string prefissoNumerico(const std::u16string &testo)
{
    std::string prefisso;
    for (const char16_t c : testo) {
        if (!carattereNumerico(c))
            break;
        prefisso.push_back(static_cast<char>(c));
    }
    return prefisso;
}

// The text from_chars is given: the prefix without a leading "+", which from_chars does not take;
// empty when another sign follows that "+", which is no number.
std::string_view perFromChars(std::string_view prefisso)
{
    if (!prefisso.empty() && prefisso.front() == '+') {
        prefisso.remove_prefix(1);
        if (!prefisso.empty() && prefisso.front() == '-')
            return {};
    }
    return prefisso;
}

bool cifra(char c)
{
    return c >= '0' && c <= '9';
}

// Decimal order of the first non-zero digit of a well-formed number with a non-zero mantissa:
// positive when the number is at least 10, otherwise zero or negative. Saturates far beyond the
// range of a double.
long long ordineDecimale(std::string_view numero)
{
    constexpr long long saturazione = 1'000'000'000;
    std::size_t i = (numero.front() == '-') ? 1 : 0;
    long long ordine = 0;
    bool trovata = false; // first non-zero digit seen
    for (; i < numero.size() && cifra(numero[i]); ++i) {
        trovata = trovata || numero[i] != '0';
        if (trovata && ordine < saturazione)
            ++ordine;
    }
    --ordine; // the order of a digit is one less than the count of digits from it to the point
    if (i < numero.size() && numero[i] == '.') {
        for (++i; !trovata && i < numero.size() && cifra(numero[i]); ++i) {
            trovata = numero[i] != '0';
            if (!trovata)
                --ordine;
        }
        while (i < numero.size() && cifra(numero[i]))
            ++i;
    }
    if (i < numero.size() && (numero[i] == 'e' || numero[i] == 'E')) {
        ++i;
        const bool negativo = i < numero.size() && numero[i] == '-';
        if (i < numero.size() && (numero[i] == '-' || numero[i] == '+'))
            ++i;
        long long esponente = 0;
        for (; i < numero.size() && cifra(numero[i]); ++i) {
            if (esponente < saturazione)
                esponente = esponente * 10 + (numero[i] - '0');
        }
        ordine += negativo ? -esponente : esponente;
    }
    return ordine;
}

} // namespace

double leggivalore(const std::u16string &testo)
{
    const std::string prefisso = prefissoNumerico(testo);
    const std::string_view numero = perFromChars(prefisso);
    double valore = 0.0;
    const auto [fine, errore] =
        conversione::from_chars(numero.data(), numero.data() + numero.size(), valore);
    if (errore == std::errc::invalid_argument)
        return 0.0;
    if (errore == std::errc::result_out_of_range) {
        const std::string_view letto(numero.data(), static_cast<std::size_t>(fine - numero.data()));
        const bool negativo = letto.front() == '-';
        const double modulo =
            ordineDecimale(letto) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return negativo ? -modulo : modulo;
    }
    return valore;
}

bool numeroCompleto(const std::u16string &testo)
{
    const std::string prefisso = prefissoNumerico(testo);
    if (prefisso.size() != testo.size())
        return false;
    // Whole when leggivalore's own reading of it stops at its end.
    const std::string_view numero = perFromChars(prefisso);
    double valore = 0.0;
    const auto [fine, errore] =
        conversione::from_chars(numero.data(), numero.data() + numero.size(), valore);
    return errore != std::errc::invalid_argument && fine == numero.data() + numero.size();
}
