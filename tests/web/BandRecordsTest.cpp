// The band's record text (web/BandRecords.h), natively: rows with every kind of field written and
// read back to the bit, in order, several to a text, and their result texts with them; the format
// as the header states it, unit by unit; and records cut short, or with a flag that is neither '0'
// nor '1', refused without a read past the text.
#include "BandRecords.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using analysis::BandRow;
using bandrecords::putRecord;
using bandrecords::RecordReader;

double fromBits(std::uint64_t bits)
{
    return std::bit_cast<double>(bits);
}

std::uint64_t bitsOf(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

// Every double of a row, in the record's order.
std::vector<double *> doubles(BandRow &row)
{
    analysis::StabilityFigures &f = row.figures;
    return {&row.zi1.Reale,
            &row.zi1.Immaginaria,
            &row.zi2.Reale,
            &row.zi2.Immaginaria,
            &f.k,
            &f.deltaMagnitude,
            &f.mu,
            &f.muPrime,
            &f.gainDb,
            &f.msgDb,
            &f.gammaMS.Reale,
            &f.gammaMS.Immaginaria,
            &f.gammaML.Reale,
            &f.gammaML.Immaginaria};
}

// Every field of the two rows the same, the verdict unit by unit and doubles bit by bit; the first
// that differs otherwise.
std::string difference(BandRow a, BandRow b)
{
    if (a.verdict != b.verdict)
        return "verdict";
    if (analysis::bandCaptions(a) != analysis::bandCaptions(b))
        return "captions";
    if (analysis::bandFullValues(a) != analysis::bandFullValues(b))
        return "full values";
    if (a.verified != b.verified)
        return "verified";
    if (a.figures.matchable != b.figures.matchable)
        return "matchable";
    const std::vector<double *> x = doubles(a);
    const std::vector<double *> y = doubles(b);
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (bitsOf(*x[i]) != bitsOf(*y[i]))
            return "double " + std::to_string(i);
    }
    return "";
}

// A row with doubles[i] = values[i % values.size()], shifted by offset: every double field holds
// a value of its own in some row, so that two fields swapped or one left out shows.
BandRow rowOf(const std::vector<std::uint64_t> &values, std::size_t offset)
{
    BandRow row;
    const std::vector<double *> x = doubles(row);
    for (std::size_t i = 0; i < x.size(); ++i)
        *x[i] = fromBits(values[(i + offset) % values.size()]);
    return row;
}

const std::vector<std::uint64_t> oddDoubles = {
    0x8000000000000000, // -0.0
    0x0000000000000000, // +0.0
    0x7ff8000000000123, // a quiet NaN with a payload
    0xfff4000000000abc, // a negative signalling NaN's bits with a payload
    0x7ff0000000000001, // the smallest signalling NaN's bits
    0x7ff0000000000000, // +infinity
    0xfff0000000000000, // -infinity
    0x0000000000000001, // the smallest subnormal
    0x800fffffffffffff, // the largest subnormal, negative
    0x7fefffffffffffff, // the largest double
    0x0010000000000000, // the smallest normal
    0x3ff0000000000001, // 1 + ulp
    0xc0091eb851eb851f, // -3.14
    0x4026f5c28f5c28f6, // 11.48
    0x0001000000010000, // a unit of zeros between others
};

// Texts that a record must carry as they are: units that look like its lengths or flags, a NUL,
// unpaired and reversed surrogates, a pair, the highest unit, and lengths that need both of the
// length's units.
const std::vector<std::u16string> oddTexts = {
    u"",
    u"0",
    u"1",
    std::u16string(1, u'\0'),
    u"\xD800",
    u"\xDC00",
    u"a\xDC00\xD800z",
    u"\xD83D\xDE00",
    u"\xFFFF\xFFFE",
    u"11.88E+00",
    u"-22.10E+01",
    u"adattabile in teoria, ma il calcolo non converge",
    std::u16string(65535, u'x'),
    std::u16string(65536, u'\xD800'),
    std::u16string(70001, u'1'),
};

// Rows of every kind: each text of oddTexts as the verdict in turn, each double of oddDoubles in
// each double field, the four pairs of flags.
std::vector<BandRow> oddRows()
{
    std::vector<BandRow> rows;
    for (std::size_t k = 0; k < oddDoubles.size(); ++k) {
        BandRow row = rowOf(oddDoubles, k);
        row.verdict = oddTexts[k % oddTexts.size()];
        row.verified = (k & 1) != 0;
        row.figures.matchable = (k & 2) != 0;
        rows.push_back(row);
    }
    rows.push_back(BandRow{}); // as a row starts: empty verdict, NaN pair, zero figures
    return rows;
}

std::u16string recordsOf(const std::vector<BandRow> &rows)
{
    std::u16string text;
    for (const BandRow &row : rows)
        putRecord(text, row);
    return text;
}

TEST(BandRecords, RowsOfEveryKindComeBackToTheBitInOrder)
{
    const std::vector<BandRow> rows = oddRows();
    const std::u16string text = recordsOf(rows);
    RecordReader reader(text);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        ASSERT_FALSE(reader.atEnd()) << "row " << r;
        BandRow back;
        ASSERT_TRUE(reader.row(back)) << "row " << r;
        EXPECT_EQ(difference(rows[r], back), "") << "row " << r;
    }
    EXPECT_TRUE(reader.atEnd());
}

TEST(BandRecords, EachRowAloneComesBackOverAnyRowBefore)
{
    // A reader's row is overwritten whole, whatever it held.
    BandRow held = rowOf(oddDoubles, 3);
    held.verdict = u"left over";
    held.verified = held.figures.matchable = true;
    for (const BandRow &row : oddRows()) {
        std::u16string text;
        putRecord(text, row);
        RecordReader reader(text);
        ASSERT_TRUE(reader.row(held));
        EXPECT_EQ(difference(row, held), "");
        EXPECT_TRUE(reader.atEnd());
    }
}

TEST(BandRecords, TheFormatAsTheHeaderStatesIt)
{
    const std::u16string verdict = u"ok\xD800" + std::u16string(65537, u'z');
    BandRow row;
    row.verdict = verdict;
    row.verified = true;
    const std::vector<double *> x = doubles(row);
    for (std::size_t i = 0; i < x.size(); ++i)
        *x[i] = fromBits(0x0102030405060700 + i);
    row.figures.matchable = false;

    std::u16string expected;
    expected += char16_t(verdict.size() >> 16);
    expected += char16_t(verdict.size() & 0xffff);
    expected += verdict;
    expected += u'1';
    // The record's order of the doubles: the pair, K, |Δ|, μ, μ′, the gain, MSG, Γ_MS, Γ_ML.
    for (std::size_t i = 0; i < x.size(); ++i) {
        const std::uint64_t bits = 0x0102030405060700 + i;
        for (int shift = 48; shift >= 0; shift -= 16)
            expected += char16_t((bits >> shift) & 0xffff);
    }
    expected += u'0';

    std::u16string written;
    putRecord(written, row);
    EXPECT_EQ(written, expected);
}

TEST(BandRecords, ARecordCutShortAnywhereIsRefused)
{
    BandRow row = rowOf(oddDoubles, 5);
    row.verdict = u"10";
    std::u16string whole;
    putRecord(whole, row);
    for (std::size_t n = 1; n < whole.size(); ++n) {
        const std::u16string cut = whole.substr(0, n);
        RecordReader reader(cut);
        BandRow back;
        EXPECT_FALSE(reader.row(back)) << "cut to " << n << " of " << whole.size() << " units";
    }
    // The second of two records cut short: the first reads, the second does not, nor any after.
    const std::u16string two = whole + whole.substr(0, whole.size() - 1);
    RecordReader reader(two);
    BandRow back;
    ASSERT_TRUE(reader.row(back));
    EXPECT_EQ(difference(row, back), "");
    EXPECT_FALSE(reader.row(back));
    EXPECT_FALSE(reader.row(back));
}

TEST(BandRecords, ALengthBeyondTheTextIsRefused)
{
    // A verdict said to be 0xffffffff units long, then a few: no read past the text.
    const std::u16string text = std::u16string(u"\xFFFF\xFFFF") + u"abc";
    RecordReader reader(text);
    BandRow back;
    EXPECT_FALSE(reader.row(back));
}

TEST(BandRecords, AFlagOtherThanZeroOrOneIsRefused)
{
    BandRow row;
    row.verdict = u"x";
    std::u16string whole;
    putRecord(whole, row);
    // verified follows the verdict (its two length units and its one unit); matchable is the last
    // unit.
    const std::size_t verified = 2 + 1;
    const std::size_t matchable = whole.size() - 1;
    ASSERT_EQ(whole[verified], u'0');
    ASSERT_EQ(whole[matchable], u'0');
    for (const std::size_t at : {verified, matchable}) {
        for (const char16_t wrong : {u'2', u'\0', u'x', u'\x0130', u'\xD831'}) {
            std::u16string bad = whole;
            bad[at] = wrong;
            RecordReader reader(bad);
            BandRow back;
            EXPECT_FALSE(reader.row(back)) << "unit " << at << " = " << int(wrong);
        }
        std::u16string good = whole;
        good[at] = u'1';
        RecordReader reader(good);
        BandRow back;
        EXPECT_TRUE(reader.row(back)) << "unit " << at << " = '1'";
    }
}

} // namespace
