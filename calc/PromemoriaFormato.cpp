#include "PromemoriaFormato.h"

#include <string_view>

namespace {

constexpr std::u16string_view formato =
    u"Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
    u"forma esponenziale";
constexpr std::u16string_view esempiFinestra = u". Ad es: 1.23 , 1E-5 , 5E3";
constexpr std::u16string_view esempiFrase = u", per esempio 1.23, 1E-5 o 5E3.";

} // namespace

std::u16string promemoriaFormato(EsempiFormato esempi)
{
    std::u16string testo(formato);
    testo += esempi == EsempiFormato::Finestra ? esempiFinestra : esempiFrase;
    return testo;
}
