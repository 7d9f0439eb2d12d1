#include "PastedNumber.h"

#include "EsameCampo.h"
#include "LeggiValore.h"

bool isPastedNumber(const std::u16string &text)
{
    return numeroCompleto(text) && esaminaCampo(text) == Esito::Valido;
}
