// What the page's script calls for "Stabilizza": the box's words and the box of the fields'
// two-port or a point's (analysis::stabiliseBoxView), each answered as one JSON text.
#include "EsameCampo.h"
#include "LeggiValore.h"
#include "PageBridge.h"
#include "PageJson.h"
#include "StabiliseBoxTexts.h"
#include "StabiliseBoxView.h"
#include "StabilitySvg.h"

#include <emscripten.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

using namespace binding;

extern "C" {

// The "Stabilizza" box's own words (analysis/StabiliseBoxTexts.h), answered as JSON: {"title",
// "menuEntry", "openKeys", "marginLabel", "marginName", "update", "standard", "insert", "copy",
// "close", "columns": [name, ...], "tableName", "chartName", "fieldsFaulty", "chartSide", and the
// buttons that open it from the chooser and the band's box and "Stabilizza la banda"'s words:
// "chooserButton", "rowButton", "bandButton", "bandTitle", "bandColumns": [name, ...], "apply"}.
EMSCRIPTEN_KEEPALIVE void moltrena_stabilise_texts()
{
    namespace words = analysis::stabilisebox;
    std::vector<std::u16string> columns;
    for (const std::u16string_view column : words::columns)
        columns.emplace_back(column);
    Json json;
    json.raw(u"{\"title\":").string(words::title);
    json.raw(u",\"menuEntry\":").string(words::menuEntry);
    json.raw(u",\"openKeys\":").string(words::openKeysShown);
    json.raw(u",\"marginLabel\":").string(words::marginLabel);
    json.raw(u",\"marginName\":").string(words::marginName);
    json.raw(u",\"update\":").string(words::update);
    json.raw(u",\"standard\":").string(words::standard);
    json.raw(u",\"insert\":").string(words::insert);
    json.raw(u",\"copy\":").string(words::copy);
    json.raw(u",\"close\":").string(words::close);
    json.raw(u",\"columns\":").strings(columns);
    json.raw(u",\"tableName\":").string(words::tableName);
    json.raw(u",\"chartName\":").string(words::chartName);
    json.raw(u",\"fieldsFaulty\":").string(words::fieldsFaulty);
    json.raw(u",\"chartSide\":").number(std::size_t(words::chartSide));
    std::vector<std::u16string> bandColumns;
    for (const std::u16string_view column : words::bandColumns)
        bandColumns.emplace_back(column);
    json.raw(u",\"chooserButton\":").string(words::chooserButton);
    json.raw(u",\"rowButton\":").string(words::rowButton);
    json.raw(u",\"bandButton\":").string(words::bandButton);
    json.raw(u",\"bandTitle\":").string(words::bandTitle);
    json.raw(u",\"bandColumns\":").strings(bandColumns);
    json.raw(u",\"apply\":").string(words::apply).raw(u"}");
    call(Call::Answer, 0, json.text());
}

// The "Stabilizza" box (analysis::stabiliseBoxView) from the script's argument(0..12): the eight
// field texts, the references r1 and r2 as texts, the frequency as the data write it and the
// values' origin (both empty for typed fields), the margin's text; chosen, the kind asked for,
// standard, whether its E24 value. Answered as JSON: {"message"} for input refused (a field that
// is not a number as "Calcola" reads one, the margin, a reference), else
// {"device", "rows": [{"cells": [the seven cells], "stabilises": true or false}, ...], "failure",
// "chosen": index or -1, "fields": [text, ...], "origins": [text, ...], "resistor",
// "networkLine", "svg", "text"}.
EMSCRIPTEN_KEEPALIVE void moltrena_stabilise(int chosen, int standard)
{
    std::array<double, 8> x{};
    for (std::size_t i = 0; i < x.size(); ++i) {
        const std::u16string text = argument(static_cast<int>(i));
        if (esaminaCampo(text) != Esito::Valido) {
            Json json;
            json.raw(u"{\"message\":").string(analysis::stabilisebox::fieldsFaulty).raw(u"}");
            call(Call::Answer, 0, json.text());
            return;
        }
        x[i] = leggivalore(text);
    }
    analysis::StabiliseBoxInput input;
    input.z = {{x[0], x[1]}, {x[2], x[3]}, {x[4], x[5]}, {x[6], x[7]}};
    input.reference = {leggivalore(argument(8)), leggivalore(argument(9))};
    input.frequency = argument(10);
    input.origin = argument(11);
    input.margin = argument(12);
    input.chosen = static_cast<std::size_t>(chosen < 0 ? 0 : chosen);
    input.standard = standard != 0;
    const analysis::StabiliseBoxView view = analysis::stabiliseBoxView(input);
    Json json;
    if (!view.message.empty()) {
        json.raw(u"{\"message\":").string(view.message).raw(u"}");
        call(Call::Answer, 0, json.text());
        return;
    }
    json.raw(u"{\"device\":").string(view.device).raw(u",\"rows\":[");
    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        const analysis::StabiliseRow &r = view.rows[i];
        json.raw(i > 0 ? u"," : u"").raw(u"{\"cells\":");
        json.strings({r.kind, r.exact, r.standard, r.k, r.mu, r.gain, r.cost});
        json.raw(u",\"stabilises\":").raw(r.stabilises ? u"true}" : u"false}");
    }
    json.raw(u"],\"failure\":").string(view.failure);
    json.raw(u",\"chosen\":");
    if (view.chosen)
        json.number(*view.chosen);
    else
        json.raw(u"-1");
    json.raw(u",\"fields\":").strings({view.fieldTexts.begin(), view.fieldTexts.end()});
    json.raw(u",\"origins\":").strings({view.fieldOrigins.begin(), view.fieldOrigins.end()});
    json.raw(u",\"resistor\":").string(view.resistor);
    json.raw(u",\"networkLine\":").string(analysis::stabiliserInNetwork(view));
    json.raw(u",\"svg\":")
        .string(utf16(analysis::stabilitySvg(view.chart, analysis::stabilisebox::chartSide)));
    json.raw(u",\"text\":").string(view.text).raw(u"}");
    call(Call::Answer, 0, json.text());
}
}
