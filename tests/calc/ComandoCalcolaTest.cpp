#include "ComandoCalcola.h"

#include "FakeForm1.h"
#include "FormattaRisultato.h"
#include "LeggiValore.h"
#include "MessaggiAttesi.h"

#include <gtest/gtest.h>

namespace comando_test {

using Event = FakeForm1::Event;

using attesi::messaggioErrato;
using attesi::messaggioVuoto;
using attesi::verdettoNegativo;
using attesi::verdettoPositivo;

std::vector<Event> risultati(std::u16string re1, std::u16string im1, std::u16string re2,
                             std::u16string im2, const std::u16string &verdetto)
{
    return {FakeForm1::caption(ResultField::Label13, std::move(re1)),
            FakeForm1::caption(ResultField::Label14, std::move(im1)),
            FakeForm1::caption(ResultField::Label39, std::move(re2)),
            FakeForm1::caption(ResultField::Label42, std::move(im2)), FakeForm1::message(verdetto)};
}

// The captions and verdict that "Calcola" gives for the start values.
std::vector<Event> risultatiIniziali()
{
    const auto &r = attesi::risultatiIniziali;
    return risultati(r[0], r[1], r[2], r[3], verdettoPositivo);
}

class ComandoCalcola : public ::testing::Test {
protected:
    // Runs the command and returns what it did, leaving the record empty for the next run.
    std::vector<Event> esegui()
    {
        const auto testi = form.texts;
        eseguiCalcola(form);
        EXPECT_EQ(form.texts, testi) << "the command must never rewrite the inputs";
        return std::exchange(form.events, {});
    }

    FakeForm1 form;
};

TEST_F(ComandoCalcola, DefaultInputShowsTheFourResults)
{
    EXPECT_EQ(esegui(), risultatiIniziali());
}

TEST_F(ComandoCalcola, FieldsFeedTheirOwnParameters)
{
    form.texts = {u"50", u"10", u"0", u"0", u"0", u"0", u"50", u"-20"};
    EXPECT_EQ(esegui(),
              risultati(u"50.00E+00", u"10.00E+00", u"50.00E+00", u"-20.00E+00", verdettoPositivo));
    // z12 and z21 enter only as a product, z11 and z22 each at their own port.
    form.texts = {u"40", u"30", u"0", u"0", u"7", u"7", u"60", u"-25"};
    EXPECT_EQ(esegui(),
              risultati(u"40.00E+00", u"30.00E+00", u"60.00E+00", u"-25.00E+00", verdettoPositivo));
}

TEST_F(ComandoCalcola, EachResultCarriesItsFullValue)
{
    esegui();
    for (std::size_t i = 0; i < 4; ++i) {
        // Read back, the full text gives the caption, and holds more digits than it.
        EXPECT_EQ(formattarisultato(leggivalore(form.fullValues[i])), form.captions[i]) << i;
        EXPECT_GT(form.fullValues[i].size(), 9u) << i;
    }
    form.texts[2] = u"300";
    form.texts[3] = u"500";
    esegui();
    EXPECT_EQ(form.fullValues, (std::array<std::u16string, 4>{}));
    EXPECT_FALSE(form.focused.has_value()) << "a verdict sends the user to no field";
}

TEST_F(ComandoCalcola, TheFaultyFieldGetsTheFocus)
{
    const std::pair<int, std::u16string> casi[] = {{0, u""}, {5, u"6 6"}, {7, u"-1e999"}};
    for (const auto &[riga, testo] : casi) {
        const std::u16string buono = std::exchange(form.texts[riga], testo);
        form.focused.reset();
        esegui();
        EXPECT_EQ(form.focused, static_cast<InputField>(riga)) << "row " << riga + 1;
        form.texts[riga] = buono;
    }
}

TEST_F(ComandoCalcola, NoMatchEmptiesTheResults)
{
    form.texts[2] = u"300";
    form.texts[3] = u"500";
    EXPECT_EQ(esegui(), risultati(u"", u"", u"", u"", verdettoNegativo));
}

TEST_F(ComandoCalcola, ZeroDivisorsEndInTheNegativeVerdict)
{
    form.texts.fill(u"0");
    EXPECT_EQ(esegui(), risultati(u"", u"", u"", u"", verdettoNegativo));
    form.texts = {u"1e300", u"1e300", u"1e300", u"0", u"1e300", u"0", u"1e300", u"1"};
    EXPECT_EQ(esegui(), risultati(u"", u"", u"", u"", verdettoNegativo));
}

TEST_F(ComandoCalcola, EachFieldReportsItsOwnFault)
{
    for (int riga = 0; riga < 8; ++riga) {
        for (const auto &[testo, messaggio] :
             {std::pair{u"", messaggioVuoto(riga)}, std::pair{u"1,5", messaggioErrato(riga)},
              std::pair{u"1e999", messaggioErrato(riga)}}) {
            const std::u16string buono = form.texts[riga];
            form.texts[riga] = testo;
            EXPECT_EQ(esegui(), std::vector{FakeForm1::message(messaggio)})
                << "row " << riga + 1 << " " << ::testing::PrintToString(std::u16string(testo));
            form.texts[riga] = buono;
        }
    }
}

TEST_F(ComandoCalcola, OnlyTheFirstFaultyFieldIsReported)
{
    form.texts.fill(u"");
    EXPECT_EQ(esegui(), std::vector{FakeForm1::message(messaggioVuoto(0))});

    form.texts = attesi::testiIniziali;
    form.texts[1] = u"x";
    form.texts[2] = u"";
    EXPECT_EQ(esegui(), std::vector{FakeForm1::message(messaggioErrato(1))});

    // An out-of-range number is reported at its turn, before a later foreign character.
    form.texts = attesi::testiIniziali;
    form.texts[3] = u"-1e400";
    form.texts[5] = u"y";
    EXPECT_EQ(esegui(), std::vector{FakeForm1::message(messaggioErrato(3))});
}

TEST_F(ComandoCalcola, FailedCheckKeepsThePreviousResults)
{
    esegui();
    const auto mostrati = form.captions;
    form.texts[4] = u"";
    EXPECT_EQ(esegui(), std::vector{FakeForm1::message(messaggioVuoto(4))});
    EXPECT_EQ(form.captions, mostrati);
    EXPECT_EQ(form.captions, attesi::risultatiIniziali);
}

TEST_F(ComandoCalcola, UnderflowReadsAsZero)
{
    // z12 = 1e-999 reads as 0: the same as typing 0, not an error.
    form.texts[2] = u"1e-999";
    const auto conUnderflow = esegui();
    form.texts[2] = u"0";
    EXPECT_EQ(conUnderflow, esegui());
    EXPECT_EQ(conUnderflow.size(), 5u);
}

TEST_F(ComandoCalcola, SloppyButAcceptedTextsAreReadByTheirPrefix)
{
    form.texts[0] = u"15.0.7";  // read as 15.0
    form.texts[4] = u"450-3";   // read as 450
    form.texts[7] = u"-80e+0e"; // read as -80
    EXPECT_EQ(esegui(), risultatiIniziali());
}

} // namespace comando_test
