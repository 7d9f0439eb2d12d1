#include "BandCells.h"

#include "BandTable.h"
#include "ChooserRow.h"
#include "FormattaRisultato.h"
#include "PointNoise.h"

#include <cstddef>
#include <string_view>

namespace analysis {

namespace {

std::u16string_view gainName(const BandRow &row)
{
    return row.figures.matchable ? u"MAG" : u"MSG";
}

bool matchWithoutItsPair(const BandRow &row)
{
    return row.figures.matchable && !row.verified;
}

// A tooltip line's name: the column's header without its unit, the figure's own for the gain.
std::u16string_view lineName(const BandRow &row, const BandColumnName &name)
{
    if (name.column == BandColumn::Gain)
        return gainName(row);
    const std::size_t unit = name.shown.find(u" (");
    return name.shown.substr(0, unit);
}

std::u16string_view unitOf(BandColumn column)
{
    switch (column) {
    case BandColumn::Gain:
    case BandColumn::MinimumNoise:
    case BandColumn::MatchNoise:
        return u" dB";
    case BandColumn::ReZI1:
    case BandColumn::ImZI1:
    case BandColumn::ReZI2:
    case BandColumn::ImZI2:
        return u" Ω";
    default:
        return u"";
    }
}

} // namespace

std::u16string bandCell(const touchstone::Point &point, const BandRow &row, BandColumn column)
{
    switch (column) {
    case BandColumn::Frequency:
        return point.frequency;
    case BandColumn::K:
        return figureText(row.figures.k);
    case BandColumn::DeltaMagnitude:
        return figureText(row.figures.deltaMagnitude);
    case BandColumn::Gain:
        return std::u16string(gainName(row)) + u' ' + gainText(row.figures.gainDb);
    case BandColumn::MinimumNoise:
        return noiseFigureText(pointNoise(point, row.figures).minimumDb);
    case BandColumn::MatchNoise:
        return noiseFigureText(pointNoise(point, row.figures).matchDb);
    case BandColumn::ReZI1:
        if (matchWithoutItsPair(row))
            return std::u16string(matchWithoutPair);
        [[fallthrough]];
    default:
        return bandCaption(row, static_cast<std::size_t>(column) -
                                    static_cast<std::size_t>(BandColumn::ReZI1));
    }
}

std::u16string bandToolTip(const touchstone::Point &point, const BandRow &row)
{
    std::u16string tip = point.frequency;
    for (const BandColumnName &name : bandColumnsOf(point)) {
        if (name.column == BandColumn::Frequency)
            continue;
        const std::u16string full = testoCompleto(bandValue(point, row, name.column));
        tip += u'\n';
        tip += lineName(row, name);
        tip += u" = ";
        tip += full.empty() ? std::u16string(u"—") : full + std::u16string(unitOf(name.column));
    }
    if (matchWithoutItsPair(row)) {
        tip += u'\n';
        tip += matchWithoutPair;
    }
    return tip;
}

} // namespace analysis
