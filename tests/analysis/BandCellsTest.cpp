// What the band's box shows of a row: the cells as the chooser and "Calcola" show them, the
// tooltip with every full value, and a near-lossless line whose figures give a match that the
// calculation does not reach.
#include "BandCells.h"
#include "Band.h"
#include "BandSummary.h"
#include "ChooserRow.h"
#include "ComandoCalcola.h"
#include "FakeForm1.h"
#include "NearLosslessLine.h"
#include "PastePlan.h"
#include "TouchstoneFiles.h"

#include <array>
#include <charconv>
#include <cmath>

#include <gtest/gtest.h>

namespace {

using analysis::BandColumn;

// The captions the window shows after a pick of point and "Calcola".
std::array<std::u16string, 4> commandCaptions(const touchstone::Point &point)
{
    const FieldFill fill = fillFromPoint(point);
    FakeForm1 form;
    for (std::size_t i = 0; i < fill.texts.size(); ++i)
        form.texts[fill.first + i] = fill.texts[i];
    eseguiCalcola(form);
    return form.captions;
}

// Each row of the real files against the chooser's row of its point and the command's texts.
TEST(BandCells, AsTheChooserAndTheResultsShowThem)
{
    std::size_t verified = 0, unverified = 0;
    for (const char *file : {"hfss_twoport.s2p", "ansys_modal_data.s2p", "ex_13.s2p", "ex_17.ts"}) {
        analysis::Band band(touchstonefiles::points(file));
        band.computeAll();
        for (std::size_t r = 0; r < band.size(); ++r) {
            const touchstone::Point &point = band.points()[r];
            const analysis::BandRow &row = band.rows()[r];
            const analysis::ChooserRow chooser = analysis::chooserRow(point);
            (row.verified ? verified : unverified) += 1;
            EXPECT_TRUE(analysis::bandCell(point, row, BandColumn::Frequency) == point.frequency);
            EXPECT_TRUE(u"K = " + analysis::bandCell(point, row, BandColumn::K) == chooser.k);
            // "MAG = 15.3 dB" in the chooser is "MAG 15.3" under the header's unit.
            ASSERT_GT(chooser.gain.size(), 6u);
            std::u16string gain = chooser.gain.substr(0, 3) + chooser.gain.substr(5);
            if (gain.ends_with(u" dB"))
                gain = gain.substr(0, gain.size() - 3);
            EXPECT_TRUE(analysis::bandCell(point, row, BandColumn::Gain) == gain);
            const bool note = !row.verified && row.figures.matchable;
            const std::array<std::u16string, 4> captions = commandCaptions(point);
            EXPECT_TRUE(analysis::bandCell(point, row, BandColumn::ReZI1) ==
                        (note ? std::u16string(analysis::matchWithoutPair) : captions[0]));
            EXPECT_TRUE(analysis::bandCell(point, row, BandColumn::ImZI1) == captions[1]);
            EXPECT_TRUE(analysis::bandCell(point, row, BandColumn::ReZI2) == captions[2]);
            EXPECT_TRUE(analysis::bandCell(point, row, BandColumn::ImZI2) == captions[3]);
            EXPECT_EQ(analysis::bandCell(point, row, BandColumn::ImZI2).empty(), !row.verified);
        }
    }
    EXPECT_GT(verified, 0u);
    EXPECT_GT(unverified, 0u) << "the files should have rows without a pair";
}

// The figures' cells on made-up rows: what a reader must be able to tell from them.
struct FigureCase {
    const char *why;
    double k, delta, gainDb;
    bool matchable;
    const char16_t *kCell, *deltaCell, *gainCell;
};

const FigureCase figureCases[] = {
    {"an ordinary row: two decimals, the gain with one", 1.1612, 0.3994, 26.07, true, u"1.16",
     u"0.40", u"MAG 26.1"},
    {"K just above 1 tells itself from 1", 1.0000000001, 0.5, 45.0, true, u"1.0000000001", u"0.50",
     u"MAG 45.0"},
    {"K one unit above 1 in the last place", 1.0000000000000002, 0.5, 0.0, true,
     u"1.0000000000000002", u"0.50", u"MAG 0.0"},
    {"K just below 1 never reads 1.00", 0.99999999999999989, 0.5, 3.0, false, u"0.9999999999999999",
     u"0.50", u"MSG 3.0"},
    {"K that two decimals would round up to 1.00", 0.9951, 0.2, 3.0, false, u"0.995", u"0.20",
     u"MSG 3.0"},
    {"K that two decimals would round down to 1.00", 1.004, 0.2, 3.0, true, u"1.004", u"0.20",
     u"MAG 3.0"},
    {"K = 1 exactly is 1.00", 1.0, 0.5, 0.0, false, u"1.00", u"0.50", u"MSG 0.0"},
    {"|Δ| just below 1 tells itself from 1", 1.5, 0.9999999, 12.0, true, u"1.50", u"0.9999999",
     u"MAG 12.0"},
    {"|Δ| just above 1", 1.5, 1.00001, 12.0, false, u"1.50", u"1.00001", u"MSG 12.0"},
    {"figures that are not numbers are named", NAN, INFINITY, NAN, false, u"indefinito",
     u"infinito", u"MSG indefinito"},
    {"infinite K and gain", INFINITY, 0.5, -INFINITY, true, u"infinito", u"0.50", u"MAG -infinito"},
};

TEST(BandCells, FiguresAsTheChooserShowsThem)
{
    touchstone::Point point;
    for (const FigureCase &c : figureCases) {
        analysis::BandRow row;
        row.figures.k = c.k;
        row.figures.deltaMagnitude = c.delta;
        row.figures.gainDb = c.gainDb;
        row.figures.matchable = c.matchable;
        row.verified = c.matchable;
        EXPECT_TRUE(analysis::bandCell(point, row, BandColumn::K) == c.kCell) << c.why;
        EXPECT_TRUE(analysis::bandCell(point, row, BandColumn::DeltaMagnitude) == c.deltaCell)
            << c.why;
        EXPECT_TRUE(analysis::bandCell(point, row, BandColumn::Gain) == c.gainCell) << c.why;
    }
}

TEST(BandCells, HeadersCarryTheirUnits)
{
    std::vector<std::u16string> shown;
    for (const analysis::BandColumnName &name : analysis::bandColumns)
        shown.emplace_back(name.shown);
    EXPECT_TRUE(shown == (std::vector<std::u16string>{u"frequenza", u"K", u"|Δ|", u"MAG/MSG (dB)",
                                                      u"Re ZI1 (Ω)", u"Im ZI1 (Ω)", u"Re ZI2 (Ω)",
                                                      u"Im ZI2 (Ω)"}));
}

TEST(BandCells, ToolTipHoldsEveryFullValue)
{
    analysis::BandRow row;
    row.figures.k = 1.5;
    row.figures.deltaMagnitude = 0.25;
    row.figures.gainDb = NAN;
    row.figures.matchable = true;
    row.verified = true;
    row.zi1 = {11.878878333941712, -16.5};
    row.zi2 = {91.0, -220.99999999999997};
    touchstone::Point point;
    point.frequency = u"2000 MHz";
    EXPECT_TRUE(analysis::bandToolTip(point, row) ==
                u"2000 MHz\nK = 1.5\n|Δ| = 0.25\nMAG = —\nRe ZI1 = 11.878878333941712 Ω\n"
                u"Im ZI1 = -16.5 Ω\nRe ZI2 = 91 Ω\nIm ZI2 = -220.99999999999997 Ω");
}

// A near-lossless line: every row matchable by its figures, none with a pair; each row says so,
// its K tells itself from 1 and reads back to within half its last decimal of the figure.
TEST(BandCells, NearLosslessLineSaysWhyThereIsNoPair)
{
    const std::string text = nearlossless::touchstoneText();
    analysis::Band band(touchstone::read(std::u16string(text.begin(), text.end())).points);
    ASSERT_EQ(band.size(), std::size_t(nearlossless::points));
    band.computeAll();
    for (std::size_t r = 0; r < band.size(); ++r) {
        const touchstone::Point &point = band.points()[r];
        const analysis::BandRow &row = band.rows()[r];
        ASSERT_TRUE(row.figures.matchable) << r;
        ASSERT_FALSE(row.verified) << r;
        EXPECT_GT(row.figures.k - 1.0, 1e-11) << r;
        EXPECT_LT(row.figures.k - 1.0, 1e-9) << r;
        const std::u16string k = analysis::bandCell(point, row, BandColumn::K);
        const std::string ascii(k.begin(), k.end());
        double shown = 0;
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), shown);
        const std::size_t decimals = ascii.size() - ascii.find('.') - 1;
        EXPECT_GT(shown, 1.0) << ascii;
        EXPECT_LE(std::fabs(shown - row.figures.k), 0.5 * std::pow(10.0, -double(decimals)))
            << ascii;
        EXPECT_TRUE(analysis::bandCell(point, row, BandColumn::ReZI1) ==
                    analysis::matchWithoutPair);
        EXPECT_TRUE(analysis::bandToolTip(point, row).ends_with(analysis::matchWithoutPair));
        EXPECT_TRUE(analysis::chooserRow(point).match == analysis::matchWithoutPair);
        EXPECT_TRUE(analysis::bandCell(point, row, BandColumn::Gain).starts_with(u"MAG "));
    }
    EXPECT_TRUE(analysis::bandSummary(band.points(), band.rows()) ==
                u"nessuna coppia trovata alle 91 frequenze (adattabile in teoria, ma il calcolo "
                u"non converge)");
}

} // namespace
