// What the web page's script calls in WebAssembly for the "Rete di adattamento" box as a whole:
// its report and charts with the second row of fields, and the response of the current designs
// (the plot as SVG, its figures, each side's lines), the text "Copia" copies and the two copies
// for a circuit simulator, all from analysis::matchingBoxView and matchingResponseView, the very
// calls the window's box makes. The last box asked for is kept here, so that a change of a side's
// design or of the series computes only the response; a refused field keeps the box shown.
// Texts cross as UTF-16 code units through the script's "form" object (argument(i), answer(json)),
// (PageBridge.h).
#include "ChoiceBinding.h"
#include "FormattaRisultato.h"
#include "GateBinding.h"
#include "LeggiValore.h"
#include "MatchingBoxTexts.h"
#include "MatchingBoxView.h"
#include "PageBridge.h"
#include "PageJson.h"

#include <emscripten.h>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace binding;

// A signed number in a JSON text.
std::u16string signedNumber(int n)
{
    Json digits;
    digits.number(static_cast<std::size_t>(n < 0 ? -static_cast<long>(n) : n));
    return (n < 0 ? u"-" : u"") + digits.text();
}

void answer(const Json &json)
{
    call(Call::Answer, 0, json.text());
}

// The bands that fills from the chooser's points were made from, newest last, each the points of
// one choice (a fill of the same choice as the newest shares it), as many as the page keeps
// fills; numbered from 1 as they are kept.
struct KeptBand {
    int number = 0;
    std::shared_ptr<const std::vector<touchstone::Point>> points;
};

std::vector<KeptBand> &keptBands()
{
    static std::vector<KeptBand> bands;
    return bands;
}

bool samePoints(const std::vector<touchstone::Point> &a, const std::vector<touchstone::Point> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const ParametriZ &x = a[i].z, &y = b[i].z;
        if (a[i].frequencyHz != b[i].frequencyHz || a[i].reference != b[i].reference ||
            x.z11.Reale != y.z11.Reale || x.z11.Immaginaria != y.z11.Immaginaria ||
            x.z12.Reale != y.z12.Reale || x.z12.Immaginaria != y.z12.Immaginaria ||
            x.z21.Reale != y.z21.Reale || x.z21.Immaginaria != y.z21.Immaginaria ||
            x.z22.Reale != y.z22.Reale || x.z22.Immaginaria != y.z22.Immaginaria)
            return false;
    }
    return true;
}

std::shared_ptr<const std::vector<touchstone::Point>> keptBand(int number)
{
    for (const KeptBand &band : keptBands())
        if (band.number == number)
            return band.points;
    return nullptr;
}

// The box last shown, for its response, and that response, for the copies.
struct ShownBox {
    analysis::MatchingBoxPair pair;
    analysis::MatchingBoxView view;
    analysis::MatchingResponseView response;
    std::shared_ptr<const std::vector<touchstone::Point>> band;
};

std::unique_ptr<ShownBox> &shownBox()
{
    static std::unique_ptr<ShownBox> box;
    return box;
}

// The second row's field a refusal names, as the page's ids end.
const char16_t *fieldName(analysis::ResponseField field)
{
    switch (field) {
    case analysis::ResponseField::InductorQ:
        return u"inductorQ";
    case analysis::ResponseField::CapacitorQ:
        return u"capacitorQ";
    case analysis::ResponseField::Permittivity:
        return u"permittivity";
    case analysis::ResponseField::Height:
        return u"height";
    case analysis::ResponseField::Thickness:
        return u"thickness";
    case analysis::ResponseField::Reference1:
        return u"reference";
    case analysis::ResponseField::Reference2:
        break;
    }
    return u"reference2";
}

analysis::PartSeries seriesOf(int series)
{
    return static_cast<analysis::PartSeries>(series < 0 || series > 3 ? 0 : series);
}

analysis::PlotFrame frameOf(int width, int height)
{
    return {static_cast<double>(width), static_cast<double>(height), analysis::windowPlotInks};
}

// The response's part of an answer: "figures", "sideLines": [input, output], "plot" (SVG, "" for
// none), "text" (what "Copia" copies), "copies" (whether the two simulator copies have designs).
void responseJson(Json &json, const analysis::MatchingResponseView &response)
{
    json.raw(u"\"figures\":").string(response.shown.figures);
    json.raw(u",\"sideLines\":")
        .strings({response.shown.sideLines[0], response.shown.sideLines[1]});
    json.raw(u",\"plot\":").string(utf16(response.plot));
    json.raw(u",\"text\":").string(response.text);
    json.raw(u",\"copies\":").raw(response.sides ? u"true" : u"false");
}

// The pair the box matches: pair 0, that of the last verified "Calcola" (the networks' gate,
// GateBinding.h), pair 1, the targets of the source "Guadagno e rumore" shows (held with its
// two-port); none, with the gate's message, when there is no such pair.
std::optional<analysis::MatchingBoxPair> heldPair(int pair, std::u16string_view &refusal)
{
    if (pair != 0) {
        const std::optional<GainNoiseMatch> &match = gainNoiseMatch();
        if (!match)
            return std::nullopt;
        return analysis::MatchingBoxPair{match->z, {}, {}, match->targets};
    }
    const analysis::NetworksOpening held =
        networksGate().networksOpening(fieldsShown(), resultsFullValues());
    if (!held.refusal.empty() || held.calculation == nullptr) {
        refusal = held.refusal;
        return std::nullopt;
    }
    return analysis::MatchingBoxPair{held.calculation->z, held.calculation->risultato.ZI1,
                                     held.calculation->risultato.ZI2, std::nullopt};
}

} // namespace

extern "C" {

// The words of the box's second row, its plot and its two copies (analysis/MatchingBoxTexts.h),
// answered as JSON: {"reference2Label", "reference2Name", "seriesLabel", "seriesName", "series":
// [name, ...], "inductorQLabel", "inductorQName", "capacitorQLabel", "capacitorQName",
// "permittivityLabel", "permittivityName", "heightLabel", "heightName", "thicknessLabel",
// "thicknessName", "plotName", "copyTouchstone", "copyNetlist", "smallestWidth",
// "smallestHeight"}; "&" marks an Alt letter.
EMSCRIPTEN_KEEPALIVE void moltrena_matching_response_texts()
{
    namespace w = analysis::matchingbox;
    std::vector<std::u16string> series;
    for (const std::u16string_view name : w::seriesNames)
        series.emplace_back(name);
    Json json;
    json.raw(u"{\"reference2Label\":").string(w::reference2Label);
    json.raw(u",\"reference2Name\":").string(w::reference2Name);
    json.raw(u",\"seriesLabel\":").string(w::seriesLabel);
    json.raw(u",\"seriesName\":").string(w::seriesName);
    json.raw(u",\"series\":").strings(series);
    json.raw(u",\"inductorQLabel\":").string(w::inductorQLabel);
    json.raw(u",\"inductorQName\":").string(w::inductorQName);
    json.raw(u",\"capacitorQLabel\":").string(w::capacitorQLabel);
    json.raw(u",\"capacitorQName\":").string(w::capacitorQName);
    json.raw(u",\"permittivityLabel\":").string(w::permittivityLabel);
    json.raw(u",\"permittivityName\":").string(w::permittivityName);
    json.raw(u",\"heightLabel\":").string(w::heightLabel);
    json.raw(u",\"heightName\":").string(w::heightName);
    json.raw(u",\"thicknessLabel\":").string(w::thicknessLabel);
    json.raw(u",\"thicknessName\":").string(w::thicknessName);
    json.raw(u",\"plotName\":").string(w::plotName);
    json.raw(u",\"copyTouchstone\":").string(w::copyTouchstone);
    json.raw(u",\"copyNetlist\":").string(w::copyNetlist);
    json.raw(u",\"smallestWidth\":").number(static_cast<std::size_t>(analysis::smallestWidth));
    json.raw(u",\"smallestHeight\":")
        .number(static_cast<std::size_t>(analysis::smallestHeight))
        .raw(u"}");
    answer(json);
}

// The box (analysis::matchingBoxView) for pair (heldPair) and the script's argument(0..9): the
// frequency text (in frequencyUnits[unit]), the R text, the second row's six texts (R2, the
// inductors' and the capacitors' Q, εr, h, t), and port 1's and port 2's references of the point
// the fields came from (empty for typed fields). opening: the box has just opened (the R2 field
// then takes port 2's reference where it differs from port 1's, whatever its text). band: the
// band the point came from (moltrena_matching_keep_band), 0 for none. The response is that of
// each side's first design with the parts of series, its plot width × height pixels.
// Answered as JSON: {"error": message, "field": "frequency", "reference", "reference2",
// "inductorQ", "capacitorQ", "permittivity", "height" or "thickness"} for a field refused
// (nothing kept changes) or, with "field": "frequency", the gate's message when no pair is held;
// else {"withDesigns", "title" and "targets" with targets, "stability", "note", "reference2": the
// R2 field's text, "sides": [{"heading", "lines", "designs", "charts", "plain", "first": the
// current line, -1 for none}, ...], the response's keys (responseJson)}.
EMSCRIPTEN_KEEPALIVE void moltrena_matching_box(int unit, int opening, int pair, int band,
                                                int series, int width, int height)
{
    std::u16string_view refusal;
    std::optional<analysis::MatchingBoxPair> held = heldPair(pair, refusal);
    if (!held) {
        Json json;
        json.raw(u"{\"error\":").string(refusal).raw(u",\"field\":\"frequency\"}");
        answer(json);
        return;
    }
    auto box = std::make_unique<ShownBox>();
    box->pair = std::move(*held);
    analysis::MatchingBoxFields fields{
        argument(0), static_cast<std::size_t>(unit < 0 ? 0 : unit), argument(1), {}};
    fields.response = {
        argument(2), {argument(3), argument(4)}, {argument(5), argument(6), argument(7)}};
    if (opening != 0 && !argument(8).empty())
        fields.response.reference2 =
            analysis::reference2Field({leggivalore(argument(8)), leggivalore(argument(9))});
    box->band = keptBand(band);
    box->view = analysis::matchingBoxView(box->pair, fields, opening != 0, box->band.get());
    const analysis::MatchingBoxView &view = box->view;
    Json json;
    if (!view.input.ok || !view.responseInput.ok || !view.report.error.empty()) {
        const bool frequency =
            !view.input.ok && view.input.faulty == analysis::MatchingField::Frequency;
        const std::u16string field = !view.input.ok ? (frequency ? u"frequency" : u"reference")
                                     : !view.responseInput.ok ? fieldName(view.responseInput.faulty)
                                                              : u"reference";
        json.raw(u"{\"error\":")
            .string(!view.input.ok           ? view.input.message
                    : !view.responseInput.ok ? view.responseInput.message
                                             : view.report.error);
        json.raw(u",\"field\":").string(field).raw(u"}");
        answer(json);
        return;
    }
    const analysis::MatchingReport &report = view.report;
    json.raw(u"{\"withDesigns\":").raw(view.withDesigns ? u"true" : u"false");
    if (box->pair.targets)
        json.raw(u",\"title\":")
            .string(box->pair.targets->title)
            .raw(u",\"targets\":")
            .string(report.targets);
    json.raw(u",\"stability\":").string(report.stability);
    json.raw(u",\"note\":").string(report.note);
    json.raw(u",\"reference2\":").string(fields.response.reference2).raw(u",\"sides\":[");
    for (std::size_t i = 0; i < report.sides.size(); ++i) {
        const analysis::MatchingSide &side = report.sides[i];
        std::vector<std::u16string> lines, charts;
        json.raw(i > 0 ? u"," : u"").raw(u"{\"heading\":").string(side.heading);
        json.raw(u",\"designs\":[");
        for (std::size_t l = 0; l < side.lines.size(); ++l) {
            lines.push_back(side.lines[l].text);
            charts.push_back(utf16(view.charts[i][l]));
            json.raw(l > 0 ? u"," : u"").raw(side.lines[l].design >= 0 ? u"true" : u"false");
        }
        json.raw(u"],\"lines\":").strings(lines).raw(u",\"charts\":").strings(charts);
        json.raw(u",\"plain\":").string(utf16(view.plain[i]));
        json.raw(u",\"first\":").raw(signedNumber(view.firstDesigns[i])).raw(u"}");
    }
    box->response = analysis::matchingResponseView(view, box->pair.z, view.firstDesigns,
                                                   seriesOf(series), frameOf(width, height));
    json.raw(u"],");
    responseJson(json, box->response);
    json.raw(u"}");
    shownBox() = std::move(box);
    answer(json);
}

// The response of the box last shown for lines row0 and row1 (-1 for none) with the parts of
// series, its plot width × height pixels: answered as JSON {the response's keys (responseJson)},
// or {} when no box is shown.
EMSCRIPTEN_KEEPALIVE void moltrena_matching_response(int row0, int row1, int series, int width,
                                                     int height)
{
    Json json;
    ShownBox *box = shownBox().get();
    if (!box) {
        answer(json.raw(u"{}"));
        return;
    }
    box->response = analysis::matchingResponseView(box->view, box->pair.z, {row0, row1},
                                                   seriesOf(series), frameOf(width, height));
    json.raw(u"{");
    responseJson(json, box->response);
    answer(json.raw(u"}"));
}

// "Copia come Touchstone" (which 0) or "Copia come netlist" (1) of the response last shown,
// answered as JSON {"text": the copy, "" while a side has no design}.
EMSCRIPTEN_KEEPALIVE void moltrena_matching_copy(int which)
{
    const ShownBox *box = shownBox().get();
    const std::string text =
        box ? analysis::simulatorCopy(box->view, box->pair.z, box->response,
                                      which == 0 ? analysis::SimulatorCopy::Touchstone
                                                 : analysis::SimulatorCopy::Netlist)
            : std::string();
    Json json;
    answer(json.raw(u"{\"text\":").string(utf16(text)).raw(u"}"));
}

// The band of the fill about to be made from the chooser's points (binding::choice), for the
// networks' box of that fill's point: its number, kept while the page may still show the fill
// (the newest eight), or 0 for a choice of fewer than two points.
EMSCRIPTEN_KEEPALIVE int moltrena_matching_keep_band()
{
    const std::vector<touchstone::Point> &points = choice();
    if (points.size() < 2)
        return 0;
    std::vector<KeptBand> &bands = keptBands();
    if (!bands.empty() && samePoints(*bands.back().points, points))
        return bands.back().number;
    static int numbered = 0;
    bands.push_back({++numbered, std::make_shared<const std::vector<touchstone::Point>>(points)});
    if (bands.size() > 8)
        bands.erase(bands.begin());
    return bands.back().number;
}

// The box closes: what it kept goes.
EMSCRIPTEN_KEEPALIVE void moltrena_matching_close()
{
    shownBox().reset();
}
}
