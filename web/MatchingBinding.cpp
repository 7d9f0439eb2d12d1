// What the page's script calls for "Rete di adattamento": the box's words, answered as one JSON
// text; the box itself is MatchingResponseBinding.cpp's.
#include "FormattaRisultato.h"
#include "LeggiValore.h"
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
}
