#include "GainNoiseCases.h"

#include "CaseWords.h"

#include "GainNoiseBoxTexts.h"
#include "GainNoiseView.h"
#include "NoiseFigure.h"
#include "SmithSvg.h"

#include <array>

namespace {

using casewords::bytesHex;
using casewords::hex;

analysis::GainNoiseSetting settingAt(const touchstone::Reading &reading, std::size_t index)
{
    const touchstone::Point &point = reading.points[index];
    return analysis::gainNoiseSetting(
        {point.z, point.reference, point.frequency, analysis::noiseAtPoint(reading, index)});
}

// A pick's words: its Γs's bits, its five lines, its refusal, the copied text, and the chart's
// SVG when withChart.
std::string pickWords(const analysis::GainNoiseSetting &setting, Complesso gammaS, bool withChart)
{
    const analysis::GainNoisePick pick = analysis::pickSource(setting, gammaS);
    std::string out = " pick " + hex(gammaS.Reale) + " " + hex(gammaS.Immaginaria);
    for (const std::u16string *line :
         {&pick.source, &pick.figure, &pick.gain, &pick.load, &pick.transducer, &pick.design.error})
        out.append(" ").append(hex(*line));
    out.append(" ").append(hex(analysis::gainNoiseText(setting, pick)));
    if (withChart)
        out.append(" svg ").append(bytesHex(analysis::smithSvg(
            analysis::gainNoiseChart(setting, pick), analysis::gainnoisebox::chartSide)));
    return out;
}

// Typed sources: Γs and Zs that are points, and texts that are none or give no resistance.
constexpr std::array<std::u16string_view, 7> typedSources = {
    u"0.5∠30", u"0.2<-120°", u"25+j10", u"75 - j40", u"-5+j1", u"0.5", u"2∠0"};

} // namespace

std::string gainNoiseFileWords(const touchstone::Reading &reading)
{
    std::string out = "gainnoise " + hex(reading.error);
    for (std::size_t i = 0; i < reading.points.size(); ++i) {
        const analysis::GainNoiseSetting setting = settingAt(reading, i);
        out.append(" | point ").append(hex(setting.title)).append(" ");
        out.append(hex(setting.conditions)).append(" ").append(hex(setting.stability));
        out.append(" ").append(hex(setting.noise));
        const Complesso s = setting.start;
        // The chart at the first, middle and last points and wherever the noise circles are.
        const bool chart = i == 0 || i == reading.points.size() / 2 ||
                           i + 1 == reading.points.size() || setting.input.noise.has_value();
        out += pickWords(setting, s, chart);
        for (const Complesso &g : std::initializer_list<Complesso>{
                 {s.Reale + analysis::gainnoisebox::arrowStep, s.Immaginaria},
                 {s.Reale, s.Immaginaria - analysis::gainnoisebox::arrowStep},
                 {0.0, 0.0},
                 {0.3, -0.45},
                 {-0.7, 0.69},
                 {1.2, 0.0}})
            out += pickWords(setting, g, false);
        for (const std::u16string_view typed : typedSources) {
            const analysis::SourcePointInput in =
                analysis::readSourcePoint(typed, setting.input.reference[0]);
            out.append(" typed ").append(hex(in.error));
            if (in.error.empty())
                out += pickWords(setting, in.gammaS, false);
        }
    }
    return out;
}

std::string gainNoisePickWords(const touchstone::Reading &reading, std::size_t index, double re,
                               double im)
{
    if (index >= reading.points.size())
        return "gainnoisepick -";
    return "gainnoisepick" + pickWords(settingAt(reading, index), {re, im}, true);
}

std::optional<analysis::MatchingTargets> gainNoiseTargetsAt(const touchstone::Reading &reading,
                                                            std::size_t index,
                                                            const std::optional<Complesso> &gammaS)
{
    if (index >= reading.points.size())
        return std::nullopt;
    const analysis::GainNoiseSetting setting = settingAt(reading, index);
    const analysis::GainNoisePick pick =
        analysis::pickSource(setting, gammaS.value_or(setting.start));
    if (!pick.design.error.empty())
        return std::nullopt;
    return analysis::gainNoiseTargets(setting, pick);
}
