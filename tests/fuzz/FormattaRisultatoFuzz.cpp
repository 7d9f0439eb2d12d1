// Fuzzes the formatting of a result, for doubles taken from the input's bits and for values read
// from the input as text (which reaches exact ties such as 10125 easily). Properties: a finite
// value gives the result shape, the same four digits and exponent as the C library's correctly
// rounded "%.*e", and a text that reads back within half a unit of its fourth significant digit;
// a value that is not finite gives an empty text.
#include "FormattaRisultato.h"
#include "LeggiValore.h"

#include "FuzzInput.h"
#include "ReferenceReading.h"
#include "Require.h"
#include "ResultShape.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// "d.ddde±XX" from the C library, with cifreSignificative digits, rebuilt as "dd.ddE±XX" with
// the exponent one less.
std::u16string formattedByCLibrary(double valore)
{
    const locale_t previous = uselocale(fuzz::cLocale());
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.*e", cifreSignificative - 1, std::fabs(valore));
    uselocale(previous);
    const int exponent = std::atoi(printed + cifreSignificative + 2) - 1;
    std::string rebuilt = std::signbit(valore) ? "-" : "";
    rebuilt += {printed[0], printed[2], '.'};
    rebuilt.append(printed + 3, cifreDopoIlPunto);
    char exponentText[8];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    rebuilt += exponentText;
    return std::u16string(rebuilt.begin(), rebuilt.end());
}

void check(double valore)
{
    const std::u16string testo = formattarisultato(valore);
    if (!std::isfinite(valore)) {
        fuzz::require(testo.empty(), "a value that is not finite gives an empty text");
        return;
    }
    fuzz::require(testsupport::hasResultShape(testo), "a result has the shape dd.ddE+XX", testo);
    if (valore == 0.0) {
        fuzz::require(testo == testoZero(), "zero of either sign is all zeros", testo);
        return;
    }
    fuzz::require(testo == formattedByCLibrary(valore), "the digits are correctly rounded", testo);

    // Read back in long double: the text's own value, and half a unit of its last digit.
    const long double letto = fuzz::readLongWithCLibrary(testo);
    const int exponent = int(fuzz::readWithCLibrary(testo.substr(testo.find(u'E') + 1)));
    const long double mezzaUnita = 0.5L * std::pow(10.0L, exponent - cifreDopoIlPunto);
    fuzz::require(std::fabs(letto - valore) <= mezzaUnita * (1 + 1e-12L),
                  "the text reads back within half a unit of its fourth digit", testo);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size >= sizeof(double)) {
        double bits;
        std::memcpy(&bits, data, sizeof bits);
        check(bits);
    }
    check(leggivalore(fuzz::decodeText(data, size)));
    return 0;
}
