// What the page's script calls for a paste and the frequency chooser: the paste rules' plan, the
// chooser's rows of the last choice's points, and the fields' fill from one of them, each answered
// as one JSON text.
#include "ChoiceBinding.h"

#include "BandBinding.h"
#include "BandColumns.h"
#include "ChooserRow.h"
#include "FormattaRisultato.h"
#include "MatchingInput.h"
#include "NoiseFigure.h"
#include "PageBridge.h"
#include "PasteMessages.h"
#include "StabilityFigures.h"

#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace binding {

void fillJson(Json &json, const FieldFill &fill)
{
    json.raw(u"{\"first\":").number(fill.first).raw(u",\"texts\":").strings(fill.texts);
    json.raw(u",\"origins\":").strings(fill.origins);
    json.raw(u",\"point\":");
    if (fill.point) {
        // The "Rete di adattamento" box's fields for the point, as the window fills them.
        const analysis::FrequencyField field = analysis::frequencyField(fill.point->frequencyHz);
        json.raw(u"{\"frequency\":").string(field.text).raw(u",\"unit\":").number(field.unit);
        json.raw(u",\"reference\":").string(testoCompleto(fill.point->reference[0]));
        // The "Stabilizza" box's: both references, the frequency as written and the origin.
        json.raw(u",\"stabilise\":")
            .strings({testoCompleto(fill.point->reference[0]),
                      testoCompleto(fill.point->reference[1]), fill.point->frequency,
                      fill.point->origin});
        // The "Guadagno e rumore" box's: both references, the frequency as written, and the
        // noise line at the point (Fmin in dB, Γopt, Rn and its reference), empty without one.
        std::vector<std::u16string> noise(5);
        if (fill.noise) {
            const analysis::NoiseParameters n = analysis::noiseParameters(*fill.noise);
            noise = {testoCompleto(n.minimumFigureDb), testoCompleto(n.optimum.Reale),
                     testoCompleto(n.optimum.Immaginaria), testoCompleto(n.resistance),
                     testoCompleto(n.reference)};
        }
        std::vector<std::u16string> gainNoise{testoCompleto(fill.point->reference[0]),
                                              testoCompleto(fill.point->reference[1]),
                                              fill.point->frequency};
        gainNoise.insert(gainNoise.end(), noise.begin(), noise.end());
        json.raw(u",\"gainNoise\":").strings(gainNoise);
        json.raw(u"}");
    } else {
        json.raw(u"null");
    }
    json.raw(u"}");
}

// The points of the last plan that asked for a choice, for moltrena_fill_from_point.
std::vector<touchstone::Point> &choice()
{
    static std::vector<touchstone::Point> points;
    return points;
}

// The noise lines of the data of that plan, beside its points.
std::vector<touchstone::NoisePoint> &choiceNoise()
{
    static std::vector<touchstone::NoisePoint> noise;
    return noise;
}

} // namespace binding

namespace {

using namespace binding;

// A chooser's row as the script takes it: [label, k, gain, match, line, tip, fmin, f].
std::vector<std::u16string> chooserColumns(const analysis::ChooserRow &row)
{
    return {row.frequency, row.k,       row.gain,         row.match,
            row.line,      row.toolTip, row.minimumNoise, row.matchNoise};
}

// The JSON texts the script is answered with, the one statement of their format (page-fields.js
// and chooser-box.js read them as they are written here). A fill is {"first": field 0..7,
// "texts": [text, ...], "origins": [] or one tooltip per text, "point": null or, for the
// Touchstone point the texts came from, the "Rete di adattamento" box's fields {"frequency":
// text, "unit": 0..3 (Hz .. GHz), "reference": text of port 1's R}}. A paste's plan is one of
//   {"kind":"intoFocused","text":text}              the text for the focused field
//   {"kind":"fill","fill":fill}                     texts for fields first, first + 1, ...
//   {"kind":"choose","frequencies":[label, ...],    a Touchstone point to pick, with the
//    "title":…,"prompt":…,"accept":…,"cancel":…,    chooser's texts and whether its rows have
//    "noise":true or false}                         the noise columns; its rows come from
//                                                   moltrena_chooser_rows, its fill from
//                                                   moltrena_fill_from_point
//   {"kind":"refuse","message":text}                a message, and nothing changes
// and moltrena_fill_from_point answers with a fill alone; moltrena_chooser_rows with
// {"rows":[[label, k, gain, match, line, tip, fmin, f], ...], "pending":[point, ...]}
// (analysis::chooserRow: its columns, line and full values, and its noise columns, empty without
// noise data), of the points the chooser shows: a choice of tens of thousands of points is
// planned without working out all their rows. A pending point's figures give a match: its row
// says "adattabile" until moltrena_chooser_row answers [label, k, gain, match, line, tip, fmin, f]
// with whether "Calcola" verifies a pair there.
std::u16string planJson(const PastePlan &plan)
{
    Json json;
    switch (plan.kind) {
    case PastePlan::Kind::IntoFocused:
        json.raw(u"{\"kind\":\"intoFocused\",\"text\":").string(plan.intoFocused).raw(u"}");
        break;
    case PastePlan::Kind::Fill:
        json.raw(u"{\"kind\":\"fill\",\"fill\":");
        fillJson(json, plan.fill);
        json.raw(u"}");
        break;
    case PastePlan::Kind::ChooseFrequency: {
        std::vector<std::u16string> frequencies;
        for (const touchstone::Point &point : plan.points)
            frequencies.push_back(point.frequency);
        json.raw(u"{\"kind\":\"choose\",\"frequencies\":").strings(frequencies);
        json.raw(u",\"title\":").string(pastemessages::chooserTitle());
        json.raw(u",\"prompt\":").string(pastemessages::chooserPrompt(plan.points.size()));
        json.raw(u",\"accept\":").string(pastemessages::chooserAccept());
        json.raw(u",\"cancel\":").string(pastemessages::chooserCancel());
        json.raw(u",\"noise\":")
            .raw(analysis::bandColumnsOf(plan.points).size() > analysis::bandColumns.size()
                     ? u"true"
                     : u"false")
            .raw(u"}");
        break;
    }
    case PastePlan::Kind::Refuse:
        json.raw(u"{\"kind\":\"refuse\",\"message\":").string(plan.message).raw(u"}");
        break;
    }
    return json.text();
}

} // namespace

extern "C" {

// The plan for the script's pasted() text in field focused (0..7), which holds fieldLength code
// units with selectedLength of them selected, answered as JSON: as the window's, a text that
// would make the field too long is refused (fittedToField).
EMSCRIPTEN_KEEPALIVE void moltrena_plan_paste(int focused, int fieldLength, int selectedLength)
{
    const std::u16string text = pasted();
    const auto size = [](int n) {
        return static_cast<std::size_t>(n < 0 ? 0 : n);
    };
    PastePlan plan =
        fittedToField(planPaste(text, size(focused)), size(fieldLength), size(selectedLength));
    call(Call::Answer, 0, planJson(plan));
    choice() = std::move(plan.points);
    stabilisedBand() = {};
    choiceNoise() = std::move(plan.noise);
}

// The fill for point (0-based) of the last choice, answered as JSON.
EMSCRIPTEN_KEEPALIVE void moltrena_fill_from_point(int point)
{
    const std::vector<touchstone::Point> &points = choice();
    if (point < 0 || static_cast<std::size_t>(point) >= points.size())
        return;
    Json json;
    const auto index = static_cast<std::size_t>(point);
    fillJson(json, fillFromPoint(points[index], choiceNoise(), index));
    call(Call::Answer, 0, json.text());
}

// The chooser's rows of the last choice's points first..last - 1 (clamped to the points),
// answered as JSON (see planJson): each from the figures alone, since whether "Calcola" verifies a
// pair where they give a match takes up to milliseconds a row; such a row is marked pending, and
// moltrena_chooser_row answers it whole once the script asks.
EMSCRIPTEN_KEEPALIVE void moltrena_chooser_rows(int first, int last)
{
    const std::vector<touchstone::Point> &points = choice();
    const auto clamp = [&](int i) {
        return i < 0 ? std::size_t{0} : std::min(points.size(), static_cast<std::size_t>(i));
    };
    Json json;
    json.raw(u"{\"rows\":[");
    std::vector<std::size_t> pending;
    for (std::size_t i = clamp(first); i < clamp(last); ++i) {
        const touchstone::Point &point = points[i];
        const analysis::StabilityFigures figures =
            analysis::stabilityFigures(point.z, point.reference);
        const analysis::ChooserRow row = analysis::chooserRow(point, figures, true);
        json.raw(i > clamp(first) ? u"," : u"").strings(chooserColumns(row));
        if (figures.matchable)
            pending.push_back(i);
    }
    json.raw(u"],\"pending\":[");
    for (std::size_t k = 0; k < pending.size(); ++k)
        json.raw(k > 0 ? u"," : u"").number(pending[k]);
    json.raw(u"]}");
    call(Call::Answer, 0, json.text());
}

// The row of point (0-based) of the last choice, with whether "Calcola" verifies a pair there,
// answered as JSON: [label, k, gain, match, line, tip, fmin, f].
EMSCRIPTEN_KEEPALIVE void moltrena_chooser_row(int point)
{
    const std::vector<touchstone::Point> &points = choice();
    if (point < 0 || static_cast<std::size_t>(point) >= points.size())
        return;
    const analysis::ChooserRow row = analysis::chooserRow(points[static_cast<std::size_t>(point)]);
    Json json;
    json.strings(chooserColumns(row));
    call(Call::Answer, 0, json.text());
}
}
