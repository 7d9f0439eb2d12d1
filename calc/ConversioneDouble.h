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
// {fmt} without the C++ library's locales, which nothing here asks for: a third of the WebAssembly
// module's size.
#ifndef FMT_STATIC_THOUSANDS_SEPARATOR
#define FMT_STATIC_THOUSANDS_SEPARATOR ','
#endif
#include <fmt/format.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string_view>
#include <utility>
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

// Writes what {fmt} makes of formato into [first, last), with no allocation; value_too_large
// with last when it does not fit.
template <typename... T>
std::to_chars_result scrivi(char *first, char *last, fmt::format_string<T...> formato,
                            T &&...argomenti)
{
    const std::size_t spazio = static_cast<std::size_t>(last - first);
    const auto scritto = fmt::format_to_n(first, spazio, formato, std::forward<T>(argomenti)...);
    if (scritto.size > spazio)
        return {last, std::errc::value_too_large};
    return {scritto.out, std::errc()};
}

// The shortest significant digits of a finite double (no sign, no leading or trailing zeros,
// at least one digit) and the decimal exponent of the first, read from {fmt}'s shortest text.
struct Decimale {
    char cifre[24];
    int n = 0;
    int esponente = 0;
};

inline Decimale piuCorto(double modulo)
{
    char testo[32];
    const char *const fine = scrivi(testo, testo + sizeof testo, "{}", modulo).ptr;
    Decimale d;
    int cifreIntere = 0;
    bool punto = false;
    const char *c = testo;
    for (; c != fine && *c != 'e'; ++c) {
        if (*c == '.') {
            punto = true;
        } else if (d.n > 0 || *c != '0') {
            d.cifre[d.n++] = *c;
            cifreIntere += punto ? 0 : 1;
        } else if (punto) {
            --cifreIntere; // a zero after the point and before the first significant digit
        }
    }
    if (c != fine)
        std::from_chars(c + (c[1] == '+' ? 2 : 1), fine, d.esponente);
    while (d.n > 1 && d.cifre[d.n - 1] == '0')
        --d.n;
    if (d.n == 0) {
        d.cifre[d.n++] = '0';
        return d;
    }
    d.esponente += cifreIntere - 1;
    return d;
}

// The fixed form of d's digits: each digit in its place, zeros up to the point where the digits
// end before it, "0." and zeros before them where they begin after it.
inline std::to_chars_result fissa(char *first, char *last, const Decimale &d, bool negativo)
{
    char testo[40];
    std::size_t n = 0;
    if (negativo)
        testo[n++] = '-';
    if (d.esponente < 0) {
        testo[n++] = '0';
        testo[n++] = '.';
        for (int i = -1; i > d.esponente; --i)
            testo[n++] = '0';
    }
    for (int i = 0; i < d.n || i <= d.esponente; ++i) {
        if (i == d.esponente + 1 && d.esponente >= 0)
            testo[n++] = '.';
        testo[n++] = i < d.n ? d.cifre[i] : '0';
    }
    return scrivi(first, last, "{}", std::string_view(testo, n));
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
        return dettaglio::scrivi(first, last, "{}", valore);
    const dettaglio::Decimale d = dettaglio::piuCorto(std::fabs(valore));
    char scientifico[40];
    std::size_t lunghezza = 0;
    if (std::signbit(valore))
        scientifico[lunghezza++] = '-';
    scientifico[lunghezza++] = d.cifre[0];
    if (d.n > 1) {
        scientifico[lunghezza++] = '.';
        for (int i = 1; i < d.n; ++i)
            scientifico[lunghezza++] = d.cifre[i];
    }
    lunghezza = static_cast<std::size_t>(
        dettaglio::scrivi(scientifico + lunghezza, scientifico + sizeof scientifico, "e{}{:02}",
                          d.esponente < 0 ? '-' : '+', std::abs(d.esponente))
            .ptr -
        scientifico);
    const int decimali = d.n - 1 - d.esponente > 0 ? d.n - 1 - d.esponente : 0;
    const int lunghezzaFissa = (std::signbit(valore) ? 1 : 0) +
                               (d.esponente >= 0 ? d.esponente + 1 : 1) +
                               (decimali > 0 ? 1 + decimali : 0);
    if (static_cast<std::size_t>(lunghezzaFissa) > lunghezza)
        return dettaglio::scrivi(first, last, "{}", std::string_view(scientifico, lunghezza));
    // Beyond 2^53 a whole number's exact digits are not its shortest digits and zeros.
    if (d.esponente >= d.n && std::fabs(valore) >= 0x1p53)
        return dettaglio::scrivi(first, last, "{:.0f}", valore);
    return dettaglio::fissa(first, last, d, std::signbit(valore));
}

inline std::to_chars_result to_chars_scientific(char *first, char *last, double valore, int cifre)
{
    return dettaglio::scrivi(first, last, "{:.{}e}", valore, cifre);
}

#endif

} // namespace conversione
