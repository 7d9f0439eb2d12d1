#include "BandRow.h"

#include "ComandoCalcola.h"
#include "FormattaRisultato.h"
#include "PastePlan.h"

#include <functional>
#include <mutex>
#include <set>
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

// Component i of the row's pair, in the command's order of its results; NaN past them.
double component(const BandRow &row, std::size_t i)
{
    switch (i) {
    case 0:
        return row.zi1.Reale;
    case 1:
        return row.zi1.Immaginaria;
    case 2:
        return row.zi2.Reale;
    case 3:
        return row.zi2.Immaginaria;
    default:
        return NAN;
    }
}

} // namespace

std::u16string bandCaption(const BandRow &row, std::size_t i)
{
    return row.verified ? formattarisultato(component(row, i)) : std::u16string();
}

std::u16string bandFullValue(const BandRow &row, std::size_t i)
{
    return row.verified ? testoCompleto(component(row, i)) : std::u16string();
}

std::array<std::u16string, bandResults> bandCaptions(const BandRow &row)
{
    std::array<std::u16string, bandResults> texts;
    for (std::size_t i = 0; i < bandResults; ++i)
        texts[i] = bandCaption(row, i);
    return texts;
}

std::array<std::u16string, bandResults> bandFullValues(const BandRow &row)
{
    std::array<std::u16string, bandResults> texts;
    for (std::size_t i = 0; i < bandResults; ++i)
        texts[i] = bandFullValue(row, i);
    return texts;
}

std::u16string_view heldVerdict(std::u16string_view verdict)
{
    // A set's texts never move, so the views of them stay good as others join.
    static std::mutex guard;
    static std::set<std::u16string, std::less<>> held;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = held.find(verdict);
    if (found == held.end())
        found = held.emplace(verdict).first;
    return *found;
}

BandRow bandRow(const std::vector<touchstone::Point> &points, std::size_t i)
{
    return bandRow(points[i]);
}

BandRow bandRow(const touchstone::Point &point)
{
    const EsitoCalcola esito = calcolaTesti(pickedTexts(fillFromPoint(point)));
    BandRow row;
    row.verdict = heldVerdict(esito.messaggio);
    row.verified = esito.coppiaMostrata();
    if (row.verified) {
        row.zi1 = esito.risultato.ZI1;
        row.zi2 = esito.risultato.ZI2;
    }
    row.figures = stabilityFigures(point.z, point.reference);
    return row;
}

} // namespace analysis
