// What the page's script calls for "Guadagno e rumore": the box's words and the box for a point
// with its noise line (analysis::gainNoiseSetting, pickSource), each answered as one JSON text.
#include "FormattaRisultato.h"
#include "GainNoiseBoxTexts.h"
#include "GainNoiseView.h"
#include "GateBinding.h"
#include "LeggiValore.h"
#include "PageBridge.h"
#include "PageJson.h"
#include "SmithSvg.h"

#include <emscripten.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

using namespace binding;

extern "C" {

// The box's own words (analysis/GainNoiseBoxTexts.h), answered as JSON: {"title", "menuEntry",
// "openKeys", "chooserButton" (the chooser's and the band box's), "sourceLabel", "sourceName",
// "reminder", "chartName", "copy", "matching", "close", "noTwoPort", "chartSide" (the SVG's side in
// pixels, a number), "extent" (the half width it shows, in units of Γ, for a tap) and "arrowStep"
// (the shortest texts of their doubles)}.
EMSCRIPTEN_KEEPALIVE void moltrena_gain_noise_texts()
{
    namespace words = analysis::gainnoisebox;
    Json json;
    json.raw(u"{\"title\":").string(words::title);
    json.raw(u",\"menuEntry\":").string(words::menuEntry);
    json.raw(u",\"openKeys\":").string(words::openKeysShown);
    json.raw(u",\"chooserButton\":").string(words::chooserButton);
    json.raw(u",\"sourceLabel\":").string(words::sourceLabel);
    json.raw(u",\"sourceName\":").string(words::sourceName);
    json.raw(u",\"reminder\":").string(analysis::sourcePointReminder());
    json.raw(u",\"chartName\":").string(words::chartName);
    json.raw(u",\"copy\":").string(words::copy);
    json.raw(u",\"matching\":").string(words::matching);
    json.raw(u",\"close\":").string(words::close);
    json.raw(u",\"noTwoPort\":").string(words::noTwoPort);
    json.raw(u",\"chartSide\":").number(std::size_t(words::chartSide));
    json.raw(u",\"extent\":").string(testoCompleto(analysis::chartStyle.extent));
    json.raw(u",\"arrowStep\":").string(testoCompleto(words::arrowStep)).raw(u"}");
    call(Call::Answer, 0, json.text());
}

// The box (analysis::gainNoiseSetting, pickSource) from the script's argument(0..18): the eight
// field texts, the references r1 and r2, the frequency as the data write it (empty for typed
// fields), the noise line's Fmin in dB, Re and Im of Γopt, Rn and its reference (Fmin empty
// without one), Re and Im of a picked Γs, a typed source. how: 0 the box's first point, 1 the
// picked Γs, 2 the typed source. Answered as JSON: {"refused": why the point asked for is no
// source, with gainnoisebox::keptPoint (the script keeps what it shows)}, or {"title",
// "conditions", "stability", "noise", "lines": [source, figure, gain, load, transducer],
// "message": the first point's refusal or "", "targets": the "Rete di adattamento" box's for the
// source shown, as moltrena_matching_box takes them (empty with a refusal; the module holds them
// for moltrena_matching_box's pair 1), "gamma": [Re, Im of the shown Γs, shortest texts], "svg",
// "text"}.
EMSCRIPTEN_KEEPALIVE void moltrena_gain_noise(int how)
{
    std::array<double, 8> x{};
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = leggivalore(argument(static_cast<int>(i)));
    analysis::GainNoiseInput input;
    input.z = {{x[0], x[1]}, {x[2], x[3]}, {x[4], x[5]}, {x[6], x[7]}};
    input.reference = {leggivalore(argument(8)), leggivalore(argument(9))};
    input.frequency = argument(10);
    if (!argument(11).empty()) {
        input.noise =
            analysis::NoiseParameters{leggivalore(argument(11)),
                                      {leggivalore(argument(12)), leggivalore(argument(13))},
                                      leggivalore(argument(14)),
                                      leggivalore(argument(15))};
    }
    const analysis::GainNoiseSetting setting = analysis::gainNoiseSetting(input);
    Complesso gammaS = setting.start;
    Json json;
    const auto refuse = [&](const std::u16string &why) {
        json.raw(u"{\"refused\":")
            .string(why + std::u16string(analysis::gainnoisebox::keptPoint))
            .raw(u"}");
        call(Call::Answer, 0, json.text());
    };
    if (how == 1) {
        gammaS = {leggivalore(argument(16)), leggivalore(argument(17))};
    } else if (how == 2) {
        const analysis::SourcePointInput typed =
            analysis::readSourcePoint(argument(18), input.reference[0]);
        if (!typed.error.empty())
            return refuse(typed.error);
        gammaS = typed.gammaS;
    }
    const analysis::GainNoisePick pick = analysis::pickSource(setting, gammaS);
    if (how != 0 && !pick.design.error.empty())
        return refuse(pick.design.error);
    json.raw(u"{\"title\":").string(setting.title);
    json.raw(u",\"conditions\":").string(setting.conditions);
    json.raw(u",\"stability\":").string(setting.stability);
    json.raw(u",\"noise\":").string(setting.noise);
    json.raw(u",\"lines\":")
        .strings({pick.source, pick.figure, pick.gain, pick.load, pick.transducer});
    json.raw(u",\"message\":").string(pick.design.error);
    std::vector<std::u16string> targets;
    gainNoiseMatch().reset();
    if (pick.design.error.empty()) {
        const analysis::MatchingTargets t = analysis::gainNoiseTargets(setting, pick);
        gainNoiseMatch() = GainNoiseMatch{input.z, t};
        targets = {testoCompleto(t.source.Reale),
                   testoCompleto(t.source.Immaginaria),
                   testoCompleto(t.load.Reale),
                   testoCompleto(t.load.Immaginaria),
                   t.sourceWhat,
                   t.loadWhat,
                   t.title,
                   t.line};
    }
    json.raw(u",\"targets\":").strings(targets);
    json.raw(u",\"gamma\":")
        .strings({testoCompleto(gammaS.Reale), testoCompleto(gammaS.Immaginaria)});
    json.raw(u",\"svg\":")
        .string(utf16(analysis::smithSvg(analysis::gainNoiseChart(setting, pick),
                                         analysis::gainnoisebox::chartSide)));
    json.raw(u",\"text\":").string(analysis::gainNoiseText(setting, pick)).raw(u"}");
    call(Call::Answer, 0, json.text());
}
}
