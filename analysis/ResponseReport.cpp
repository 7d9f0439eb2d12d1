#include "ResponseReport.h"

#include "EngineeringText.h"
#include "FixedDecimals.h"
#include "MatchingTexts.h"

#include <cmath>

namespace analysis {

namespace {

std::u16string dbText(double x)
{
    return std::isfinite(x) ? fixedDecimals(x, 1) + u" dB" : notFiniteWord(x);
}

std::u16string seriesName(PartSeries series)
{
    switch (series) {
    case PartSeries::E12:
        return u"E12";
    case PartSeries::E24:
        return u"E24";
    case PartSeries::E96:
        return u"E96";
    case PartSeries::Ideal:
        break;
    }
    return u"";
}

std::u16string partText(const Element &exact, const Element &standard, std::u16string_view place)
{
    if (exact.part == Part::None)
        return {};
    const bool inductor = exact.part == Part::Inductor;
    const std::u16string_view unit = inductor ? u"H" : u"F";
    return std::u16string(place) + (inductor ? u" L = " : u" C = ") +
           engineeringText(exact.value, unit) + u" → " + engineeringText(standard.value, unit);
}

bool isStub(const MatchingDesign &d)
{
    return d.kind == MatchingKind::OpenStub || d.kind == MatchingKind::ShortStub;
}

std::u16string standardLine(const MatchingDesign &exact, const MatchingDesign &parts,
                            PartSeries series)
{
    if (series == PartSeries::Ideal || isStub(exact))
        return {};
    std::u16string shunt = partText(exact.shunt, parts.shunt, u"parallelo");
    std::u16string serie = partText(exact.series, parts.series, u"serie");
    const bool shuntFirst = exact.kind == MatchingKind::ShuntFirst;
    std::u16string first = shuntFirst ? shunt : serie;
    const std::u16string second = shuntFirst ? serie : shunt;
    if (first.empty() && second.empty())
        return {};
    if (!first.empty() && !second.empty())
        first += u", ";
    return seriesName(series) + u": " + first + second;
}

std::u16string mismatchLine(const SideAtDesign &side, std::u16string_view name)
{
    const std::u16string gamma =
        std::isfinite(side.mismatch) ? fixedDecimals(side.mismatch, 4) : u"indefinito";
    return u"con i componenti scelti " + std::u16string(name) + u" = " +
           impedanceText(side.presented) + u", |Γ| = " + gamma + u", RL = " +
           dbText(side.returnLossDb);
}

std::u16string millimetres(double x)
{
    return fixedDecimals(x, 3) + u" mm";
}

std::u16string microstripLine(const ResponseSide &side, const Substrate &substrate, double f0)
{
    if (!isStub(side.design))
        return {};
    const MicrostripStub strip = microstripStub(substrate, side.design, side.reference, f0);
    if (strip.stub.fit != MicrostripFit::Fits)
        return u"microstriscia: " + strip.stub.message;
    return u"microstriscia: W = " + millimetres(strip.stub.width) + u", stub " +
           millimetres(strip.stub.length) + u", linea " + millimetres(strip.line.length);
}

std::u16string bandText(const ResponseBand &band)
{
    if (!band.found)
        return u"nessuna";
    return u"da " + std::u16string(band.openBelow ? u"≤ " : u"") +
           engineeringText(band.low, u"Hz") + u" a " +
           std::u16string(band.openAbove ? u"≥ " : u"") + engineeringText(band.high, u"Hz");
}

std::u16string qText(double q)
{
    return std::isfinite(q) ? fixedDecimals(q, 2) : u"indefinito";
}

std::u16string figuresLine(const MatchingResponse &r, bool held)
{
    std::u16string line = u"a f0: GT = " + dbText(r.design.gainDb) + u", RL ingresso " +
                          dbText(r.design.inputReturnLossDb) + u", RL uscita " +
                          dbText(r.design.outputReturnLossDb) + u"; banda GT ±1 dB " +
                          bandText(r.gainBand) + u"; banda RL > 10 dB " +
                          bandText(r.returnLossBand) + u"; Q caricato " +
                          qText(r.sides[0].loadedQ) + u" e " + qText(r.sides[1].loadedQ);
    if (held)
        line += u". " + std::u16string(heldNote);
    return line;
}

constexpr std::u16string_view sideNames[2] = {u"Ze", u"ZL"};

} // namespace

ResponseReport responseReport(const ParametriZ &z0, double f0,
                              const std::array<ResponseSide, 2> &sides,
                              const std::vector<DevicePoint> &device, bool held,
                              const ResponseChoice &choice)
{
    ResponseReport report;
    report.response = matchingResponse(z0, f0, sides, device, choice.parts);
    report.figures = figuresLine(report.response, held);
    report.text = report.figures + u'\n';
    for (std::size_t s = 0; s < 2; ++s) {
        ResponseSideLines &lines = report.sides[s];
        const SideAtDesign &at = report.response.sides[s];
        lines.standard = standardLine(sides[s].design, at.parts, choice.parts.series);
        lines.mismatch = mismatchLine(at, sideNames[s]);
        if (choice.substrate)
            lines.microstrip = microstripLine(sides[s], *choice.substrate, f0);
        for (const std::u16string *l : {&lines.standard, &lines.mismatch, &lines.microstrip})
            if (!l->empty())
                report.text += (s == 0 ? u"ingresso: " : u"uscita: ") + *l + u'\n';
    }
    return report;
}

} // namespace analysis
