#include "BandStabiliseView.h"

#include "E24Series.h"
#include "EngineeringText.h"
#include "FixedDecimals.h"
#include "StabilisationTexts.h"
#include "StabiliseBoxView.h"

#include <algorithm>
#include <cmath>

namespace analysis {

namespace {

// The frequencies named at most in a verdict; the rest are counted.
constexpr std::size_t namedAtMost = 6;

std::u16string verdict(const std::vector<touchstone::Point> &points,
                       const std::vector<std::size_t> &inRange,
                       const std::vector<std::size_t> &unstabilised)
{
    if (unstabilised.empty())
        return inRange.size() == 1
                   ? std::u16string(u"stabilizza la frequenza")
                   : u"stabilizza tutte le " + countText(inRange.size()) + u" frequenze";
    std::u16string text = u"lascia sotto il margine: ";
    for (std::size_t i = 0; i < unstabilised.size() && i < namedAtMost; ++i)
        text += (i > 0 ? u", " : u"") + points[unstabilised[i]].frequency;
    if (unstabilised.size() > namedAtMost)
        text += u" e altre " + countText(unstabilised.size() - namedAtMost);
    return text;
}

std::vector<std::size_t> leftBelow(const std::vector<touchstone::Point> &points,
                                   const std::vector<std::size_t> &inRange, StabilisingKind kind,
                                   double ohms, double margin)
{
    std::vector<std::size_t> left;
    for (const std::size_t i : inRange) {
        if (!reachesMargin(points[i].z, points[i].reference, kind, ohms, margin))
            left.push_back(i);
    }
    return left;
}

struct KindInUse {
    BandStabiliseRow row;
    std::optional<double> standard; // the E24 value, when it does as well as the exact one
};

KindInUse kindRow(const std::vector<touchstone::Point> &points, const BandStabilisations &band,
                  const BandStabilisation &kind, double margin, bool standard)
{
    KindInUse in;
    BandStabiliseRow &row = in.row;
    row.kind = stabilisingKindName(kind.kind);
    const bool none = isSeries(kind.kind) ? kind.ohms == 0.0 : std::isinf(kind.ohms);
    if (kind.found && none) {
        row.exact = u"nessuna resistenza necessaria: μ raggiunge già il margine";
        return in;
    }
    if (!kind.found || kind.unstabilised.size() == band.inRange.size()) {
        row.exact = u"nessuna: non stabilizza alcuna frequenza dell'intervallo";
        return in;
    }
    row.applicable = true;
    row.exact = engineeringText(kind.ohms, u"Ω");
    const std::optional<double> e24 =
        isSeries(kind.kind) ? e24AtOrAbove(kind.ohms) : e24AtOrBelow(kind.ohms);
    std::vector<std::size_t> left = kind.unstabilised;
    if (e24) {
        std::vector<std::size_t> e24Left = leftBelow(points, band.inRange, kind.kind, *e24, margin);
        if (e24Left.size() <= kind.unstabilised.size()) {
            in.standard = e24;
            if (standard)
                left = std::move(e24Left);
        }
    }
    row.standard = in.standard ? engineeringText(*in.standard, u"Ω") : std::u16string(u"nessuno");
    row.verdict = verdict(points, band.inRange, left);
    return in;
}

void copyText(BandStabiliseView &view)
{
    view.text = u"Stabilizza la banda\n" + view.range + u"\n";
    for (const BandStabiliseRow &row : view.rows) {
        view.text += row.kind + u": " + row.exact;
        if (row.applicable)
            view.text += u" (E24: " + row.standard + u"), " + row.verdict;
        view.text += u"\n";
    }
    if (view.chosen)
        view.text += chosenLine(view.resistor, view.standardUsed) + u"\n";
}

} // namespace

BandStabiliseView bandStabiliseView(const std::vector<touchstone::Point> &points,
                                    const BandStabiliseInput &input)
{
    BandStabiliseView view;
    if (!takeStabilityMargin(input.margin, view.margin, view.message))
        return view;
    double fromHz = NAN, toHz = NAN;
    if (input.first < points.size() && input.last < points.size()) {
        fromHz = std::min(points[input.first].frequencyHz, points[input.last].frequencyHz);
        toHz = std::max(points[input.first].frequencyHz, points[input.last].frequencyHz);
    }
    view.band = stabiliseBand(points, fromHz, toHz, view.margin);
    if (view.band.error != BandStabilisationError::None) {
        view.message = bandStabilisationErrorText(view.band.error, fromHz, toHz);
        return view;
    }
    const std::size_t n = view.band.inRange.size();
    view.range = u"Da " + points[view.band.inRange.front()].frequency + u" a " +
                 points[view.band.inRange.back()].frequency + u", " + countText(n) +
                 (n == 1 ? u" frequenza" : u" frequenze") + u", margine μ = " +
                 fixedDecimals(view.margin, 3);
    std::array<std::optional<double>, 4> standards;
    for (std::size_t k = 0; k < view.rows.size(); ++k) {
        KindInUse in = kindRow(points, view.band, view.band.kinds[k], view.margin, input.standard);
        view.rows[k] = std::move(in.row);
        standards[k] = in.standard;
    }
    if (input.chosen < view.rows.size() && view.rows[input.chosen].applicable)
        view.chosen = input.chosen;
    for (std::size_t k = 0; k < view.rows.size() && !view.chosen; ++k) {
        if (view.rows[k].applicable)
            view.chosen = k;
    }
    if (view.chosen) {
        const std::size_t k = *view.chosen;
        view.standardUsed = input.standard && standards[k].has_value();
        view.ohms = view.standardUsed ? *standards[k] : view.band.kinds[k].ohms;
        view.resistor = resistorText(stabilisingKinds[k], view.ohms);
    }
    copyText(view);
    return view;
}

std::vector<touchstone::Point> stabilisedPoints(const std::vector<touchstone::Point> &points,
                                                StabilisingKind kind, double ohms)
{
    std::vector<touchstone::Point> with = points;
    for (touchstone::Point &point : with)
        point.z = withResistor(point.z, kind, ohms);
    return with;
}

} // namespace analysis
