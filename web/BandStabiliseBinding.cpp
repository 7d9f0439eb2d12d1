// What the page's script calls for "Stabilizza…" on a point of the chooser or the band, and for
// "Stabilizza la banda" with "Applica alla banda": which points are offered, a point's fill, the
// band's view, and the band's points with the chosen resistor put in (BandBinding.h), answered as
// JSON texts or numbers.
#include "BandBinding.h"
#include "BandBoxTexts.h"
#include "BandBoxView.h"
#include "BandStabiliseView.h"
#include "ChoiceBinding.h"
#include "FormattaRisultato.h"
#include "PageBridge.h"
#include "PageJson.h"
#include "StabiliseBoxView.h"

#include <emscripten.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace binding;

// The last "Stabilizza la banda" view answered, whose value "Applica alla banda" puts in.
analysis::BandStabiliseView &lastBandView()
{
    static analysis::BandStabiliseView view;
    return view;
}

} // namespace

extern "C" {

// The fill of point (0-based) of the last choice (band 0) or of the band's points (band 1), as
// moltrena_fill_from_point answers it: the "Stabilizza" box's texts for the point as held.
EMSCRIPTEN_KEEPALIVE void moltrena_point_fill(int point, int band)
{
    const std::vector<touchstone::Point> &points = band != 0 ? bandPoints() : choice();
    if (point < 0 || static_cast<std::size_t>(point) >= points.size())
        return;
    Json json;
    fillJson(json, fillFromPoint(points[static_cast<std::size_t>(point)]));
    call(Call::Answer, 0, json.text());
}

// 1 where point of the last choice (band 0) or of the band (band 1) is not unconditionally
// stable (μ ≤ 1), the points "Stabilizza…" is offered for; else 0.
EMSCRIPTEN_KEEPALIVE int moltrena_point_stabilisable(int point, int band)
{
    const std::vector<touchstone::Point> &points = band != 0 ? bandPoints() : choice();
    if (point < 0 || static_cast<std::size_t>(point) >= points.size())
        return 0;
    return analysis::offersStabilise(points[static_cast<std::size_t>(point)]) ? 1 : 0;
}

// The box "Stabilizza la banda" (analysis::bandStabiliseView) of the rows first..last selected in
// the band's box (-1 for none; analysis::stabiliseRange says which rows that takes), the margin's
// text the script's argument(0); chosen, the kind asked for; standard, whether its
// E24 value. Answered as JSON: {"message"} for a margin or range refused, else {"range",
// "rows": [{"cells": [kind, exact, E24, verdict], "applicable": true or false}, ...], "chosen":
// index or -1, "resistor", "title": the band box's title with it, "text"}.
EMSCRIPTEN_KEEPALIVE void moltrena_band_stabilise_view(int first, int last, int chosen,
                                                       int standard)
{
    const auto index = [](int i) {
        return static_cast<std::size_t>(i < 0 ? 0 : i);
    };
    std::optional<analysis::BandRowRange> selected;
    if (first >= 0 && last >= first)
        selected = analysis::BandRowRange{index(first), index(last)};
    const std::size_t count = bandPoints().size();
    const analysis::BandRowRange rows =
        count > 0 ? analysis::stabiliseRange(count, selected) : analysis::BandRowRange{};
    analysis::BandStabiliseInput input;
    input.first = rows.first;
    input.last = rows.last;
    input.margin = argument(0);
    input.chosen = index(chosen);
    input.standard = standard != 0;
    analysis::BandStabiliseView view = analysis::bandStabiliseView(bandPoints(), input);
    Json json;
    if (!view.message.empty()) {
        json.raw(u"{\"message\":").string(view.message).raw(u"}");
        call(Call::Answer, 0, json.text());
        return;
    }
    json.raw(u"{\"range\":").string(view.range).raw(u",\"rows\":[");
    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        const analysis::BandStabiliseRow &r = view.rows[i];
        json.raw(i > 0 ? u"," : u"").raw(u"{\"cells\":");
        json.strings({r.kind, r.exact, r.standard, r.verdict});
        json.raw(u",\"applicable\":").raw(r.applicable ? u"true}" : u"false}");
    }
    json.raw(u"],\"chosen\":");
    if (view.chosen)
        json.number(*view.chosen);
    else
        json.raw(u"-1");
    json.raw(u",\"resistor\":").string(view.resistor);
    json.raw(u",\"title\":").string(analysis::bandbox::stabilisedTitle(view.resistor));
    json.raw(u",\"text\":").string(view.text).raw(u"}");
    lastBandView() = std::move(view);
    call(Call::Answer, 0, json.text());
}

// "Applica alla banda": from now on the band is computed on the last choice's points with the
// resistor of the last view put in (apply 1), the band's rows kept aside; or back to the points
// as they are, those rows the band's again (apply 0). Answers how many points the band has.
EMSCRIPTEN_KEEPALIVE int moltrena_band_stabilise_apply(int apply)
{
    StabilisedBand &stabilised = stabilisedBand();
    BandState &state = bandState();
    const analysis::BandStabiliseView &view = lastBandView();
    if (apply != 0 && view.chosen && !stabilised.active) {
        stabilised.points = analysis::stabilisedPoints(
            choice(), analysis::stabilisingKinds[*view.chosen], view.ohms);
        stabilised.resistor = view.resistor;
        stabilised.keptRows = state.rows;
        stabilised.active = true;
    } else if (apply == 0 && stabilised.active) {
        stabilised.active = false;
        stabilised.points.clear();
        if (state.band)
            state.band->cancel();
        state.band.reset();
        state.rows = std::move(stabilised.keptRows);
        stabilised.keptRows.clear();
    }
    return static_cast<int>(bandPoints().size());
}

// The worker's "Applica alla banda": its band on the last choice's points with the resistor of
// kind (0..3) and ohms put in, as the page's. Answers how many points the band has.
EMSCRIPTEN_KEEPALIVE int moltrena_band_stabilise_with(int kind, double ohms)
{
    if (kind < 0 || static_cast<std::size_t>(kind) >= analysis::stabilisingKinds.size())
        return -1;
    StabilisedBand &stabilised = stabilisedBand();
    stabilised.points = analysis::stabilisedPoints(
        choice(), analysis::stabilisingKinds[static_cast<std::size_t>(kind)], ohms);
    stabilised.active = true;
    return static_cast<int>(stabilised.points.size());
}

// The kind (0..3) and the value in ohms of the last view's resistor, for the band's workers.
EMSCRIPTEN_KEEPALIVE int moltrena_band_stabilised_kind()
{
    const analysis::BandStabiliseView &view = lastBandView();
    return view.chosen ? static_cast<int>(*view.chosen) : -1;
}

EMSCRIPTEN_KEEPALIVE double moltrena_band_stabilised_ohms()
{
    return lastBandView().ohms;
}

// "Inserisci" of row of the stabilised band, answered as a fill (moltrena_fill_from_point's
// JSON): the row's stabilised z-parameters, each origin naming the resistor, and its point with
// the origin "con 47 Ω in serie alla porta 1, da S a …".
EMSCRIPTEN_KEEPALIVE void moltrena_band_stabilised_fill(int row)
{
    const StabilisedBand &stabilised = stabilisedBand();
    if (!stabilised.active || row < 0 || static_cast<std::size_t>(row) >= stabilised.points.size())
        return;
    const std::size_t r = static_cast<std::size_t>(row);
    const touchstone::Point &original = choice()[r];
    FieldFill fill;
    const ParametriZ &z = stabilised.points[r].z;
    for (const double part : {z.z11.Reale, z.z11.Immaginaria, z.z12.Reale, z.z12.Immaginaria,
                              z.z21.Reale, z.z21.Immaginaria, z.z22.Reale, z.z22.Immaginaria})
        fill.texts.push_back(testoCompleto(part));
    for (std::size_t field = 0; field < fill.texts.size(); ++field)
        fill.origins.push_back(
            analysis::stabilisedFieldOrigin(field, stabilised.resistor, original.origin));
    touchstone::Point point = stabilised.points[r];
    point.origin = u"con " + stabilised.resistor + u", " + original.origin;
    fill.point = std::move(point);
    Json json;
    fillJson(json, fill);
    call(Call::Answer, 0, json.text());
}
}
