#include "StabiliseBoxCases.h"

#include "CaseWords.h"

#include "BandStabiliseView.h"
#include "StabiliseBoxTexts.h"
#include "StabiliseBoxView.h"
#include "StabilitySvg.h"

namespace {

using casewords::bytesHex;
using casewords::hex;

std::string viewWords(const analysis::StabiliseBoxInput &input)
{
    const analysis::StabiliseBoxView view = analysis::stabiliseBoxView(input);
    std::string out = " | box " + hex(view.message) + " " + hex(view.device);
    for (const analysis::StabiliseRow &row : view.rows) {
        for (const std::u16string *cell :
             {&row.kind, &row.exact, &row.standard, &row.k, &row.mu, &row.gain, &row.cost})
            out.append(" ").append(hex(*cell));
        out.append(row.stabilises ? " 1" : " 0");
    }
    out.append(" ").append(hex(view.failure));
    out.append(" ").append(view.chosen ? std::to_string(*view.chosen) : std::string("-"));
    for (std::size_t i = 0; i < view.fieldTexts.size(); ++i)
        out.append(" ")
            .append(hex(view.fieldTexts[i]))
            .append(" ")
            .append(hex(view.fieldOrigins[i]));
    out.append(" ")
        .append(hex(view.resistor))
        .append(" ")
        .append(hex(analysis::stabiliserInNetwork(view)));
    out.append(" ").append(hex(view.text));
    out.append(" svg ").append(
        bytesHex(analysis::stabilitySvg(view.chart, analysis::stabilisebox::chartSide)));
    return out;
}

} // namespace

std::string stabiliseBoxWords(const ParametriZ &z, std::array<double, 2> reference)
{
    std::string out;
    for (std::size_t kind = 0; kind < 4; ++kind) {
        for (const bool standard : {true, false}) {
            analysis::StabiliseBoxInput input;
            input.z = z;
            input.reference = reference;
            input.chosen = kind;
            input.standard = standard;
            out += viewWords(input);
        }
    }
    return out;
}

std::string stabiliseBoxWords(const touchstone::Point &point)
{
    analysis::StabiliseBoxInput input;
    input.z = point.z;
    input.reference = point.reference;
    input.frequency = point.frequency;
    input.origin = point.origin;
    return viewWords(input);
}

std::string bandStabiliseBoxWords(const std::vector<touchstone::Point> &points)
{
    std::string out;
    for (std::size_t kind = 0; kind < 4; ++kind) {
        analysis::BandStabiliseInput input;
        input.last = points.empty() ? 0 : points.size() - 1;
        input.chosen = kind;
        const analysis::BandStabiliseView view = analysis::bandStabiliseView(points, input);
        out.append(" | bandbox ").append(hex(view.message)).append(" ").append(hex(view.text));
        out.append(" ").append(hex(view.ohms));
    }
    return out;
}
