#include "ComandoCalcola.h"

#include "CasiComando.h"

#include "FakeForm1.h"
#include "FormattaRisultato.h"
#include "LeggiValore.h"
#include "MessaggiAttesi.h"
#include "StessiBit.h"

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
    for (const casi_comando::Risultati &c : casi_comando::campiPropri) {
        form.texts = c.testi;
        const auto &d = c.didascalie;
        EXPECT_EQ(esegui(), risultati(d[0], d[1], d[2], d[3], verdettoPositivo)) << c.perche;
    }
}

TEST_F(ComandoCalcola, EachResultCarriesItsFullValue)
{
    esegui();
    for (std::size_t i = 0; i < 4; ++i) {
        // Read back, the full text gives the caption, and holds more digits than it.
        EXPECT_EQ(formattarisultato(leggivalore(form.fullValues[i])), form.captions[i]) << i;
        EXPECT_GT(form.fullValues[i].size(), 9u) << i;
    }
    form.texts = casi_comando::senzaCoppia;
    esegui();
    EXPECT_EQ(form.fullValues, (std::array<std::u16string, 4>{}));
    EXPECT_FALSE(form.focused.has_value()) << "a verdict sends the user to no field";
}

TEST_F(ComandoCalcola, TheFaultyFieldGetsTheFocus)
{
    for (const casi_comando::Errato &c : casi_comando::conFocus) {
        const std::u16string buono = std::exchange(form.texts[c.riga], c.testo);
        form.focused.reset();
        esegui();
        EXPECT_EQ(form.focused, static_cast<InputField>(c.riga)) << c.perche;
        form.texts[c.riga] = buono;
    }
}

TEST_F(ComandoCalcola, NoMatchEmptiesTheResults)
{
    form.texts = casi_comando::senzaCoppia;
    EXPECT_EQ(esegui(), risultati(u"", u"", u"", u"", verdettoNegativo));
}

TEST_F(ComandoCalcola, ZeroDivisorsEndInTheNegativeVerdict)
{
    for (const casi_comando::Negativo &c : casi_comando::divisoriNulli) {
        form.texts = c.testi;
        EXPECT_EQ(esegui(), risultati(u"", u"", u"", u"", verdettoNegativo)) << c.perche;
    }
}

TEST_F(ComandoCalcola, EachFieldReportsItsOwnFault)
{
    for (int riga = 0; riga < 8; ++riga) {
        for (const casi_comando::Guasto &g : casi_comando::guastiDiOgniCampo) {
            const std::u16string messaggio = g.vuoto ? messaggioVuoto(riga) : messaggioErrato(riga);
            const std::u16string buono = form.texts[riga];
            form.texts[riga] = g.testo;
            EXPECT_EQ(esegui(), std::vector{FakeForm1::message(messaggio)})
                << "row " << riga + 1 << " " << g.perche;
            form.texts[riga] = buono;
        }
    }
}

TEST_F(ComandoCalcola, OnlyTheFirstFaultyFieldIsReported)
{
    for (const casi_comando::Primo &c : casi_comando::soloIlPrimo) {
        form.texts = c.testi;
        const int riga = int(c.riga);
        EXPECT_EQ(esegui(), std::vector{FakeForm1::message(c.vuoto ? messaggioVuoto(riga)
                                                                   : messaggioErrato(riga))})
            << c.perche;
    }
}

TEST_F(ComandoCalcola, FailedCheckKeepsThePreviousResults)
{
    esegui();
    const auto mostrati = form.captions;
    const casi_comando::Errato &c = casi_comando::dopoUnRisultato;
    form.texts[c.riga] = c.testo;
    EXPECT_EQ(esegui(), std::vector{FakeForm1::message(messaggioVuoto(int(c.riga)))}) << c.perche;
    EXPECT_EQ(form.captions, mostrati);
    EXPECT_EQ(form.captions, attesi::risultatiIniziali);
}

TEST_F(ComandoCalcola, UnderflowReadsAsZero)
{
    // z12 = 1e-999 reads as 0: the same as typing 0, not an error.
    form.texts = casi_comando::conUnderflow;
    const auto conUnderflow = esegui();
    form.texts = casi_comando::conZero;
    EXPECT_EQ(conUnderflow, esegui());
    EXPECT_EQ(conUnderflow.size(), 5u);
}

TEST_F(ComandoCalcola, SloppyButAcceptedTextsAreReadByTheirPrefix)
{
    form.texts = casi_comando::conPrefissi;
    EXPECT_EQ(esegui(), risultatiIniziali());
}

// What the command returns is what it showed: the texts it read, the field it refused (the one it
// focused), the message, and the pair whose full values it wrote, to the bit as they read back;
// calcolaTesti returns the same on the same texts, telling no one.
TEST(EsitoCalcola, IsWhatTheCommandShowed)
{
    using casi_comando::conTesto;
    std::vector<std::pair<casi_comando::Testi, const char *>> casi{
        {attesi::testiIniziali, "the start values"},
        {casi_comando::senzaCoppia, "no pair"},
        {casi_comando::conUnderflow, "an underflow"},
        {casi_comando::conPrefissi, "texts read by their prefix"}};
    for (const casi_comando::Risultati &c : casi_comando::campiPropri)
        casi.emplace_back(c.testi, c.perche);
    for (const casi_comando::Negativo &c : casi_comando::divisoriNulli)
        casi.emplace_back(c.testi, c.perche);
    for (const casi_comando::Errato &c : casi_comando::conFocus)
        casi.emplace_back(conTesto(c.riga, c.testo), c.perche);
    for (const casi_comando::Primo &c : casi_comando::soloIlPrimo)
        casi.emplace_back(c.testi, c.perche);
    for (const auto &[testi, perche] : casi) {
        SCOPED_TRACE(perche);
        FakeForm1 form;
        form.texts = testi;
        const EsitoCalcola esito = eseguiCalcola(form);
        ASSERT_EQ(form.messages().size(), 1u);
        EXPECT_EQ(esito.messaggio, form.messages().front());
        EXPECT_EQ(esito.rifiutato, form.focused);
        const std::size_t letti = esito.rifiutato ? std::size_t(*esito.rifiutato) + 1 : 8;
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(esito.testi[i], i < letti ? testi[i] : u"") << i;
        EXPECT_EQ(esito.coppiaMostrata(), !form.fullValues[0].empty());
        if (esito.coppiaMostrata()) {
            EXPECT_SAME_BITS(leggivalore(form.fullValues[0]), esito.risultato.ZI1.Reale);
            EXPECT_SAME_BITS(leggivalore(form.fullValues[1]), esito.risultato.ZI1.Immaginaria);
            EXPECT_SAME_BITS(leggivalore(form.fullValues[2]), esito.risultato.ZI2.Reale);
            EXPECT_SAME_BITS(leggivalore(form.fullValues[3]), esito.risultato.ZI2.Immaginaria);
            EXPECT_SAME_BITS(leggivalore(testi[0]), esito.z.z11.Reale);
            EXPECT_SAME_BITS(leggivalore(testi[7]), esito.z.z22.Immaginaria);
        }
        const EsitoCalcola senzaFinestra = calcolaTesti(testi);
        EXPECT_EQ(senzaFinestra.testi, esito.testi);
        EXPECT_EQ(senzaFinestra.rifiutato, esito.rifiutato);
        EXPECT_EQ(senzaFinestra.messaggio, esito.messaggio);
        EXPECT_EQ(senzaFinestra.risultato.verificata, esito.risultato.verificata);
        EXPECT_SAME_BITS(esito.z.z11, senzaFinestra.z.z11);
        EXPECT_SAME_BITS(esito.z.z12, senzaFinestra.z.z12);
        EXPECT_SAME_BITS(esito.z.z21, senzaFinestra.z.z21);
        EXPECT_SAME_BITS(esito.z.z22, senzaFinestra.z.z22);
        EXPECT_SAME_BITS(esito.risultato.ZI1, senzaFinestra.risultato.ZI1);
        EXPECT_SAME_BITS(esito.risultato.ZI2, senzaFinestra.risultato.ZI2);
    }
}

} // namespace comando_test
