#pragma once

#include "Form1Access.h"
#include "ParametriZ.h"
#include "RisultatoImmagine.h"

#include <array>
#include <optional>
#include <string>

// What one run of "Calcola" found, beside what it showed: the values for whatever comes after it
// (the band's rows, the networks' box, "Guadagno e rumore"), so that none reads them back from
// the texts it wrote. When a field is refused nothing was read as a number nor computed: z and
// risultato are left as they start, and risultato.verificata is false.
struct EsitoCalcola {
    static constexpr std::size_t numeroCampi = 8;
    // The eight field texts the command read, in table order; those after a refused field were
    // not read and are empty.
    std::array<std::u16string, numeroCampi> testi;
    std::optional<InputField> rifiutato; // the first faulty field, its message shown
    ParametriZ z;                        // in ohms, read from testi
    RisultatoImmagine risultato;         // the pair (ohms) and whether it is verified
    std::u16string messaggio;            // what the user was told: the refusal or the verdict

    // The command showed a pair: its four results and their full values are written.
    bool coppiaMostrata() const { return !rifiutato && risultato.verificata; }
};

// The texts of the four result fields for risultato, in the order Re(ZI1), Im(ZI1), Re(ZI2),
// Im(ZI2): the "00.00E+00" captions and the full-precision values of their tooltips (the
// shortest text that reads back to the double). All empty when the pair is not verified.
struct TestiRisultati {
    std::array<std::u16string, 4> didascalie;
    std::array<std::u16string, 4> valoriCompleti;
};
TestiRisultati testiRisultati(const RisultatoImmagine &risultato);
