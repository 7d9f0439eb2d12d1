#include "ResponseInput.h"

#include "EsameCampo.h"
#include "LeggiValore.h"
#include "MatchingResponse.h"
#include "Microstrip.h"
#include "PromemoriaFormato.h"

#include <cmath>
#include <string_view>

namespace analysis {

namespace {

struct FieldWords {
    std::u16string_view name;  // "il Q degli induttori"
    std::u16string_view range; // the sentence for a number out of range
};

FieldWords wordsOf(ResponseField field)
{
    switch (field) {
    case ResponseField::InductorQ:
        return {u"il Q degli induttori",
                u"Il Q degli induttori deve essere un numero maggiore di zero."};
    case ResponseField::CapacitorQ:
        return {u"il Q dei condensatori",
                u"Il Q dei condensatori deve essere un numero maggiore di zero."};
    case ResponseField::Permittivity:
        return {u"la permittività relativa del substrato", {}};
    case ResponseField::Height:
        return {u"lo spessore del substrato", {}};
    case ResponseField::Thickness:
        return {u"lo spessore del rame", {}};
    case ResponseField::Reference1:
        return {u"la resistenza di riferimento R1",
                u"La resistenza di riferimento R1 deve essere un numero maggiore di zero."};
    case ResponseField::Reference2:
        break;
    }
    return {u"la resistenza di riferimento R2",
            u"La resistenza di riferimento R2 deve essere un numero maggiore di zero."};
}

ResponseValue refused(std::u16string message)
{
    ResponseValue v;
    v.message = std::move(message);
    return v;
}

// The sentence for a number of the field out of its range; empty when it is in it.
std::u16string rangeFault(ResponseField field, double x)
{
    Substrate s{2.0, 1.0, 0.0};
    switch (field) {
    case ResponseField::InductorQ:
    case ResponseField::CapacitorQ:
    case ResponseField::Reference1:
    case ResponseField::Reference2:
        return x > 0.0 && !std::isinf(x) ? std::u16string() : std::u16string(wordsOf(field).range);
    case ResponseField::Permittivity:
        s.permittivity = x;
        break;
    case ResponseField::Height:
        s.height = x;
        break;
    case ResponseField::Thickness:
        s.thickness = x;
        break;
    }
    return substrateFaultText(substrateFault(s));
}

} // namespace

ResponseValue readResponseField(ResponseField field, const std::u16string &text)
{
    const bool quality = field == ResponseField::InductorQ || field == ResponseField::CapacitorQ;
    if (quality && text.empty())
        return {true, idealQ, {}};
    const FieldWords words = wordsOf(field);
    switch (esaminaCampo(text)) {
    case Esito::Valido:
        break;
    case Esito::Vuoto:
        return refused(u"Hai dimenticato di scrivere " + std::u16string(words.name) + u".");
    case Esito::CarattereEstraneo:
    case Esito::FuoriScala:
        return refused(u"Errore di inserimento dati per " + std::u16string(words.name) + u"." +
                       u' ' + promemoriaFormato(EsempiFormato::Finestra));
    }
    const double x = leggivalore(text);
    std::u16string fault = rangeFault(field, x);
    if (!fault.empty())
        return refused(std::move(fault));
    return {true, x, {}};
}

} // namespace analysis
