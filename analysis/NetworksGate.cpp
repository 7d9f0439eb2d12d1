#include "NetworksGate.h"

namespace analysis {

void NetworksGate::filled(PointFill fill)
{
    m_fills.push_back(std::move(fill));
    if (m_fills.size() > fillsKept)
        m_fills.pop_front();
}

void NetworksGate::calculated(const EsitoCalcola &esito)
{
    if (esito.rifiutato)
        return;
    m_calculated.reset();
    if (!esito.coppiaMostrata())
        return;
    m_calculated = esito;
    m_fullValues = testiRisultati(esito.risultato).valoriCompleti;
}

const PointFill *NetworksGate::shownFill(const FieldsShown &now) const
{
    for (auto fill = m_fills.rbegin(); fill != m_fills.rend(); ++fill) {
        if (fill->shown.texts == now.texts && fill->shown.toolTips == now.toolTips)
            return &*fill;
    }
    return nullptr;
}

const EsitoCalcola *
NetworksGate::shownCalculation(const std::array<std::u16string, EsitoCalcola::numeroCampi> &texts,
                               const std::array<std::u16string, 4> &fullValues) const
{
    if (!m_calculated || fullValues != m_fullValues || texts != m_calculated->testi)
        return nullptr;
    return &*m_calculated;
}

NetworksOpening NetworksGate::networksOpening(const FieldsShown &now,
                                              const std::array<std::u16string, 4> &fullValues) const
{
    NetworksOpening opening;
    if (!m_calculated || fullValues != m_fullValues) {
        opening.refusal = matchingbox::noPair;
        return opening;
    }
    if (now.texts != m_calculated->testi) {
        opening.refusal = matchingbox::fieldsChanged;
        return opening;
    }
    opening.calculation = &*m_calculated;
    opening.fill = shownFill(now);
    if (opening.fill) {
        opening.frequencyHz = opening.fill->point.frequencyHz;
        opening.reference = opening.fill->point.reference[0];
    }
    return opening;
}

} // namespace analysis
