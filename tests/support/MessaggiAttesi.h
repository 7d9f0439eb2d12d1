#pragma once

#include <string>

// The messages the user must see, spelled out here once for all the tests, apart from the
// program's own copy, so that a slip in either shows up.
namespace attesi {

inline const std::u16string verdettoPositivo =
    u"La verifica ha dato esito positivo, i risultati visualizzati sono affidabili";
inline const std::u16string verdettoNegativo =
    u"Moltrena non è riuscita a trovare dei valori di impedenza immagine tali da permettere "
    u"l'adattamento coniugato, probabilmente non esistono! I risultati non sono affidabili e sono "
    u"stati eliminati";

// "parte reale del parametro z11" and so on, for the input fields 0 to 7 in table order.
inline std::u16string parteDelParametro(int riga)
{
    static const std::u16string parti[] = {u"reale", u"immaginaria"};
    static const std::u16string parametri[] = {u"z11", u"z12", u"z21", u"z22"};
    return u"parte " + parti[riga % 2] + u" del parametro " + parametri[riga / 2];
}

inline std::u16string messaggioVuoto(int riga)
{
    return u"Hai dimenticato di scrivere la " + parteDelParametro(riga);
}

inline std::u16string messaggioErrato(int riga)
{
    return u"Errore di inserimento dati per la " + parteDelParametro(riga) +
           u". Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, "
           u"anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";
}

} // namespace attesi
