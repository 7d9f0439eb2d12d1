#include "BandRow.h"

#include "ComandoCalcola.h"
#include "PastePlan.h"

#include <string>

namespace analysis {

namespace {

// The eight field texts after fill, as the window would hold them on empty fields.
std::array<std::u16string, EsitoCalcola::numeroCampi> pickedTexts(const FieldFill &fill)
{
    std::array<std::u16string, EsitoCalcola::numeroCampi> texts;
    for (std::size_t i = 0; i < fill.texts.size() && fill.first + i < texts.size(); ++i)
        texts[fill.first + i] = fill.texts[i];
    return texts;
}

} // namespace

BandRow bandRow(const std::vector<touchstone::Point> &points, std::size_t i)
{
    return bandRow(points[i]);
}

BandRow bandRow(const touchstone::Point &point)
{
    const EsitoCalcola esito = calcolaTesti(pickedTexts(fillFromPoint(point)));
    BandRow row;
    row.verdict = esito.messaggio;
    row.verified = esito.coppiaMostrata();
    if (!esito.rifiutato) {
        TestiRisultati texts = testiRisultati(esito.risultato);
        row.captions = std::move(texts.didascalie);
        row.fullValues = std::move(texts.valoriCompleti);
    }
    if (row.verified) {
        row.zi1 = esito.risultato.ZI1;
        row.zi2 = esito.risultato.ZI2;
    }
    row.figures = stabilityFigures(point.z, point.reference);
    return row;
}

} // namespace analysis
