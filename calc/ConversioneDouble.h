#pragma once

#include <charconv>
#include <system_error>

// Reading and writing doubles as text, exactly and with "." whatever the locale: the one place
// where the calculation and the paste rules turn a double into characters or back. Each function
// gives the standard library's std::from_chars / std::to_chars result, to the character. Where
// the standard library has them they are used as they are; where it lacks them (the WebAssembly
// build's C++ library, or a build that asks for MOLTRENA_CONVERSIONE_PORTATILE) fast_float reads
// and {fmt} writes, both exact, with the differences from the standard made up here: a number
// beyond the range of a double, or one so small that it reads as zero, is result_out_of_range
// with valore untouched; the shortest text chooses between the fixed and the scientific form as
// the standard does.
#if defined(__EMSCRIPTEN__) && !defined(MOLTRENA_CONVERSIONE_PORTATILE)
#define MOLTRENA_CONVERSIONE_PORTATILE
#endif

#ifdef MOLTRENA_CONVERSIONE_PORTATILE
#include <fast_float/fast_float.h>
#ifndef FMT_HEADER_ONLY
#define FMT_HEADER_ONLY
#endif
#include <fmt/format.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#endif

namespace conversione {

#ifndef MOLTRENA_CONVERSIONE_PORTATILE

// The decimal number at first, in std::chars_format::general.
inline std::from_chars_result from_chars(const char *first, const char *last, double &valore)
{
    return std::from_chars(first, last, valore, std::chars_format::general);
}

// The shortest text that reads back to valore.
inline std::to_chars_result to_chars(char *first, char *last, double valore)
{
    return std::to_chars(first, last, valore);
}

// valore in scientific form with cifre digits after the point.
inline std::to_chars_result to_chars_scientific(char *first, char *last, double valore, int cifre)
{
    return std::to_chars(first, last, valore, std::chars_format::scientific, cifre);
}

#else

namespace dettaglio {

// True when the mantissa of a number text, read up to its exponent, holds a digit other than 0.
inline bool mantissaNonNulla(std::string_view letto)
{
    for (const char c : letto) {
        if (c == 'e' || c == 'E')
            return false;
        if (c >= '1' && c <= '9')
            return true;
    }
    return false;
}

inline bool cifra(char c)
{
    return c >= '0' && c <= '9';
}

// Writes text into [first, last), or value_too_large with last when it does not fit.
inline std::to_chars_result copia(char *first, char *last, std::string_view testo)
{
    if (testo.size() > static_cast<std::size_t>(last - first))
        return {last, std::errc::value_too_large};
    for (const char c : testo)
        *first++ = c;
    return {first, std::errc()};
}

// The shortest significant digits of a finite double (no sign, no leading or trailing zeros,
// at least one digit) and the decimal exponent of the first, read from {fmt}'s shortest text.
struct Decimale {
    std::string cifre;
    int esponente = 0;
};

inline Decimale piuCorto(double modulo)
{
    const std::string testo = fmt::format("{}", modulo);
    const std::size_t e = testo.find('e');
    const std::string_view mantissa = std::string_view(testo).substr(0, e);
    Decimale d;
    int cifreIntere = 0;
    bool punto = false;
    for (const char c : mantissa) {
        if (c == '.')
            punto = true;
        else if (cifra(c)) {
            d.cifre += c;
            cifreIntere += punto ? 0 : 1;
        }
    }
    if (e != std::string::npos)
        std::from_chars(testo.data() + e + (testo[e + 1] == '+' ? 2 : 1),
                        testo.data() + testo.size(), d.esponente);
    d.esponente += cifreIntere - 1;
    std::size_t zeri = 0;
    while (zeri + 1 < d.cifre.size() && d.cifre[zeri] == '0')
        ++zeri;
    d.cifre.erase(0, zeri);
    d.esponente -= static_cast<int>(zeri);
    while (d.cifre.size() > 1 && d.cifre.back() == '0')
        d.cifre.pop_back();
    if (d.cifre == "0")
        d.esponente = 0;
    return d;
}

} // namespace dettaglio

inline std::from_chars_result from_chars(const char *first, const char *last, double &valore)
{
    double letto = 0.0;
    const auto risultato = fast_float::from_chars(first, last, letto);
    if (risultato.ec != std::errc())
        return {risultato.ptr, risultato.ec};
    const std::string_view testo(first, static_cast<std::size_t>(risultato.ptr - first));
    const bool numero = !testo.empty() && (dettaglio::cifra(testo.back()) || testo.back() == '.');
    if (numero && std::isinf(letto))
        return {risultato.ptr, std::errc::result_out_of_range};
    if (letto == 0.0 && dettaglio::mantissaNonNulla(testo))
        return {risultato.ptr, std::errc::result_out_of_range};
    valore = letto;
    return {risultato.ptr, risultato.ec};
}

// The standard's shortest form: the fixed form unless the scientific one is shorter, the fixed
// form with every digit of the exact value before the point.
inline std::to_chars_result to_chars(char *first, char *last, double valore)
{
    if (!std::isfinite(valore))
        return dettaglio::copia(first, last, fmt::format("{}", valore));
    const dettaglio::Decimale d = dettaglio::piuCorto(std::fabs(valore));
    const int n = static_cast<int>(d.cifre.size());
    const int segno = std::signbit(valore) ? 1 : 0;
    std::string scientifico(segno ? "-" : "");
    scientifico += d.cifre.front();
    if (n > 1) {
        scientifico += '.';
        scientifico.append(d.cifre, 1);
    }
    scientifico += fmt::format("e{}{:02}", d.esponente < 0 ? '-' : '+', std::abs(d.esponente));
    const int decimali = n - 1 - d.esponente > 0 ? n - 1 - d.esponente : 0;
    const int lunghezzaFissa =
        segno + (d.esponente >= 0 ? d.esponente + 1 : 1) + (decimali > 0 ? 1 + decimali : 0);
    if (static_cast<std::size_t>(lunghezzaFissa) <= scientifico.size())
        return dettaglio::copia(first, last, fmt::format("{:.{}f}", valore, decimali));
    return dettaglio::copia(first, last, scientifico);
}

inline std::to_chars_result to_chars_scientific(char *first, char *last, double valore, int cifre)
{
    return dettaglio::copia(first, last, fmt::format("{:.{}e}", valore, cifre));
}

#endif

} // namespace conversione
