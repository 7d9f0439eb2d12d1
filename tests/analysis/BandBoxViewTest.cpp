// What the band's box may do beside what it shows: which rows "Stabilizza la banda…" takes, where
// "Stabilizza…" is offered, the progress line's counts, and each row of the view as the box draws
// it (its note where the figures give a match that the calculation does not reach).
#include "BandBoxView.h"
#include "BandBoxTexts.h"

#include "Band.h"
#include "BandCells.h"
#include "ChooserRow.h"
#include "NearLosslessLine.h"
#include "Touchstone.h"
#include "TouchstoneFiles.h"

#include <gtest/gtest.h>

namespace {

struct RangeCase {
    const char *why;
    std::size_t count;
    std::optional<analysis::BandRowRange> selected;
    std::size_t first, last;
};

TEST(BandBoxView, StabiliseTakesTheSelectedRowsOrTheWholeBand)
{
    using R = analysis::BandRowRange;
    const RangeCase cases[] = {
        {"nothing selected: the whole band", 37, std::nullopt, 0, 36},
        {"one row selected is the current row, not a range", 37, R{5, 5}, 0, 36},
        {"two rows are a range", 37, R{5, 6}, 5, 6},
        {"a range reaching the last row", 37, R{30, 36}, 30, 36},
        {"a selection past the band is none of it", 37, R{30, 37}, 0, 36},
        {"a band of one row", 1, std::nullopt, 0, 0},
    };
    for (const RangeCase &c : cases) {
        const analysis::BandRowRange rows = analysis::stabiliseRange(c.count, c.selected);
        EXPECT_EQ(rows.first, c.first) << c.why;
        EXPECT_EQ(rows.last, c.last) << c.why;
    }
}

// A resistive T-pad (10 Ω in each arm, 100 Ω across) is passive and lossy, so unconditionally
// stable; Pozar's FET at 1.9 GHz (his Example 12.2) is only potentially stable.
TEST(BandBoxView, StabiliseIsOfferedWhereThePointIsNotUnconditionallyStable)
{
    const touchstone::Reading pad = touchstone::read(u"# Hz Z RI R 50\n"
                                                     u"1e9 110 0 100 0 100 0 110 0\n");
    ASSERT_EQ(pad.points.size(), 1u);
    EXPECT_FALSE(analysis::offersStabilise(pad.points.front()));
    const touchstone::Reading fet =
        touchstone::read(u"# GHz S MA R 50\n1.9 0.894 -60.6 3.122 123.6 0.020 62.4 0.781 -27.6\n");
    ASSERT_EQ(fet.points.size(), 1u);
    EXPECT_TRUE(analysis::offersStabilise(fet.points.front()));
}

TEST(BandBoxView, ProgressCountsInDecimalDigits)
{
    EXPECT_TRUE(analysis::bandbox::progressText(0, 48000) == u"Calcolo a 0 di 48000 frequenze…");
    EXPECT_TRUE(analysis::bandbox::progressText(12, 37) == u"Calcolo a 12 di 37 frequenze…");
    EXPECT_TRUE(analysis::bandbox::progressText(1000000, 1000000) ==
                u"Calcolo a 1000000 di 1000000 frequenze…");
}

// Each row of the view: a cell per column of the band, its tooltip, and the note exactly where
// the row has no verified pair although its figures give a match.
TEST(BandBoxView, RowsAreTheCellsWithTheirNote)
{
    const std::string line = nearlossless::touchstoneText();
    const std::vector<touchstone::Point> files[] = {
        touchstonefiles::points("ex_13.s2p"), touchstonefiles::points("ex_18.s2p"),
        touchstone::read(std::u16string(line.begin(), line.end())).points};
    std::size_t notes = 0, plain = 0;
    for (const std::vector<touchstone::Point> &points : files) {
        ASSERT_FALSE(points.empty());
        analysis::Band band(points);
        band.computeAll();
        const analysis::BandBoxView view = analysis::bandBoxView(band.points(), band.rows());
        ASSERT_EQ(view.headers.size(), view.columns.size());
        for (std::size_t r = 0; r < band.size(); ++r) {
            const analysis::BandRow &row = band.rows()[r];
            const analysis::BandBoxRow shown = analysis::bandBoxRow(view, band.points()[r], row);
            ASSERT_EQ(shown.cells.size(), view.columns.size());
            EXPECT_TRUE(shown.toolTip == analysis::bandToolTip(band.points()[r], row));
            EXPECT_EQ(shown.note, !row.verified && row.figures.matchable) << r;
            if (shown.note) {
                EXPECT_TRUE(shown.cells[4] == analysis::matchWithoutPair) << r;
            }
            (shown.note ? notes : plain) += 1;
        }
    }
    EXPECT_GT(notes, 0u);
    EXPECT_GT(plain, 0u);
}

} // namespace
