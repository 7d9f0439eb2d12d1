// The networks' gate against sequences of what a user does to the fields: fills from Touchstone
// points, typing, undos and redos, "Azzera" and "Calcola". The fields are modelled here as the
// front ends show them: each change (a fill, an edit, "Azzera") one step of a history of at most
// 50 that undo takes back and redo brings again, an edit dropping the field's origin, "Calcola"
// writing the results without a step. Each row says which point the fields still hold and
// whether "Rete di adattamento" opens, at which frequency and reference.
#include "NetworksGate.h"
#include "ComandoCalcola.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using analysis::FieldsShown;
using analysis::NetworksGate;

constexpr std::size_t historyKept = 50; // the window's FieldHistory, the page's field-history.js
constexpr int noPairPoint = 100;        // a point whose two-port has no conjugate match

struct Screen {
    FieldsShown fields;
    std::array<std::u16string, 4> results;
};

std::u16string u16(const std::string &text)
{
    return {text.begin(), text.end()};
}

// Point n: the start values with Im(z11) = n (z12 = 300 + j500 for noPairPoint, which has no
// pair), each field's origin naming the point; at n MHz, R1 = 50 + n.
analysis::PointFill pointFill(int n)
{
    std::array<std::string, 8> texts{"15", std::to_string(n), "3", "5", "450", "660", "115", "-80"};
    if (n == noPairPoint) {
        texts[2] = "300";
        texts[3] = "500";
    }
    analysis::PointFill fill;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        fill.shown.texts[i] = u16(texts[i]);
        fill.shown.toolTips[i] =
            u16("campo " + std::to_string(i) + ", da S a " + std::to_string(n) + " MHz");
    }
    fill.point.frequencyHz = n * 1e6;
    fill.point.reference = {50.0 + n, 50.0};
    return fill;
}

// The fields and the gate, driven step by step.
class Front {
public:
    // The window's start values, typed: those of point 2 but for the origins.
    Front() { m_now.fields.texts = pointFill(2).shown.texts; }

    void run(const std::string &step)
    {
        const char kind = step[0];
        const std::string count = step.substr(1);
        if (kind == 'F') { // F3: point 3; F1-9: points 1 to 9
            const std::size_t dash = count.find('-');
            const int first = std::stoi(count.substr(0, dash));
            const int last = dash == std::string::npos ? first : std::stoi(count.substr(dash + 1));
            for (int n = first; n <= last; ++n)
                fill(n);
        } else if (kind == 'N') {
            fill(noPairPoint);
        } else if (kind == 'U' || kind == 'R') { // U8: eight undos
            for (int k = count.empty() ? 1 : std::stoi(count); k > 0; --k)
                kind == 'U' ? undo() : redo();
        } else if (kind == 'T' || kind == 'X') { // a digit typed into Re(z11), or a letter
            Screen next = m_now;
            next.fields.texts[0].push_back(kind == 'T' ? u'0' : u'x');
            next.fields.toolTips[0].clear();
            change(next, false);
        } else if (kind == 'Z') {
            change(Screen{}, true);
        } else if (kind == 'C') {
            const EsitoCalcola esito = calcolaTesti(m_now.fields.texts);
            m_gate.calculated(esito);
            if (!esito.rifiutato)
                m_now.results = testiRisultati(esito.risultato).valoriCompleti;
        } else {
            FAIL() << "unknown step " << step;
        }
    }

    const NetworksGate &gate() const { return m_gate; }
    const Screen &now() const { return m_now; }

private:
    void fill(int n)
    {
        analysis::PointFill remembered = pointFill(n);
        Screen next = m_now;
        next.fields = remembered.shown;
        change(next, false);
        m_gate.filled(std::move(remembered));
    }
    // A step of the history: what it changes back to, and whether it set the results too (only
    // "Azzera" does).
    struct Step {
        Screen other;
        bool results;
    };
    void change(const Screen &next, bool results)
    {
        m_undo.push_back({m_now, results});
        if (m_undo.size() > historyKept)
            m_undo.erase(m_undo.begin());
        m_redo.clear();
        m_now = next;
    }
    static void go(std::vector<Step> &from, std::vector<Step> &to, Screen &now)
    {
        if (from.empty())
            return;
        const Step step = from.back();
        from.pop_back();
        to.push_back({now, step.results});
        now.fields = step.other.fields;
        if (step.results)
            now.results = step.other.results;
    }
    void undo() { go(m_undo, m_redo, m_now); }
    void redo() { go(m_redo, m_undo, m_now); }

    Screen m_now;
    std::vector<Step> m_undo, m_redo;
    NetworksGate m_gate;
};

enum class Opens { AtPoint, NoPair, FieldsChanged };

struct Row {
    const char *steps; // space-separated, see Front::run
    int point;         // the point the fields still hold, 0 for none
    Opens opens;       // AtPoint: at point's frequency and R1, or without one for point 0
    const char *why;
};

const Row rows[] = {
    {"F1 C", 1, Opens::AtPoint, "a fill holds its point, and the box opens at it"},
    {"F1-9 U8 C", 1, Opens::AtPoint,
     "nine fills and eight undos show the first again: the page kept eight fills and lost it"},
    {"F1-51 U50 C", 1, Opens::AtPoint,
     "fifty-one fills and fifty undos, all the history takes back, show the first"},
    {"F1-52 U51 C", 2, Opens::AtPoint, "the history takes back fifty changes, to the second fill"},
    {"F1-9 U8 R3 C", 4, Opens::AtPoint, "redo brings the later fills back, with their points"},
    {"F1 F2 U R C", 2, Opens::AtPoint, "undo and redo of the newest fill"},
    {"F1 T C", 0, Opens::AtPoint,
     "an edit drops the field's origin: the box opens without a point"},
    {"F1 T U C", 1, Opens::AtPoint, "undoing the edit brings the origin back with the text"},
    {"F1 U C", 0, Opens::AtPoint, "undoing the only fill shows the fields as typed, no point"},
    {"F1 F1 U C", 1, Opens::AtPoint, "the same point filled twice, one undone"},
    {"F1 F2 F1 U U C", 1, Opens::AtPoint, "back past a later fill to an older one of its point"},
    {"F1", 1, Opens::NoPair, "no Calcola yet: no pair to match"},
    {"F1 C Z", 0, Opens::NoPair, "Azzera empties the results' pair"},
    {"F1 C Z U", 1, Opens::AtPoint, "undoing Azzera brings back the fill and the pair shown"},
    {"F1 C T", 0, Opens::FieldsChanged, "an edit after Calcola"},
    {"F1 C F2", 2, Opens::FieldsChanged, "another fill after Calcola"},
    {"F1 C T U", 1, Opens::AtPoint, "an edit after Calcola undone: the fields are Calcola's again"},
    {"F1 C X C", 0, Opens::FieldsChanged,
     "a refused Calcola changes nothing shown: the pair is the earlier one's, the fields not"},
    {"F1 C N C U", 1, Opens::NoPair,
     "a Calcola without a pair empties the results: an undo to the fields of the earlier pair "
     "brings back no pair"},
    {"N C", noPairPoint, Opens::NoPair, "a point without a pair"},
};

class Sequences : public testing::TestWithParam<Row> {};

TEST_P(Sequences, GiveThePointAndTheGate)
{
    const Row &row = GetParam();
    SCOPED_TRACE(row.why);
    Front front;
    std::istringstream steps(row.steps);
    for (std::string step; steps >> step;)
        front.run(step);
    const analysis::PointFill *fill = front.gate().shownFill(front.now().fields);
    ASSERT_EQ(fill ? int(fill->point.frequencyHz / 1e6) : 0, row.point);
    const analysis::NetworksOpening opening =
        front.gate().networksOpening(front.now().fields, front.now().results);
    switch (row.opens) {
    case Opens::NoPair:
        EXPECT_EQ(opening.refusal, analysis::matchingbox::noPair);
        return;
    case Opens::FieldsChanged:
        EXPECT_EQ(opening.refusal, analysis::matchingbox::fieldsChanged);
        return;
    case Opens::AtPoint:
        break;
    }
    ASSERT_TRUE(opening.refusal.empty())
        << std::string(opening.refusal.begin(), opening.refusal.end());
    ASSERT_NE(opening.calculation, nullptr);
    EXPECT_EQ(opening.calculation->testi, front.now().fields.texts);
    EXPECT_EQ(opening.fill, fill);
    EXPECT_EQ(opening.frequencyHz,
              row.point ? std::optional<double>(row.point * 1e6) : std::nullopt);
    EXPECT_EQ(opening.reference, row.point ? 50.0 + row.point : 50.0);
    // What "Guadagno e rumore" takes when no point is shown: the same Calcola's z.
    EXPECT_EQ(front.gate().shownCalculation(front.now().fields.texts, front.now().results),
              opening.calculation);
}

INSTANTIATE_TEST_SUITE_P(Steps, Sequences, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row> &info) {
                             std::string name;
                             for (const char *c = info.param.steps; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
