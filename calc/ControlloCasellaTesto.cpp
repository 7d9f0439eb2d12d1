#include "ControlloCasellaTesto.h"

#include "EsameCampo.h"

const std::u16string *messaggioControllo(const std::u16string &Q, const std::u16string &Frase,
                                         const std::u16string &Frase1)
{
    switch (esaminaCampo(Q)) {
    case Esito::Valido:
        return nullptr;
    case Esito::Vuoto:
        return &Frase;
    case Esito::CarattereEstraneo:
    case Esito::FuoriScala:
        break;
    }
    return &Frase1;
}

void ControlloCasellaTesto(Form1Access &form, const std::u16string &Q, const std::u16string &Frase,
                           const std::u16string &Frase1, std::int16_t &Bandierina)
{
    Bandierina = 0;
    if (const std::u16string *messaggio = messaggioControllo(Q, Frase, Frase1)) {
        form.showMessage(*messaggio);
        Bandierina = 1;
    }
}
