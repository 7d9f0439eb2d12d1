#include "LeggiValore.h"

#include "CarattereNumerico.h"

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
    std::string_view numero = prefisso;
    if (!numero.empty() && numero.front() == '+') {
        numero.remove_prefix(1); // from_chars takes no "+"; a second sign is no number
        if (!numero.empty() && numero.front() == '-')
            return 0.0;
    }
    double valore = 0.0;
    const auto [fine, errore] = std::from_chars(numero.data(), numero.data() + numero.size(),
                                                valore, std::chars_format::general);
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
    std::size_t i = 0;
    const auto cifre = [&] {
        const std::size_t inizio = i;
        while (i < testo.size() && testo[i] >= u'0' && testo[i] <= u'9')
            ++i;
        return i - inizio;
    };
    const auto segno = [&] {
        if (i < testo.size() && (testo[i] == u'-' || testo[i] == u'+'))
            ++i;
    };
    segno();
    std::size_t mantissa = cifre();
    if (i < testo.size() && testo[i] == u'.') {
        ++i;
        mantissa += cifre();
    }
    if (mantissa == 0)
        return false;
    if (i < testo.size() && (testo[i] == u'e' || testo[i] == u'E')) {
        ++i;
        segno();
        if (cifre() == 0)
            return false;
    }
    return i == testo.size();
}
