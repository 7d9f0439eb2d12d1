#include "ControlloCasellaTesto.h"

#include "EsameCampo.h"

void ControlloCasellaTesto(Form1Access &form, const std::u16string &Q, const std::u16string &Frase,
                           const std::u16string &Frase1, std::int16_t &Bandierina)
{
    const Esito esito = esaminaCaratteri(Q);
    Bandierina = esito == Esito::Valido ? 0 : 1;
    if (esito == Esito::Vuoto)
        form.showMessage(Frase);
    else if (esito == Esito::CarattereEstraneo)
        form.showMessage(Frase1);
}
