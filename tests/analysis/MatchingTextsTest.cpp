// The texts a technician builds from: engineering values, each design's line, why a kind has
// none, the box's fields and its whole report.
#include "MatchingTexts.h"
#include "EngineeringText.h"
#include "MatchingInput.h"
#include "MatchingReport.h"

#include "Utf8Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace matching_texts_test {

using testtext::utf8;

struct EngineeringRow {
    double value;
    const char16_t *unit;
    const char16_t *expected;
    const char *reason;
};

void PrintTo(const EngineeringRow &row, std::ostream *out)
{
    *out << row.reason;
}

class Engineering : public testing::TestWithParam<EngineeringRow> {};

TEST_P(Engineering, WritesFourDigitsAndThePrefix)
{
    const EngineeringRow &row = GetParam();
    EXPECT_EQ(utf8(analysis::engineeringText(row.value, row.unit)), utf8(row.expected))
        << row.reason;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Engineering,
    testing::Values(
        EngineeringRow{3.898e-8, u"H", u"38.98 nH", "two digits before the point"},
        EngineeringRow{9.228e-13, u"F", u"922.8 fF", "three before it, femto"},
        EngineeringRow{1.23e-12, u"F", u"1.230 pF", "a trailing zero kept: four digits"},
        EngineeringRow{4.7e-6, u"H", u"4.700 µH", "micro, the micro sign"},
        EngineeringRow{2.2e-3, u"H", u"2.200 mH", "milli"},
        EngineeringRow{50.0, u"Ω", u"50.00 Ω", "no prefix"},
        EngineeringRow{1000.0, u"Ω", u"1.000 kΩ", "kilo"},
        EngineeringRow{2e9, u"Hz", u"2.000 GHz", "giga"},
        EngineeringRow{999.96e-12, u"F", u"1.000 nF", "rounding up carries into the next prefix"},
        EngineeringRow{1.0625, u"H", u"1.062 H", "an exact tie goes to the even digit"},
        EngineeringRow{-4.5e-3, u"S", u"-4.500 mS", "negative"},
        EngineeringRow{0.0, u"H", u"0.000 H", "zero"},
        EngineeringRow{1.5e-18, u"F", u"1.500e-18 F", "below femto: scientific"},
        EngineeringRow{3e15, u"Hz", u"3.000e+15 Hz", "above tera: scientific"}));

TEST(MatchingTexts, PozarExample51DesignsReadAsBuilt)
{
    const auto n = analysis::matchingNetworks({200, 100}, 100, 500e6);
    const auto &designs = n.families[1].designs;
    ASSERT_EQ(designs.size(), 2u);
    EXPECT_EQ(utf8(analysis::designText(designs[0])),
              "serie L = 38.98 nH, parallelo C = 922.8 fF, passa-basso");
    EXPECT_EQ(utf8(analysis::designText(designs[1])),
              "serie C = 2.599 pF, parallelo L = 46.14 nH, passa-alto");
    EXPECT_EQ(utf8(analysis::absenceText(n.families[0], {200, 100}, u"Ze", 100)),
              "nessuna: Re Ze = 200.0 Ω supera R = 100.0 Ω");
}

TEST(MatchingTexts, ShuntFirstReadsFromTheRSide)
{
    const auto n = analysis::matchingNetworks({10, 0}, 50, 900e6);
    EXPECT_EQ(utf8(analysis::designText(n.families[0].designs.at(0))),
              "parallelo C = 7.074 pF, serie L = 3.537 nH, passa-basso");
    EXPECT_EQ(utf8(analysis::designText(n.families[0].designs.at(1))),
              "parallelo L = 4.421 nH, serie C = 8.842 pF, passa-alto");
    EXPECT_EQ(utf8(analysis::absenceText(n.families[1], {10, 0}, u"ZL", 50)),
              "nessuna: Re(1/ZL) = 100.0 mS supera 1/R = 20.00 mS");
}

TEST(MatchingTexts, StubsGiveTheirLengthsInDegrees)
{
    const auto n = analysis::matchingNetworks({60, 80}, 50, 2e9);
    EXPECT_EQ(utf8(analysis::designText(n.families[2].designs.at(1))),
              "stub in parallelo aperto di 124.2°, linea di 39.8°");
    EXPECT_EQ(utf8(analysis::designText(n.families[3].designs.at(1))),
              "stub in parallelo cortocircuitato di 34.2°, linea di 39.8°");
}

TEST(MatchingTexts, MissingPartsAreSaidPlainly)
{
    // Re(1/Zt) = 1/R: a wire and a shunt capacitor alone; the stub needs no line.
    const auto n = analysis::matchingNetworks({40, -20}, 50, 1e9);
    EXPECT_EQ(utf8(analysis::designText(n.families[1].designs.at(0))),
              "serie: nessun elemento (un filo), parallelo C = 1.592 pF, passa-basso");
    EXPECT_EQ(utf8(analysis::designText(n.families[2].designs.at(0))),
              "stub in parallelo aperto di 26.6°, nessuna linea");
    // Zt = R: nothing at all.
    const auto same = analysis::matchingNetworks({50, 0}, 50, 1e9);
    EXPECT_EQ(utf8(analysis::designText(same.families[0].designs.at(0))),
              "parallelo: nessun elemento, serie: nessun elemento (un filo)");
    EXPECT_EQ(utf8(analysis::designText(same.families[2].designs.at(0))),
              "nessuno stub, nessuna linea");
}

struct InputRow {
    const char16_t *frequency;
    std::size_t unit;
    const char16_t *reference;
    bool ok;
    analysis::MatchingField faulty;
    const char16_t *message; // the beginning of it
    const char *reason;
};

void PrintTo(const InputRow &row, std::ostream *out)
{
    *out << row.reason;
}

class Fields : public testing::TestWithParam<InputRow> {};

TEST_P(Fields, AreJudgedAsTheWindowsFieldsAre)
{
    const InputRow &row = GetParam();
    const auto input = analysis::readMatchingInput(row.frequency, row.unit, row.reference);
    EXPECT_EQ(input.ok, row.ok) << row.reason;
    if (row.ok)
        return;
    EXPECT_EQ(input.faulty, row.faulty) << row.reason;
    EXPECT_EQ(utf8(input.message.substr(0, std::u16string(row.message).size())), utf8(row.message))
        << row.reason << ": " << utf8(input.message);
}

using analysis::MatchingField;
INSTANTIATE_TEST_SUITE_P(
    Table, Fields,
    testing::Values(
        InputRow{u"2", 3, u"50", true, MatchingField::Frequency, u"", "2 GHz on 50 Ω"},
        InputRow{u"", 3, u"50", false, MatchingField::Frequency,
                 u"Hai dimenticato di scrivere la frequenza", "an empty frequency"},
        InputRow{u"2,4", 3, u"50", false, MatchingField::Frequency,
                 u"Errore di inserimento dati per la frequenza. Puoi scrivere",
                 "a decimal comma, as in the window's fields"},
        InputRow{u"0", 2, u"50", false, MatchingField::Frequency,
                 u"La frequenza deve essere un numero maggiore di zero", "zero hertz"},
        InputRow{u"-900", 2, u"50", false, MatchingField::Frequency,
                 u"La frequenza deve essere un numero maggiore di zero", "negative"},
        InputRow{u"1e308", 3, u"50", false, MatchingField::Frequency,
                 u"La frequenza è troppo grande: in hertz sarebbe più grande di ogni numero "
                 u"rappresentabile.",
                 "finite in its unit, infinite in hertz: said so"},
        InputRow{u"1.8e302", 2, u"50", false, MatchingField::Frequency,
                 u"La frequenza è troppo grande", "just beyond the largest double in hertz"},
        InputRow{u"1e299", 3, u"50", true, MatchingField::Frequency, u"",
                 "1e308 Hz: the largest unit's largest frequencies are taken"},
        InputRow{u"-1e308", 3, u"50", false, MatchingField::Frequency,
                 u"La frequenza deve essere un numero maggiore di zero",
                 "negative and infinite in hertz: the sign is the fault"},
        InputRow{u"1e999", 3, u"50", false, MatchingField::Frequency,
                 u"Errore di inserimento dati per la frequenza. Puoi scrivere",
                 "beyond a double in its unit: a field's out of range"},
        InputRow{u"2", 3, u"", false, MatchingField::Reference,
                 u"Hai dimenticato di scrivere la resistenza di riferimento R", "an empty R"},
        InputRow{u"2", 3, u"50 Ω", false, MatchingField::Reference,
                 u"Errore di inserimento dati per la resistenza di riferimento R",
                 "a unit written in the field"},
        InputRow{u"2", 3, u"-50", false, MatchingField::Reference,
                 u"La resistenza di riferimento R deve essere un numero maggiore di zero",
                 "a negative R"},
        InputRow{u"x", 3, u"-50", false, MatchingField::Frequency,
                 u"Errore di inserimento dati per la frequenza", "the first fault is named"}));

TEST(MatchingInput, TheFrequencyFieldTakesTheLargestUnitBelowIt)
{
    EXPECT_EQ(utf8(analysis::frequencyField(2e9).text), "2");
    EXPECT_EQ(analysis::frequencyField(2e9).unit, 3u);
    EXPECT_EQ(utf8(analysis::frequencyField(9.15e8).text), "915");
    EXPECT_EQ(analysis::frequencyField(9.15e8).unit, 2u);
    EXPECT_EQ(utf8(analysis::frequencyField(500.0).text), "500");
    EXPECT_EQ(analysis::frequencyField(500.0).unit, 0u);
    const auto field = analysis::frequencyField(2.4e9);
    EXPECT_EQ(analysis::readMatchingInput(field.text, field.unit, u"50").frequency, 2.4e9);
}

TEST(MatchingReport, ShowsBothSidesAndTheirTargets)
{
    const ParametriZ z{{15, 2}, {3, 5}, {450, 660}, {115, -80}};
    const auto report = analysis::matchingReport(z, {11.88, -16.39}, {91.07, -221.0}, 50, 1e9);
    EXPECT_TRUE(report.error.empty());
    EXPECT_EQ(report.sides[0].target.Immaginaria, 16.39);
    EXPECT_EQ(report.sides[1].target.Immaginaria, 221.0);
    EXPECT_EQ(utf8(report.sides[0].heading),
              "Rete d'ingresso: il generatore R = 50.00 Ω diventa Ze = ZI1* = 11.88 + j16.39 Ω");
    EXPECT_EQ(utf8(report.sides[1].heading),
              "Rete d'uscita: il carico R = 50.00 Ω diventa ZL = ZI2* = 91.07 + j221.0 Ω");
    EXPECT_EQ(utf8(report.stability.substr(0, 8)), "K = 1.16");
    // Every line of each side is in the copied text, in order.
    std::size_t at = 0;
    for (const auto &side : report.sides) {
        for (const auto &line : side.lines) {
            at = report.text.find(line.text, at);
            ASSERT_NE(at, std::u16string::npos) << utf8(line.text);
        }
    }
    EXPECT_EQ(report.text.back(), u'\n');
}

TEST(MatchingReport, ARefusedFrequencyGivesItsMessageAlone)
{
    const ParametriZ z{{15, 2}, {3, 5}, {450, 660}, {115, -80}};
    const auto report = analysis::matchingReport(z, {11.88, -16.39}, {91.07, -221.0}, 50, 0.0);
    EXPECT_EQ(utf8(report.error), "La frequenza deve essere un numero maggiore di zero.");
    EXPECT_TRUE(report.text.empty());
    EXPECT_TRUE(report.sides[0].lines.empty());
}

} // namespace matching_texts_test
