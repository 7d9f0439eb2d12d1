#include "ComandoCalcola.h"

#include "EsameCampo.h"
#include "FormattaRisultato.h"
#include "Immagine.h"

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

constexpr std::u16string_view codaMessaggioErrato =
    u"Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    u"forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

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
    frase1 += codaMessaggioErrato;
    return frase1;
}

// What the user is told about a faulty field: the row's own message for an empty text, its
// invalid-text message for a foreign character or a number beyond the range of a double.
std::u16string messaggioPer(const RigaIngresso &riga, Esito esito)
{
    if (esito == Esito::Vuoto)
        return std::u16string(riga.messaggioVuoto);
    return messaggioErrato(riga);
}

// Examines and reads every input field in table order. At the first faulty one, shows its message
// (the only place the command's field messages are shown), gives it the focus and returns false.
bool leggiIngressi(Form1Access &form, ParametriZ &z)
{
    for (const RigaIngresso &riga : righeIngresso) {
        const EsitoCampo esame = esaminaCampo(form.text(riga.campo));
        if (esame.esito != Esito::Valido) {
            form.showMessage(messaggioPer(riga, esame.esito));
            form.focusField(riga.campo);
            return false;
        }
        z.*riga.parametro.*riga.parte = esame.valore;
    }
    return true;
}

} // namespace

void eseguiCalcola(Form1Access &form)
{
    ParametriZ z;
    if (!leggiIngressi(form, z))
        return;
    const RisultatoImmagine risultato = calcoloimmagine(z);
    for (const RigaRisultato &riga : righeRisultato) {
        const double valore = risultato.*riga.impedenza.*riga.parte;
        form.setCaption(riga.campo, risultato.verificata ? formattarisultato(valore) : u"");
        form.setFullValue(riga.campo, risultato.verificata ? testoCompleto(valore) : u"");
    }
    form.showMessage(std::u16string(risultato.verificata ? verdettoPositivo : verdettoNegativo));
}
