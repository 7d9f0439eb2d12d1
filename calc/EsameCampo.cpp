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

EsitoCampo esaminaCampo(const std::u16string &Q)
{
    const Esito caratteri = esaminaCaratteri(Q);
    if (caratteri != Esito::Valido)
        return {caratteri, 0.0};
    const double valore = leggivalore(Q);
    if (!std::isfinite(valore))
        return {Esito::FuoriScala, 0.0};
    return {Esito::Valido, valore};
}
