// A band row against what the window shows when that frequency is picked in the chooser and
// "Calcola" pressed: the chooser's fill, the command itself on a recording window.
#include "BandRow.h"
#include "Band.h"
#include "ComandoCalcola.h"
#include "FakeForm1.h"
#include "PastePlan.h"
#include "TouchstoneFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <charconv>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using analysis::BandRow;
using touchstone::Point;

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameFigures(const analysis::StabilityFigures &a, const analysis::StabilityFigures &b)
{
    return sameBits(a.k, b.k) && sameBits(a.deltaMagnitude, b.deltaMagnitude) &&
           sameBits(a.mu, b.mu) && sameBits(a.muPrime, b.muPrime) && a.matchable == b.matchable &&
           sameBits(a.gainDb, b.gainDb) && sameBits(a.gammaMS.Reale, b.gammaMS.Reale) &&
           sameBits(a.gammaMS.Immaginaria, b.gammaMS.Immaginaria) &&
           sameBits(a.gammaML.Reale, b.gammaML.Reale) &&
           sameBits(a.gammaML.Immaginaria, b.gammaML.Immaginaria);
}

bool sameRow(const BandRow &a, const BandRow &b)
{
    return analysis::bandCaptions(a) == analysis::bandCaptions(b) &&
           analysis::bandFullValues(a) == analysis::bandFullValues(b) && a.verdict == b.verdict &&
           a.verified == b.verified && sameBits(a.zi1.Reale, b.zi1.Reale) &&
           sameBits(a.zi1.Immaginaria, b.zi1.Immaginaria) && sameBits(a.zi2.Reale, b.zi2.Reale) &&
           sameBits(a.zi2.Immaginaria, b.zi2.Immaginaria) && sameFigures(a.figures, b.figures);
}

// The window after a pick of point and "Calcola".
FakeForm1 pickThenCalcola(const Point &point)
{
    const FieldFill fill = fillFromPoint(point);
    FakeForm1 form;
    for (std::size_t i = 0; i < fill.texts.size(); ++i)
        form.texts[fill.first + i] = fill.texts[i];
    eseguiCalcola(form);
    return form;
}

double readBack(const std::u16string &text)
{
    const std::string ascii(text.begin(), text.end());
    double value = 0.0;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return value;
}

struct DataFile {
    const char *name;
    const char *why;
};

// Every two-port file of tests/data/touchstone.
const DataFile twoPortFiles[] = {
    {"ex_11.s2p", "H-parameters in kHz, R 1: one point"},
    {"ex_12.ts", "version 2.0, data order 21_12"},
    {"ex_12_g.ts", "G-parameters"},
    {"ex_13.s2p", "S in GHz, three points"},
    {"ex_18.s2p", "bare option line, noise data after the network data"},
    {"ex_3.ts", "version 2.0 with noise data"},
    {"ex_17.ts", "each port on its own reference (50 and 25 ohms)"},
    {"ansys_modal_data.s2p", "a simulator's export with a point at 0 Hz"},
    {"hfss_twoport.s2p", "101 points, CRLF line ends"},
    {"test_encoding_ISO-8859-1.s2p", "a Latin-1 comment"},
    {"test_encoding_UTF-8-SIG.s2p", "a UTF-8 byte-order mark"},
};

class EveryPoint : public testing::TestWithParam<DataFile> {};

TEST_P(EveryPoint, RowIsWhatPickThenCalcolaShows)
{
    const std::vector<Point> points = touchstonefiles::points(GetParam().name);
    ASSERT_FALSE(points.empty()) << GetParam().why;
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(testing::Message() << GetParam().name << " at " << i);
        const FakeForm1 form = pickThenCalcola(points[i]);
        const BandRow row = analysis::bandRow(points, i);
        EXPECT_EQ(analysis::bandCaptions(row), form.captions);
        EXPECT_EQ(analysis::bandFullValues(row), form.fullValues);
        ASSERT_EQ(form.messages().size(), 1u);
        EXPECT_EQ(std::u16string(row.verdict), form.messages().front());
        EXPECT_EQ(row.verified, !form.fullValues[0].empty());
        if (row.verified) {
            EXPECT_TRUE(sameBits(row.zi1.Reale, readBack(form.fullValues[0])));
            EXPECT_TRUE(sameBits(row.zi1.Immaginaria, readBack(form.fullValues[1])));
            EXPECT_TRUE(sameBits(row.zi2.Reale, readBack(form.fullValues[2])));
            EXPECT_TRUE(sameBits(row.zi2.Immaginaria, readBack(form.fullValues[3])));
        }
        EXPECT_TRUE(
            sameFigures(row.figures, analysis::stabilityFigures(points[i].z, points[i].reference)));
    }
}

INSTANTIATE_TEST_SUITE_P(RealFiles, EveryPoint, testing::ValuesIn(twoPortFiles),
                         [](const testing::TestParamInfo<DataFile> &info) {
                             std::string name;
                             for (const char *c = info.param.name; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// The band's rows, however many threads share it, are each point's own row in the points' order.
struct Threads {
    unsigned count;
    const char *why;
};
const Threads threadCounts[] = {
    {1, "the caller alone"},
    {3, "a count that does not divide the rows"},
    {0, "one per core"},
    {200, "more threads than rows"},
};

class BandThreads : public testing::TestWithParam<Threads> {};

TEST_P(BandThreads, RowsInThePointsOrder)
{
    const std::vector<Point> points = touchstonefiles::points("hfss_twoport.s2p");
    analysis::Band band(points);
    band.computeAll(GetParam().count);
    ASSERT_TRUE(band.complete()) << GetParam().why;
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_TRUE(sameRow(band.rows()[i], analysis::bandRow(points, i))) << i;
}

INSTANTIATE_TEST_SUITE_P(Counts, BandThreads, testing::ValuesIn(threadCounts));

TEST(BandRowByRow, AsAWorkerComputesIt)
{
    const std::vector<Point> points = touchstonefiles::points("ansys_modal_data.s2p");
    analysis::Band band(points);
    std::size_t steps = 0;
    while (band.computeNext()) {
        ++steps;
        EXPECT_EQ(band.done(), steps);
    }
    EXPECT_EQ(steps, points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_TRUE(sameRow(band.rows()[i], analysis::bandRow(points, i))) << i;
}

// A band over points held elsewhere shows those very points, not a copy, and the rows a band of
// its own gives.
TEST(BandOverHeldPoints, TheSameRowsWithoutACopy)
{
    const std::vector<Point> points = touchstonefiles::points("hfss_twoport.s2p");
    analysis::Band held(&points);
    analysis::Band own(points);
    held.computeAll(3);
    own.computeAll(1);
    EXPECT_EQ(&held.points(), &points);
    ASSERT_TRUE(held.complete());
    ASSERT_EQ(held.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_TRUE(sameRow(held.rows()[i], own.rows()[i])) << i;
}

TEST(BandCancel, NoRowBegunAfterIt)
{
    analysis::Band band(touchstonefiles::points("hfss_twoport.s2p"));
    ASSERT_TRUE(band.computeNext());
    band.cancel();
    EXPECT_FALSE(band.computeNext());
    band.computeAll();
    EXPECT_EQ(band.done(), 1u);
    EXPECT_FALSE(band.complete());
}

// A verdict has one copy for the process: equal texts give the very same units, from any thread
// at once, and a view stays good and unchanged while other texts join (rows of one band computed
// on several threads, records read meanwhile).
TEST(HeldVerdict, OneCopyFromEveryThread)
{
    const std::u16string first = u"verdetto di prova";
    const std::u16string_view kept = analysis::heldVerdict(first);
    EXPECT_EQ(kept, first);
    EXPECT_NE(kept.data(), first.data()) << "a view of the caller's text, not a copy";
    constexpr int threads = 6;
    constexpr int texts = 2000;
    const auto textOf = [](int k) {
        return u"verdetto " + std::u16string(std::size_t(k % 40), u'x') + char16_t(u'A' + k / 40);
    };
    std::vector<std::vector<std::u16string_view>> seen(threads);
    std::atomic<int> waiting{threads}; // all start together, so that they meet in the set
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&seen, &waiting, &textOf, t] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) {
            }
            for (int k = 0; k < texts; ++k) {
                seen[std::size_t(t)].push_back(analysis::heldVerdict(textOf(k)));
            }
        });
    for (std::thread &thread : pool)
        thread.join();
    for (int k = 0; k < texts; ++k) {
        const std::u16string text = textOf(k);
        for (int t = 0; t < threads; ++t) {
            EXPECT_EQ(seen[std::size_t(t)][std::size_t(k)], text) << t << ' ' << k;
            EXPECT_EQ(seen[std::size_t(t)][std::size_t(k)].data(), seen[0][std::size_t(k)].data())
                << t << ' ' << k;
        }
    }
    EXPECT_EQ(analysis::heldVerdict(std::u16string(first)).data(), kept.data());
    EXPECT_EQ(kept, first);
}

} // namespace
