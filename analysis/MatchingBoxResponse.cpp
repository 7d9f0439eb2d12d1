#include "MatchingBoxResponse.h"

#include "FormattaRisultato.h"
#include "MatchingBoxTexts.h"
#include "SimulatorCopies.h"

namespace analysis {

MatchingReport matchingBoxReport(const MatchingBoxPair &pair, std::array<double, 2> references,
                                 std::optional<double> f)
{
    if (!f) {
        MatchingReport report =
            pair.targets ? matchingReport(pair.z, *pair.targets, references[0], 1.0)
                         : matchingReport(pair.z, pair.zi1, pair.zi2, references[0], 1.0);
        for (MatchingSide &side : report.sides)
            side.lines.clear();
        report.text.clear();
        return report;
    }
    // Targets picked in "Guadagno e rumore" are designed on the one R.
    return pair.targets ? matchingReport(pair.z, *pair.targets, references[0], *f)
                        : matchingReportOnPorts(pair.z, pair.zi1, pair.zi2, references, *f);
}

ResponseFieldsInput readResponseFields(const ResponseFieldTexts &texts, double r1,
                                       bool withReference2)
{
    ResponseFieldsInput input;
    const auto refuse = [&input](ResponseField field, std::u16string message) {
        input.faulty = field;
        input.message = std::move(message);
        return input;
    };
    input.reference2 = r1;
    if (withReference2 && !texts.reference2.empty()) {
        const ResponseValue v = readResponseField(ResponseField::Reference2, texts.reference2);
        if (!v.ok)
            return refuse(ResponseField::Reference2, v.message);
        input.reference2 = v.value;
    }
    const ResponseField qualities[2] = {ResponseField::InductorQ, ResponseField::CapacitorQ};
    for (std::size_t i = 0; i < 2; ++i) {
        const ResponseValue v = readResponseField(qualities[i], texts.quality[i]);
        if (!v.ok)
            return refuse(qualities[i], v.message);
        (i == 0 ? input.quality.inductor : input.quality.capacitor) = v.value;
    }
    bool anySubstrate = false;
    for (const std::u16string &text : texts.substrate)
        anySubstrate = anySubstrate || !text.empty();
    if (anySubstrate) {
        const ResponseField fields[3] = {ResponseField::Permittivity, ResponseField::Height,
                                         ResponseField::Thickness};
        double values[3] = {};
        for (std::size_t i = 0; i < 3; ++i) {
            const ResponseValue v = readResponseField(fields[i], texts.substrate[i]);
            if (!v.ok)
                return refuse(fields[i], v.message);
            values[i] = v.value;
        }
        input.substrate = Substrate{values[0], values[1], values[2]};
    }
    input.ok = true;
    return input;
}

std::u16string reference2Field(std::array<double, 2> references)
{
    return references[1] != references[0] ? testoCompleto(references[1]) : std::u16string();
}

ResponseDevice responseDevice(const ParametriZ &z, double f0,
                              const std::vector<touchstone::Point> *band)
{
    if (band && band->size() >= 2)
        return {devicePoints(*band), false};
    return {heldDevice(z, f0, heldBandPoints), true};
}

std::optional<std::array<ResponseSide, 2>>
chosenSides(const MatchingReport &report, std::array<int, 2> rows, std::array<double, 2> references)
{
    std::array<ResponseSide, 2> sides;
    for (std::size_t i = 0; i < 2; ++i) {
        const MatchingSide &side = report.sides[i];
        const int row = rows[i];
        if (row < 0 || std::size_t(row) >= side.lines.size() || side.lines[row].design < 0)
            return std::nullopt;
        const MatchingLine &line = side.lines[std::size_t(row)];
        sides[i] = {side.networks.families[line.family].designs[std::size_t(line.design)],
                    side.target, references[i]};
    }
    return sides;
}

MatchingBoxResponse matchingBoxResponse(const MatchingReport &report, const ParametriZ &z,
                                        double f0,
                                        const std::optional<std::array<ResponseSide, 2>> &sides,
                                        const ResponseDevice &device, const ResponseChoice &choice)
{
    MatchingBoxResponse shown;
    const bool withLines = !report.sides[0].lines.empty();
    if (!sides || !withLines || !(f0 > 0.0)) {
        if (withLines)
            shown.figures = std::u16string(matchingbox::noResponse);
        return shown;
    }
    shown.report = responseReport(z, f0, *sides, device.points, device.held, choice);
    shown.figures = shown.report->figures;
    for (std::size_t i = 0; i < 2; ++i) {
        const ResponseSideLines &lines = shown.report->sides[i];
        std::u16string &text = shown.sideLines[i];
        for (const std::u16string *line : {&lines.standard, &lines.mismatch, &lines.microstrip})
            if (!line->empty())
                text += (text.empty() ? u"" : u"\n") + *line;
    }
    return shown;
}

std::string amplifierCopy(const ParametriZ &z, double f0, const std::array<ResponseSide, 2> &sides,
                          const ResponseDevice &device, const PartChoice &parts)
{
    if (!device.held)
        return amplifierTouchstone(f0, sides, device.points, parts);
    return withHeldDevice(amplifierTouchstone(f0, sides, heldDevice(z, f0), parts));
}

std::u16string matchingBoxText(const MatchingReport &report,
                               const std::optional<ResponseReport> &response)
{
    return report.text + (response ? u"\n" + response->text : u"");
}

} // namespace analysis
