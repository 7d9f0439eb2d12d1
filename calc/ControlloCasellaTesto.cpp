#include "ControlloCasellaTesto.h"

#include "EsameCampo.h"

void ControlloCasellaTesto(Form1Access &form, const std::u16string &Q, const std::u16string &Frase,
                           const std::u16string &Frase1, std::int16_t &Bandierina)
{
    Bandierina = 0;
    switch (esaminaCampo(Q)) {
    case Esito::Valido:
        return;
    case Esito::Vuoto:
        form.showMessage(Frase);
        break;
    case Esito::CarattereEstraneo:
    case Esito::FuoriScala:
        form.showMessage(Frase1);
        break;
    }
    Bandierina = 1;
}
