#include "MatchingResponseCases.h"

#include "CaseWords.h"
#include "FormattaRisultato.h"

namespace {

using casewords::hex;

std::string bytes(const std::string &utf8)
{
    if (utf8.empty())
        return "-";
    std::string h;
    for (const char c : utf8)
        h += hex(static_cast<unsigned char>(c), 2);
    return h;
}

std::string decimal(long n)
{
    return std::to_string(n);
}

// The line of the k-th design of side (k modulo their count), -1 for a side without one.
int kthDesign(const analysis::MatchingSide &side, std::size_t k)
{
    std::vector<int> designs;
    for (std::size_t l = 0; l < side.lines.size(); ++l)
        if (side.lines[l].design >= 0)
            designs.push_back(static_cast<int>(l));
    return designs.empty() ? -1 : designs[k % designs.size()];
}

std::string responseWords(const analysis::MatchingBoxView &box, const ParametriZ &z,
                          const analysis::MatchingResponseView &view)
{
    std::string out;
    out.append(" references ")
        .append(hex(box.references[0]))
        .append(" ")
        .append(hex(box.references[1]));
    out.append(" figures ").append(hex(view.shown.figures));
    for (const std::u16string &lines : view.shown.sideLines)
        out.append(" side ").append(hex(lines));
    out.append(" plot ").append(bytes(view.plot));
    out.append(" text ").append(hex(view.text));
    out.append(" touchstone ")
        .append(bytes(analysis::simulatorCopy(box, z, view, analysis::SimulatorCopy::Touchstone)));
    out.append(" netlist ")
        .append(bytes(analysis::simulatorCopy(box, z, view, analysis::SimulatorCopy::Netlist)));
    return out;
}

// The box's verdict on its fields: "ok", or the refused field (f, r, or the second row's
// ResponseField as a number) and its message.
std::string verdict(const analysis::MatchingBoxView &box)
{
    if (!box.input.ok)
        return std::string(" refused ") +
               (box.input.faulty == analysis::MatchingField::Frequency ? "f " : "r ") +
               hex(box.input.message);
    if (!box.responseInput.ok)
        return " refused " + decimal(static_cast<long>(box.responseInput.faulty)) + " " +
               hex(box.responseInput.message);
    if (!box.report.error.empty())
        return " error " + hex(box.report.error);
    return " ok";
}

struct SecondRow {
    analysis::PartSeries series;
    analysis::ResponseFieldTexts texts;
    std::size_t design; // the k-th design of each side
};

} // namespace

std::string matchingResponseWords(const analysis::MatchingBoxPair &pair,
                                  const analysis::MatchingBoxFields &fields,
                                  const std::vector<touchstone::Point> *band,
                                  analysis::PartSeries series, std::array<int, 2> rows,
                                  double width, double height)
{
    const analysis::MatchingBoxView box = analysis::matchingBoxView(pair, fields, false, band);
    std::string out = "matchingresponse" + verdict(box);
    if (!box.input.ok || !box.responseInput.ok || !box.report.error.empty())
        return out;
    const analysis::MatchingResponseView view =
        analysis::matchingResponseView(box, pair.z, rows, series, {width, height});
    out.append(" rows ").append(decimal(rows[0])).append(" ").append(decimal(rows[1]));
    out.append(" first ")
        .append(decimal(box.firstDesigns[0]))
        .append(" ")
        .append(decimal(box.firstDesigns[1]));
    return out.append(responseWords(box, pair.z, view));
}

std::string matchingResponseFileWords(
    const std::vector<touchstone::Point> &points,
    const std::function<std::optional<analysis::MatchingBoxPair>(const touchstone::Point &)>
        &pairOf)
{
    using analysis::PartSeries;
    const SecondRow table[] = {
        // Ideal parts, no substrate: the band of the exact designs.
        {PartSeries::Ideal, {}, 0},
        // Standard values of finite Q, on a common laminate.
        {PartSeries::E24, {{}, {u"50", u"200"}, {u"3.66", u"0.508", u"0.035"}}, 1},
        // Capacitors alone lossy, no substrate; the third design.
        {PartSeries::E96, {{}, {u"", u"80"}, {}}, 2},
        // A ceramic substrate of bare strips, inductors alone lossy.
        {PartSeries::E12, {{}, {u"30", u""}, {u"9.8", u"0.635", u"0"}}, 3},
        // A substrate whose lines of R the closed forms cannot give: the width's message.
        {PartSeries::Ideal, {{}, {}, {u"128", u"0.01", u"0"}}, 1},
    };
    // The second row's refusals, each with the reason it is refused.
    const analysis::ResponseFieldTexts refusals[] = {
        {u"0", {}, {}},                 // R2 not a positive resistance
        {u"75", {u"0", u""}, {}},       // Q of the inductors zero
        {{}, {u"", u"-3"}, {}},         // Q of the capacitors negative
        {{}, {u"1,5", u""}, {}},        // a comma in a Q
        {{}, {}, {u"0.5", u"1", u"0"}}, // εr below 1
        {{}, {}, {u"4", u"0", u"0"}},   // h not positive
        {{}, {}, {u"4", u"1", u"-1"}},  // t negative
        {{}, {}, {u"4", u"", u""}},     // a substrate half written
        {u"1e400", {}, {}},             // R2 beyond the doubles
    };
    std::string out = "matchingresponsefile " + decimal(static_cast<long>(points.size()));
    std::size_t verified = 0;
    for (const touchstone::Point &point : points) {
        const std::optional<analysis::MatchingBoxPair> pair = pairOf(point);
        if (!pair)
            continue;
        const analysis::FrequencyField field = analysis::frequencyField(point.frequencyHz);
        analysis::MatchingBoxFields fields{
            field.text, field.unit, testoCompleto(point.reference[0]), {}};
        const std::u16string reference2 = analysis::reference2Field(point.reference);
        out.append(" || ").append(hex(point.frequency));
        for (const SecondRow &row : table) {
            fields.response = row.texts;
            fields.response.reference2 = reference2;
            const analysis::MatchingBoxView box =
                analysis::matchingBoxView(*pair, fields, false, &points);
            out.append(" | row").append(verdict(box));
            if (!box.input.ok || !box.responseInput.ok || !box.report.error.empty())
                continue;
            const std::array<int, 2> rows{kthDesign(box.report.sides[0], row.design),
                                          kthDesign(box.report.sides[1], row.design)};
            out.append(" rows ").append(decimal(rows[0])).append(" ").append(decimal(rows[1]));
            const analysis::MatchingResponseView view =
                analysis::matchingResponseView(box, pair->z, rows, row.series);
            out.append(responseWords(box, pair->z, view));
        }
        if (verified++ == 0) {
            for (const analysis::ResponseFieldTexts &texts : refusals) {
                fields.response = texts;
                out.append(" | refusal")
                    .append(verdict(analysis::matchingBoxView(*pair, fields, false, &points)));
            }
        }
    }
    return out.append(" || verified ").append(decimal(static_cast<long>(verified)));
}
