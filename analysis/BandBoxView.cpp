#include "BandBoxView.h"

#include "BandBoxTexts.h"
#include "BandCells.h"
#include "BandSummary.h"
#include "FixedDecimals.h"
#include "StabilityFigures.h"

namespace analysis {

namespace bandbox {

std::u16string progressText(std::size_t done, std::size_t total)
{
    return std::u16string(progressWords[0]) + countText(done) + std::u16string(progressWords[1]) +
           countText(total) + std::u16string(progressWords[2]);
}

std::u16string stabilisedTitle(const std::u16string &resistor)
{
    return std::u16string(title) + std::u16string(stabilisedWith) + resistor;
}

std::u16string failed(const std::u16string &why)
{
    return std::u16string(failedWords[0]) + why + std::u16string(failedWords[1]);
}

} // namespace bandbox

BandBoxView bandBoxView(const std::vector<touchstone::Point> &points,
                        const std::vector<BandRow> &rows)
{
    BandBoxView view;
    view.columns = bandColumnsOf(points);
    for (const BandColumnName &name : view.columns)
        view.headers.emplace_back(name.shown);
    view.summary = bandSummary(points, rows);
    return view;
}

BandBoxRow bandBoxRow(const BandBoxView &view, const touchstone::Point &point, const BandRow &row)
{
    BandBoxRow shown;
    shown.cells.reserve(view.columns.size());
    for (const BandColumnName &name : view.columns)
        shown.cells.push_back(bandCell(point, row, name.column));
    shown.toolTip = bandToolTip(point, row);
    shown.note = bandRowHasNote(row);
    return shown;
}

bool bandRowHasNote(const BandRow &row)
{
    return !row.verified && row.figures.matchable;
}

bool offersStabilise(const touchstone::Point &point)
{
    return !(stabilityFigures(point.z, point.reference).mu > 1.0);
}

BandRowRange stabiliseRange(std::size_t count, std::optional<BandRowRange> selected)
{
    if (selected && selected->last > selected->first && selected->last < count)
        return *selected;
    return {0, count - 1};
}

} // namespace analysis
