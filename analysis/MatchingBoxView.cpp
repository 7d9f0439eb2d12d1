#include "MatchingBoxView.h"

#include "LeggiValore.h"
#include "MatchingBoxTexts.h"
#include "MatchingChart.h"
#include "SmithSvg.h"

namespace analysis {

namespace {

constexpr Ink sideInks[2] = {Ink::Source, Ink::Load};

std::string chartSvg(const MatchingSide &side, std::size_t index, double r,
                     const MatchingDesign *design)
{
    return smithSvg(
        matchingChart(side.target, r, design, side.name, sideInks[index], side.stabilityCircle),
        matchingbox::chartSide);
}

int firstDesign(const MatchingSide &side)
{
    for (std::size_t l = 0; l < side.lines.size(); ++l)
        if (side.lines[l].design >= 0)
            return static_cast<int>(l);
    return -1;
}

void addCharts(MatchingBoxView &view)
{
    for (std::size_t i = 0; i < view.report.sides.size(); ++i) {
        const MatchingSide &side = view.report.sides[i];
        const double r = view.references[i];
        view.plain[i] = chartSvg(side, i, r, nullptr);
        view.firstDesigns[i] = firstDesign(side);
        for (const MatchingLine &line : side.lines) {
            view.charts[i].push_back(
                line.design < 0 ? std::string()
                                : chartSvg(side, i, r,
                                           &side.networks.families[line.family]
                                                .designs[static_cast<std::size_t>(line.design)]));
        }
    }
}

} // namespace

MatchingBoxView matchingBoxView(const MatchingBoxPair &pair, const MatchingBoxFields &fields,
                                bool opening, const std::vector<touchstone::Point> *band)
{
    MatchingBoxView view;
    std::optional<double> f;
    if (opening && fields.frequency.empty()) {
        const double r = leggivalore(fields.reference);
        view.input.ok = true;
        view.input.reference = r;
        view.responseInput.ok = true;
        view.references = {r, r};
    } else {
        view.input = readMatchingInput(fields.frequency, fields.unit, fields.reference);
        if (!view.input.ok)
            return view;
        view.responseInput =
            readResponseFields(fields.response, view.input.reference, !pair.targets);
        if (!view.responseInput.ok)
            return view;
        view.references = {view.input.reference, view.responseInput.reference2};
        view.choice.parts.quality = view.responseInput.quality;
        view.choice.substrate = view.responseInput.substrate;
        f = view.input.frequency;
        view.withDesigns = true;
    }
    view.report = matchingBoxReport(pair, view.references, f);
    if (!view.report.error.empty())
        return view; // an R that the box opened with and cannot use: only the report says so
    addCharts(view);
    if (view.withDesigns)
        view.device = responseDevice(pair.z, view.input.frequency, band);
    view.text =
        view.withDesigns ? view.report.text : matchingbox::waitingText(view.report.stability);
    return view;
}

MatchingBoxView matchingBoxView(const ParametriZ &z, const Complesso &zi1, const Complesso &zi2,
                                const std::u16string &frequency, std::size_t unit,
                                const std::u16string &reference, bool opening,
                                const std::optional<MatchingTargets> &targets)
{
    return matchingBoxView(MatchingBoxPair{z, zi1, zi2, targets},
                           MatchingBoxFields{frequency, unit, reference, {}}, opening);
}

MatchingResponseView matchingResponseView(const MatchingBoxView &box, const ParametriZ &z,
                                          std::array<int, 2> rows, PartSeries series,
                                          const PlotFrame &frame)
{
    MatchingResponseView view;
    view.parts = box.choice.parts;
    view.parts.series = series;
    if (!box.input.ok || !box.responseInput.ok || !box.report.error.empty())
        return view;
    ResponseChoice choice = box.choice;
    choice.parts = view.parts;
    const double f0 = box.withDesigns ? box.input.frequency : 0.0;
    view.sides = chosenSides(box.report, rows, box.references);
    view.shown = matchingBoxResponse(box.report, z, f0, view.sides, box.device, choice);
    if (view.shown.report)
        view.plot = responseSvg(
            responsePlot(view.shown.report->response, f0, frame.width, frame.height), frame.inks);
    else
        view.sides.reset();
    view.text = box.withDesigns ? matchingBoxText(box.report, view.shown.report) : box.text;
    return view;
}

std::string simulatorCopy(const MatchingBoxView &box, const ParametriZ &z,
                          const MatchingResponseView &response, SimulatorCopy copy)
{
    if (!response.sides)
        return {};
    const double f0 = box.input.frequency;
    return copy == SimulatorCopy::Touchstone
               ? amplifierCopy(z, f0, *response.sides, box.device, response.parts)
               : amplifierNetlist(*response.sides, f0, response.parts);
}

} // namespace analysis
