#include "BandSummary.h"

#include "ChooserRow.h"
#include "FixedDecimals.h"

#include <cstddef>
#include <string_view>

namespace analysis {

namespace {

// A run of consecutive rows without a verified pair: [first, last].
struct Gap {
    std::size_t first = 0;
    std::size_t last = 0;
};

// A row without a pair whose figures give a match: its runs are apart from the others'.
bool notConverging(const BandRow &row)
{
    return !row.verified && row.figures.matchable;
}

std::vector<Gap> gaps(const std::vector<BandRow> &rows)
{
    std::vector<Gap> found;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].verified)
            continue;
        if (!found.empty() && found.back().last + 1 == i &&
            notConverging(rows[i - 1]) == notConverging(rows[i]))
            found.back().last = i;
        else
            found.push_back({i, i});
    }
    return found;
}

// A frequency label split at its last space into the number and the unit ("400 MHz").
struct Label {
    std::u16string_view value;
    std::u16string_view unit; // empty when the label has no space
};

Label split(std::u16string_view label)
{
    const std::size_t space = label.rfind(u' ');
    if (space == std::u16string_view::npos)
        return {label, {}};
    return {label.substr(0, space), label.substr(space + 1)};
}

// "a 2 GHz", or "da 400 a 1700 MHz" (the unit once when both have the same), or
// "da 900 MHz a 1.2 GHz".
std::u16string where(const std::vector<touchstone::Point> &points, const Gap &gap)
{
    const std::u16string &first = points[gap.first].frequency;
    const std::u16string &last = points[gap.last].frequency;
    if (gap.first == gap.last)
        return u"a " + first;
    const Label a = split(first), b = split(last);
    if (!a.unit.empty() && a.unit == b.unit)
        return u"da " + std::u16string(a.value) + u" a " + last;
    return u"da " + first + u" a " + last;
}

std::u16string reason(const std::vector<BandRow> &rows, const Gap &gap)
{
    if (notConverging(rows[gap.first]))
        return u" (" + std::u16string(matchWithoutPair) + u")";
    bool allLowK = true, allLargeDelta = true, allUnmatchable = true;
    for (std::size_t i = gap.first; i <= gap.last; ++i) {
        const StabilityFigures &f = rows[i].figures;
        const bool lowK = f.k < 1.0;
        // Where K > 1, no match is |Δ| ≥ 1: the figures' own verdict, which |Δ| itself, 1 to the
        // digits far from the references, cannot give.
        const bool largeDelta = !lowK && (f.k > 1.0 ? !f.matchable : f.deltaMagnitude >= 1.0);
        allLowK = allLowK && lowK;
        allLargeDelta = allLargeDelta && largeDelta;
        allUnmatchable = allUnmatchable && (lowK || largeDelta);
    }
    if (allLowK)
        return u" (K < 1)";
    if (allLargeDelta)
        return u" (|Δ| ≥ 1)";
    if (allUnmatchable)
        return u" (K < 1 o |Δ| ≥ 1)";
    return u"";
}

std::u16string gapText(const std::vector<touchstone::Point> &points,
                       const std::vector<BandRow> &rows, const Gap &gap)
{
    return where(points, gap) + reason(rows, gap);
}

constexpr std::size_t gapsNamed = 4; // of more runs, the first gapsNamed - 1 and a count

// "da 400 a 1700 MHz (K < 1), a 2 GHz e da 3 a 4 GHz", or the first three runs and
// "e in altri 5 tratti".
std::u16string gapList(const std::vector<touchstone::Point> &points,
                       const std::vector<BandRow> &rows, const std::vector<Gap> &found)
{
    const std::size_t shown = found.size() <= gapsNamed ? found.size() : gapsNamed - 1;
    std::u16string list;
    for (std::size_t g = 0; g < shown; ++g) {
        if (g > 0)
            list += g + 1 == shown && shown == found.size() ? u" e " : u", ";
        list += gapText(points, rows, found[g]);
    }
    if (shown < found.size())
        list += u" e in altri " + countText(found.size() - shown) + u" tratti";
    return list;
}

} // namespace

std::u16string bandSummary(const std::vector<touchstone::Point> &points,
                           const std::vector<BandRow> &rows)
{
    const std::vector<Gap> found = gaps(rows);
    const std::size_t total = rows.size();
    std::size_t verified = 0;
    for (const BandRow &row : rows)
        verified += row.verified ? 1 : 0;
    if (total == 1 && verified == 1)
        return u"coppia trovata " + where(points, {0, 0});
    if (total == 1)
        return u"nessuna coppia trovata " + gapText(points, rows, {0, 0});
    if (found.empty())
        return u"coppia trovata a tutte le " + countText(total) + u" frequenze";
    if (verified == 0 && found.size() == 1)
        return u"nessuna coppia trovata alle " + countText(total) + u" frequenze" +
               reason(rows, found.front());
    if (verified == 0)
        return u"nessuna coppia trovata alle " + countText(total) + u" frequenze: " +
               gapList(points, rows, found);
    return u"coppia trovata a " + countText(verified) + u" delle " + countText(total) +
           u" frequenze; nessuna " + gapList(points, rows, found);
}

} // namespace analysis
