#include "MatchingReport.h"

#include "EngineeringText.h"
#include "FixedDecimals.h"
#include "MatchingTexts.h"
#include "SmithChart.h"
#include "StabilityCircles.h"

#include <cmath>

namespace analysis {

namespace {

std::u16string stabilityLine(const StabilityFigures &f)
{
    return u"K = " + figureText(f.k, 2) + u"   |Δ| = " + figureText(f.deltaMagnitude, 3) +
           u"   μ = " + figureText(f.mu, 3) + (f.matchable ? u"   MAG = " : u"   MSG = ") +
           figureText(f.gainDb, 1) + u" dB";
}

struct SideWords {
    std::u16string_view name, pair, heading, terminal;
};
constexpr SideWords sideWords[2] = {
    {u"Ze", u"ZI1*", u"Rete d'ingresso", u"il generatore"},
    {u"ZL", u"ZI2*", u"Rete d'uscita", u"il carico"},
};

MatchingSide side(const SideWords &words, const Complesso &target, double r, double f,
                  std::u16string_view what = {})
{
    MatchingSide s;
    s.name = words.name;
    s.target = target;
    s.heading = std::u16string(words.heading) + u": " + std::u16string(words.terminal) + u" R = " +
                engineeringText(r, u"Ω") + u" diventa " + s.name + u" = " +
                std::u16string(what.empty() ? words.pair : what) + u" = " + impedanceText(target);
    s.networks = matchingNetworks(target, r, f);
    if (s.networks.error != MatchingError::None) {
        s.lines.push_back({matchingErrorText(s.networks.error), 0, -1});
        return s;
    }
    // A side where no kind has a design and some could not be trusted says so once, after the
    // kinds that cannot exist.
    bool anyDesign = false;
    std::size_t untrusted = s.networks.families.size();
    for (std::size_t k = 0; k < s.networks.families.size(); ++k) {
        const MatchingFamily &family = s.networks.families[k];
        anyDesign = anyDesign || !family.designs.empty();
        if (family.absence == Absence::Unverified && untrusted == s.networks.families.size())
            untrusted = k;
    }
    for (std::size_t k = 0; k < s.networks.families.size(); ++k) {
        const MatchingFamily &family = s.networks.families[k];
        const std::u16string name(matchingKindName(family.kind));
        if (family.designs.empty()) {
            if (anyDesign || family.absence != Absence::Unverified)
                s.lines.push_back({name + u": " + absenceText(family, target, s.name, r), k, -1});
            continue;
        }
        for (std::size_t d = 0; d < family.designs.size(); ++d) {
            const std::u16string number =
                family.designs.size() > 1 ? u" " + std::u16string(1, char16_t(u'1' + d)) : u"";
            s.lines.push_back({name + number + u": " + designText(family.designs[d]), k, int(d)});
        }
        if (family.rejected > 0)
            s.lines.push_back(
                {name +
                     u": una soluzione scartata, il calcolo dai valori dei componenti non "
                     u"ritrova " +
                     s.name,
                 k, -1});
    }
    if (!anyDesign && untrusted < s.networks.families.size())
        s.lines.push_back({untrustedText(target, s.name, r), untrusted, -1});
    return s;
}

void addLine(std::u16string &text, const std::u16string &line)
{
    text += line;
    text += u'\n';
}

// What the report adds once its figures and sides are there: each side's stability circle where
// the two-port is not unconditionally stable (on the ports' references), and the text "Copia"
// copies, the line naming the targets after the first when there is one.
void finish(MatchingReport &report, const ParametriZ &z, std::array<double, 2> references)
{
    if (!(report.figures.mu > 1.0)) {
        const StabilityCircles circles = stabilityCircles(z, references);
        report.sides[0].stabilityCircle = circles.source;
        report.sides[1].stabilityCircle = circles.load;
    }
    addLine(report.text, u"Rete di adattamento, " + report.conditions);
    if (!report.targets.empty())
        addLine(report.text, report.targets);
    addLine(report.text, report.stability);
    addLine(report.text, report.note);
    for (const MatchingSide &s : report.sides) {
        addLine(report.text, u"");
        addLine(report.text, s.heading);
        for (const MatchingLine &line : s.lines)
            addLine(report.text, u"  " + line.text);
    }
}

// The report for the targets ze and zl, each named by what (the image pair's words when empty),
// with the line naming them (targets) after the first when there is one.
MatchingReport reportFor(const ParametriZ &z, const Complesso &ze, const Complesso &zl,
                         const std::array<std::u16string_view, 2> &what,
                         const std::u16string &targets, double r, double f)
{
    MatchingReport report;
    const MatchingError error = matchingNetworks({r, 0.0}, r, f).error;
    if (error != MatchingError::None) {
        report.error = matchingErrorText(error);
        return report;
    }
    report.conditions = u"f = " + engineeringText(f, u"Hz") + u", R = " + engineeringText(r, u"Ω");
    report.note = u"Elementi in ordine dal lato di R; linee e stub di impedenza R, lunghezze in "
                  u"gradi elettrici a f.";
    report.figures = stabilityFigures(z, {r, r});
    report.stability = stabilityLine(report.figures);
    report.targets = targets;
    report.sides[0] = side(sideWords[0], ze, r, f, what[0]);
    report.sides[1] = side(sideWords[1], zl, r, f, what[1]);
    finish(report, z, {r, r});
    return report;
}

} // namespace

MatchingReport matchingReport(const ParametriZ &z, const Complesso &zi1, const Complesso &zi2,
                              double r, double f)
{
    return reportFor(z, conjugate(zi1), conjugate(zi2), {}, {}, r, f);
}

MatchingReport matchingReport(const ParametriZ &z, const MatchingTargets &targets, double r,
                              double f)
{
    return reportFor(z, targets.source, targets.load, {targets.sourceWhat, targets.loadWhat},
                     targets.line, r, f);
}

MatchingReport matchingReportOnPorts(const ParametriZ &z, const Complesso &zi1,
                                     const Complesso &zi2, std::array<double, 2> references,
                                     double f)
{
    const double r1 = references[0], r2 = references[1];
    if (r1 == r2)
        return matchingReport(z, zi1, zi2, r1, f);
    MatchingReport report;
    for (const double r : references) {
        const MatchingError error = matchingNetworks({r, 0.0}, r, f).error;
        if (error != MatchingError::None) {
            report.error = matchingErrorText(error);
            return report;
        }
    }
    report.conditions = u"f = " + engineeringText(f, u"Hz") + u", R1 = " +
                        engineeringText(r1, u"Ω") + u", R2 = " + engineeringText(r2, u"Ω");
    report.note = u"Elementi in ordine dal lato di R1 o R2; linee e stub di impedenza R1 "
                  u"all'ingresso, R2 all'uscita, lunghezze in gradi elettrici a f.";
    report.figures = stabilityFigures(z, {r1, r2});
    report.stability = stabilityLine(report.figures);
    report.sides[0] = side(sideWords[0], conjugate(zi1), r1, f);
    report.sides[1] = side(sideWords[1], conjugate(zi2), r2, f);
    finish(report, z, {r1, r2});
    return report;
}

} // namespace analysis
