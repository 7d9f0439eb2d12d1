#include "EsameCampo.h"

#include "CarattereNumerico.h"
#include "LeggiValore.h"

#include <algorithm>
#include <cmath>

namespace {

// The characters alone: Valido, Vuoto or CarattereEstraneo.
Esito esaminaCaratteri(const std::u16string &Q)
{
    if (Q.empty())
        return Esito::Vuoto;
    if (!std::all_of(Q.begin(), Q.end(), carattereNumerico))
        return Esito::CarattereEstraneo;
    return Esito::Valido;
}

} // namespace

Esito esaminaCampo(const std::u16string &Q)
{
    const Esito caratteri = esaminaCaratteri(Q);
    if (caratteri != Esito::Valido)
        return caratteri;
    return std::isfinite(leggivalore(Q)) ? Esito::Valido : Esito::FuoriScala;
}
