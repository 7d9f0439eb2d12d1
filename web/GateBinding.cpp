// What the page's script calls to tell the module of its fields and to ask whether a box may
// open for them (GateBinding.h): a fill from a Touchstone point, the point the fields still
// hold, the networks' gate, and the texts of a verified "Calcola" still shown. Each answer is one
// JSON text.
#include "GateBinding.h"

#include "PageBridge.h"
#include "PageJson.h"

#include <emscripten.h>

#include <cstddef>
#include <string>

namespace {

// clang-format off
// Copies the script's shown(i) into out when it has room for it, and gives its length either
// way: i < 8 an input's text, 8..15 an input's tooltip, 16..19 a result's full value.
EM_JS(int, formShown, (int i, char16_t *out, int room), {
    const text = Module["form"].shown(i);
    if (text.length <= room) {
        for (let k = 0; k < text.length; ++k)
            HEAPU16[(out >> 1) + k] = text.charCodeAt(k);
    }
    return text.length;
});
// clang-format on

constexpr int tipsAt = 8;
constexpr int fullValuesAt = 16;

std::u16string shown(int i)
{
    std::u16string text(64, u'\0');
    int length = formShown(i, text.data(), static_cast<int>(text.size()));
    if (static_cast<std::size_t>(length) > text.size()) {
        text.resize(static_cast<std::size_t>(length));
        length = formShown(i, text.data(), length);
    }
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The script's record of the fill the fields still show, as it handed it over, or null.
std::u16string_view shownNote()
{
    const analysis::PointFill *fill = binding::networksGate().shownFill(binding::fieldsShown());
    return fill ? std::u16string_view(fill->note) : std::u16string_view(u"null");
}

} // namespace

namespace binding {

analysis::NetworksGate &networksGate()
{
    static analysis::NetworksGate gate;
    return gate;
}

analysis::FieldsShown fieldsShown()
{
    analysis::FieldsShown now;
    for (std::size_t i = 0; i < now.texts.size(); ++i) {
        now.texts[i] = shown(static_cast<int>(i));
        now.toolTips[i] = shown(tipsAt + static_cast<int>(i));
    }
    return now;
}

std::array<std::u16string, 4> resultsFullValues()
{
    std::array<std::u16string, 4> fullValues;
    for (std::size_t i = 0; i < fullValues.size(); ++i)
        fullValues[i] = shown(fullValuesAt + static_cast<int>(i));
    return fullValues;
}

std::optional<GainNoiseMatch> &gainNoiseMatch()
{
    static std::optional<GainNoiseMatch> match;
    return match;
}

} // namespace binding

using namespace binding;

extern "C" {

// The script has just filled all eight fields from a Touchstone point; its pasted() is its
// record of the point (the JSON of the fill's "point", see ChoiceBinding), handed back by the
// calls below while the fields still show the fill.
EMSCRIPTEN_KEEPALIVE void moltrena_point_filled()
{
    analysis::PointFill fill;
    fill.shown = fieldsShown();
    fill.note = pasted();
    networksGate().filled(std::move(fill));
}

// The point the fields still show, answered as JSON: {"point": the script's record or null}.
EMSCRIPTEN_KEEPALIVE void moltrena_filled_point()
{
    Json json;
    json.raw(u"{\"point\":").raw(shownNote()).raw(u"}");
    call(Call::Answer, 0, json.text());
}

// Whether "Rete di adattamento" may open for the fields and results shown, answered as JSON:
// {"refusal": the window's message} or {"point": the script's record of the point the fields
// still show, or null}; moltrena_matching_box then takes the pair.
EMSCRIPTEN_KEEPALIVE void moltrena_matching_opening()
{
    const analysis::NetworksOpening opening =
        networksGate().networksOpening(fieldsShown(), resultsFullValues());
    Json json;
    if (!opening.refusal.empty())
        json.raw(u"{\"refusal\":").string(opening.refusal).raw(u"}");
    else
        json.raw(u"{\"point\":").raw(shownNote()).raw(u"}");
    call(Call::Answer, 0, json.text());
}

// The texts a verified "Calcola" read, while the fields still hold them and the results its
// pair, answered as JSON: {"inputs": [text, ...] or null}.
EMSCRIPTEN_KEEPALIVE void moltrena_calculated_inputs()
{
    const EsitoCalcola *calculation =
        networksGate().shownCalculation(fieldsShown().texts, resultsFullValues());
    Json json;
    json.raw(u"{\"inputs\":");
    if (calculation)
        json.strings({calculation->testi.begin(), calculation->testi.end()});
    else
        json.raw(u"null");
    json.raw(u"}");
    call(Call::Answer, 0, json.text());
}
}
