#include "ComandoCalcola.h"

#include "ControlloCasellaTesto.h"
#include "FormattaRisultato.h"
#include "Immagine.h"
#include "LeggiValore.h"
#include "PromemoriaFormato.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

// An input field: where its value goes and what the user is told when it is faulty.
struct RigaIngresso {
    InputField campo;
    Complesso ParametriZ::*parametro;
    double Complesso::*parte;
    std::u16string_view messaggioVuoto;
    std::u16string_view testaMessaggioErrato;
};

constexpr RigaIngresso righeIngresso[] = {
    {InputField::Text1, &ParametriZ::z11, &Complesso::Reale,
     u"Hai dimenticato di scrivere la parte reale del parametro z11",
     u"Errore di inserimento dati per la parte reale del parametro z11."},
    {InputField::Text2, &ParametriZ::z11, &Complesso::Immaginaria,
     u"Hai dimenticato di scrivere la parte immaginaria del parametro z11",
     u"Errore di inserimento dati per la parte immaginaria del parametro z11."},
    {InputField::Text3, &ParametriZ::z12, &Complesso::Reale,
     u"Hai dimenticato di scrivere la parte reale del parametro z12",
     u"Errore di inserimento dati per la parte reale del parametro z12."},
    {InputField::Text4, &ParametriZ::z12, &Complesso::Immaginaria,
     u"Hai dimenticato di scrivere la parte immaginaria del parametro z12",
     u"Errore di inserimento dati per la parte immaginaria del parametro z12."},
    {InputField::Text5, &ParametriZ::z21, &Complesso::Reale,
     u"Hai dimenticato di scrivere la parte reale del parametro z21",
     u"Errore di inserimento dati per la parte reale del parametro z21."},
    {InputField::Text6, &ParametriZ::z21, &Complesso::Immaginaria,
     u"Hai dimenticato di scrivere la parte immaginaria del parametro z21",
     u"Errore di inserimento dati per la parte immaginaria del parametro z21."},
    {InputField::Text7, &ParametriZ::z22, &Complesso::Reale,
     u"Hai dimenticato di scrivere la parte reale del parametro z22",
     u"Errore di inserimento dati per la parte reale del parametro z22."},
    {InputField::Text8, &ParametriZ::z22, &Complesso::Immaginaria,
     u"Hai dimenticato di scrivere la parte immaginaria del parametro z22",
     u"Errore di inserimento dati per la parte immaginaria del parametro z22."},
};

// A result field and the component it shows.
struct RigaRisultato {
    Complesso RisultatoImmagine::*impedenza;
    double Complesso::*parte;
    ResultField campo;
};

constexpr RigaRisultato righeRisultato[] = {
    {&RisultatoImmagine::ZI1, &Complesso::Reale, ResultField::Label13},
    {&RisultatoImmagine::ZI1, &Complesso::Immaginaria, ResultField::Label14},
    {&RisultatoImmagine::ZI2, &Complesso::Reale, ResultField::Label39},
    {&RisultatoImmagine::ZI2, &Complesso::Immaginaria, ResultField::Label42},
};

constexpr std::u16string_view verdettoPositivo =
    u"La verifica ha dato esito positivo, i risultati visualizzati sono affidabili";
constexpr std::u16string_view verdettoNegativo =
    u"Moltrena non è riuscita a trovare dei valori di impedenza immagine tali da permettere "
    u"l'adattamento coniugato, probabilmente non esistono! I risultati non sono affidabili e "
    u"sono stati eliminati";

std::u16string messaggioErrato(const RigaIngresso &riga)
{
    std::u16string frase1(riga.testaMessaggioErrato);
    frase1 += u' ';
    frase1 += promemoriaFormato(EsempiFormato::Finestra);
    return frase1;
}

constexpr std::size_t numeroIngressi = std::size(righeIngresso);

// The two messages of each input field, made once for all runs.
struct Messaggi {
    std::u16string vuoto;
    std::u16string errato;
};

const std::array<Messaggi, numeroIngressi> &messaggi()
{
    static const std::array<Messaggi, numeroIngressi> fatti = [] {
        std::array<Messaggi, numeroIngressi> m;
        for (std::size_t i = 0; i < numeroIngressi; ++i)
            m[i] = {std::u16string(righeIngresso[i].messaggioVuoto),
                    messaggioErrato(righeIngresso[i])};
        return m;
    }();
    return fatti;
}

static_assert(numeroIngressi == EsitoCalcola::numeroCampi);
using Testi = std::array<std::u16string, numeroIngressi>;

// Takes every input field's text in table order, text(i), into esito.testi and hands it to
// controlla(i, text), which answers the message for a faulty one or nullptr: at the first faulty
// field esito names it and its message, and the result is false. The one check of both forms of
// the command.
template <class Testo, class Controllo>
bool controllaIngressi(EsitoCalcola &esito, Testo &&testo, Controllo &&controlla)
{
    for (std::size_t i = 0; i < numeroIngressi; ++i) {
        esito.testi[i] = testo(i);
        if (const std::u16string *messaggio = controlla(i, esito.testi[i])) {
            esito.rifiutato = righeIngresso[i].campo;
            esito.messaggio = *messaggio;
            return false;
        }
    }
    return true;
}

// Reads the eight checked texts again, in table order, into the two-port's parameters.
ParametriZ leggiIngressi(const Testi &testi)
{
    ParametriZ z;
    for (std::size_t i = 0; i < numeroIngressi; ++i)
        z.*righeIngresso[i].parametro.*righeIngresso[i].parte = leggivalore(testi[i]);
    return z;
}

// The solver on the checked texts of esito, and the verdict.
void calcolaControllati(EsitoCalcola &esito)
{
    esito.z = leggiIngressi(esito.testi);
    esito.risultato = calcoloimmagine(esito.z);
    esito.messaggio = esito.risultato.verificata ? verdettoPositivo : verdettoNegativo;
}

} // namespace

TestiRisultati testiRisultati(const RisultatoImmagine &risultato)
{
    TestiRisultati testi;
    for (std::size_t i = 0; i < std::size(righeRisultato); ++i) {
        if (!risultato.verificata)
            continue;
        const double valore = risultato.*righeRisultato[i].impedenza.*righeRisultato[i].parte;
        testi.didascalie[i] = formattarisultato(valore);
        testi.valoriCompleti[i] = testoCompleto(valore);
    }
    return testi;
}

EsitoCalcola calcolaTesti(const Testi &testi)
{
    EsitoCalcola esito;
    const auto testo = [&](std::size_t i) {
        return testi[i];
    };
    const auto controlla = [](std::size_t i, const std::u16string &q) {
        return messaggioControllo(q, messaggi()[i].vuoto, messaggi()[i].errato);
    };
    if (controllaIngressi(esito, testo, controlla))
        calcolaControllati(esito);
    return esito;
}

EsitoCalcola eseguiCalcola(Form1Access &form)
{
    EsitoCalcola esito;
    const auto testo = [&](std::size_t i) {
        return form.text(righeIngresso[i].campo);
    };
    // ControlloCasellaTesto tells the user of a faulty field, which then gets the focus.
    const auto controlla = [&](std::size_t i, const std::u16string &q) -> const std::u16string * {
        std::int16_t Bandierina = 0;
        ControlloCasellaTesto(form, q, messaggi()[i].vuoto, messaggi()[i].errato, Bandierina);
        if (Bandierina != 1)
            return nullptr;
        form.focusField(righeIngresso[i].campo);
        return messaggioControllo(q, messaggi()[i].vuoto, messaggi()[i].errato);
    };
    if (!controllaIngressi(esito, testo, controlla))
        return esito;
    calcolaControllati(esito);
    const TestiRisultati testi = testiRisultati(esito.risultato);
    for (std::size_t i = 0; i < std::size(righeRisultato); ++i) {
        form.setCaption(righeRisultato[i].campo, testi.didascalie[i]);
        form.setFullValue(righeRisultato[i].campo, testi.valoriCompleti[i]);
    }
    form.showMessage(esito.messaggio);
    return esito;
}
