// What the page's script calls for "Rete di adattamento": the box's words and the box itself
// (analysis::matchingBoxView), each answered as one JSON text.
#include "FormattaRisultato.h"
#include "GateBinding.h"
#include "MatchingBoxTexts.h"
#include "MatchingBoxView.h"
#include "MatchingInput.h"
#include "PageBridge.h"
#include "PageJson.h"

#include <emscripten.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

using namespace binding;

extern "C" {

// The box's own words (analysis/MatchingBoxTexts.h) and the frequency units, answered as JSON:
// {"title", "menuEntry", "openKeys" (as the menu shows it), "frequencyLabel", "frequencyName",
// "unitName", "units": [name, ...], "referenceLabel", "referenceName", "update", "copy", "close",
// "needsFrequency", "designsName": [input, output], "chartName": [input, output], "noPair",
// "fieldsChanged", "defaultReference": the R field's text when the data give none}; "&" marks an
// Alt letter.
EMSCRIPTEN_KEEPALIVE void moltrena_matching_texts()
{
    namespace words = analysis::matchingbox;
    std::vector<std::u16string> units;
    for (const analysis::FrequencyUnit &unit : analysis::frequencyUnits)
        units.emplace_back(unit.name);
    const auto pair = [](const std::u16string_view(&two)[2]) {
        return std::vector<std::u16string>{std::u16string(two[0]), std::u16string(two[1])};
    };
    Json json;
    json.raw(u"{\"title\":").string(words::title);
    json.raw(u",\"menuEntry\":").string(words::menuEntry);
    json.raw(u",\"openKeys\":").string(words::openKeysShown);
    json.raw(u",\"frequencyLabel\":").string(words::frequencyLabel);
    json.raw(u",\"frequencyName\":").string(words::frequencyName);
    json.raw(u",\"unitName\":").string(words::unitName);
    json.raw(u",\"units\":").strings(units);
    json.raw(u",\"referenceLabel\":").string(words::referenceLabel);
    json.raw(u",\"referenceName\":").string(words::referenceName);
    json.raw(u",\"update\":").string(words::update);
    json.raw(u",\"copy\":").string(words::copy);
    json.raw(u",\"close\":").string(words::close);
    json.raw(u",\"needsFrequency\":").string(words::needsFrequency);
    json.raw(u",\"designsName\":").strings(pair(words::designsName));
    json.raw(u",\"chartName\":").strings(pair(words::chartName));
    json.raw(u",\"noPair\":").string(words::noPair);
    json.raw(u",\"fieldsChanged\":").string(words::fieldsChanged);
    json.raw(u",\"defaultReference\":").string(testoCompleto(words::defaultReference)).raw(u"}");
    call(Call::Answer, 0, json.text());
}

// The box for the pair of the last verified "Calcola" (pair 0, held by the networks' gate,
// GateBinding.h) or for the targets of the source "Guadagno e rumore" shows (pair 1, held with its
// two-port), and the box's fields from the script's argument(0) and argument(1): the frequency
// text (in frequencyUnits[unit]) and the R text; opening: the box has just opened
// (analysis::matchingBoxView). Answered as JSON: {"error": message, "field": "frequency" or
// "reference"} for a field refused (or the gate's message, when no pair is held), else
// {"withDesigns": true or false, "stability", "note", "sides": [{"heading", "lines": [text, ...],
// "designs": [whether each line is a design, ...], "charts": [each line's chart SVG, "" for a line
// without a design], "plain": the chart without a path}, ... the output side], "text": what
// "Copia" copies}; for the targets of "Guadagno e rumore" the answer has "title" and "targets"
// (the line naming them) too.
EMSCRIPTEN_KEEPALIVE void moltrena_matching(int unit, int opening, int pair)
{
    ParametriZ z;
    Complesso zi1{}, zi2{};
    std::optional<analysis::MatchingTargets> targets;
    if (pair == 0) {
        const analysis::NetworksOpening held =
            networksGate().networksOpening(fieldsShown(), resultsFullValues());
        if (!held.refusal.empty()) {
            Json json;
            json.raw(u"{\"error\":").string(held.refusal).raw(u",\"field\":\"frequency\"}");
            call(Call::Answer, 0, json.text());
            return;
        }
        z = held.calculation->z;
        zi1 = held.calculation->risultato.ZI1;
        zi2 = held.calculation->risultato.ZI2;
    } else if (const std::optional<GainNoiseMatch> &match = gainNoiseMatch()) {
        z = match->z; // the targets stand in for the pair
        targets = match->targets;
    }
    const analysis::MatchingBoxView view = analysis::matchingBoxView(
        z, zi1, zi2, argument(0), static_cast<std::size_t>(unit < 0 ? 0 : unit), argument(1),
        opening != 0, targets);
    Json json;
    if (!view.input.ok || !view.report.error.empty()) {
        const bool frequency =
            !view.input.ok && view.input.faulty == analysis::MatchingField::Frequency;
        json.raw(u"{\"error\":").string(view.input.ok ? view.report.error : view.input.message);
        json.raw(frequency ? u",\"field\":\"frequency\"}" : u",\"field\":\"reference\"}");
        call(Call::Answer, 0, json.text());
        return;
    }
    const analysis::MatchingReport &report = view.report;
    json.raw(u"{\"withDesigns\":").raw(view.withDesigns ? u"true" : u"false");
    if (targets)
        json.raw(u",\"title\":")
            .string(targets->title)
            .raw(u",\"targets\":")
            .string(report.targets);
    json.raw(u",\"stability\":").string(report.stability);
    json.raw(u",\"note\":").string(report.note).raw(u",\"sides\":[");
    for (std::size_t i = 0; i < report.sides.size(); ++i) {
        const analysis::MatchingSide &side = report.sides[i];
        std::vector<std::u16string> lines, charts;
        json.raw(i > 0 ? u"," : u"").raw(u"{\"heading\":").string(side.heading);
        json.raw(u",\"designs\":[");
        for (std::size_t l = 0; l < side.lines.size() && view.withDesigns; ++l) {
            lines.push_back(side.lines[l].text);
            charts.push_back(utf16(view.charts[i][l]));
            json.raw(l > 0 ? u"," : u"").raw(side.lines[l].design >= 0 ? u"true" : u"false");
        }
        json.raw(u"],\"lines\":").strings(lines).raw(u",\"charts\":").strings(charts);
        json.raw(u",\"plain\":").string(utf16(view.plain[i])).raw(u"}");
    }
    json.raw(u"],\"text\":").string(view.text).raw(u"}");
    call(Call::Answer, 0, json.text());
}
}
