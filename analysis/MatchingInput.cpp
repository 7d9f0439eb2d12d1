#include "MatchingInput.h"

#include "EsameCampo.h"
#include "FormattaRisultato.h"
#include "LeggiValore.h"
#include "MatchingNetwork.h"
#include "MatchingTexts.h"
#include "PromemoriaFormato.h"

#include <algorithm>
#include <cmath>

namespace analysis {

namespace {

struct FieldWords {
    std::u16string_view empty, wrong;
};
constexpr FieldWords frequencyWords{u"Hai dimenticato di scrivere la frequenza.",
                                    u"Errore di inserimento dati per la frequenza."};
constexpr FieldWords referenceWords{
    u"Hai dimenticato di scrivere la resistenza di riferimento R.",
    u"Errore di inserimento dati per la resistenza di riferimento R."};
constexpr std::u16string_view frequencyTooLarge =
    u"La frequenza è troppo grande: in hertz sarebbe più grande di ogni numero rappresentabile.";

// The message about text, empty when it holds a number.
std::u16string fieldFault(const std::u16string &text, const FieldWords &words)
{
    switch (esaminaCampo(text)) {
    case Esito::Valido:
        return {};
    case Esito::Vuoto:
        return std::u16string(words.empty);
    case Esito::CarattereEstraneo:
    case Esito::FuoriScala:
        break;
    }
    return std::u16string(words.wrong) + u' ' + promemoriaFormato(EsempiFormato::Frase);
}

MatchingInput refused(MatchingField field, std::u16string message)
{
    MatchingInput input;
    input.faulty = field;
    input.message = std::move(message);
    return input;
}

} // namespace

MatchingInput readMatchingInput(const std::u16string &frequency, std::size_t unit,
                                const std::u16string &reference)
{
    std::u16string fault = fieldFault(frequency, frequencyWords);
    if (!fault.empty())
        return refused(MatchingField::Frequency, std::move(fault));
    const double inUnit = leggivalore(frequency);
    const double hertz = inUnit * frequencyUnits[std::min(unit, frequencyUnits.size() - 1)].hertz;
    if (!(hertz > 0.0))
        return refused(MatchingField::Frequency, matchingErrorText(MatchingError::Frequency));
    if (std::isinf(hertz)) // finite in its unit, as the field's check holds it
        return refused(MatchingField::Frequency, std::u16string(frequencyTooLarge));
    fault = fieldFault(reference, referenceWords);
    if (!fault.empty())
        return refused(MatchingField::Reference, std::move(fault));
    const double ohms = leggivalore(reference);
    if (!(ohms > 0.0))
        return refused(MatchingField::Reference, matchingErrorText(MatchingError::Reference));
    MatchingInput input;
    input.ok = true;
    input.frequency = hertz;
    input.reference = ohms;
    return input;
}

FrequencyField frequencyField(double hertz)
{
    std::size_t unit = 0;
    for (std::size_t i = 1; i < frequencyUnits.size(); ++i) {
        if (hertz >= frequencyUnits[i].hertz)
            unit = i;
    }
    return {testoCompleto(hertz / frequencyUnits[unit].hertz), unit};
}

} // namespace analysis
