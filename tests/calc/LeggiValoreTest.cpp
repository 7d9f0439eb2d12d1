#include "LeggiValore.h"

#include "StessiBit.h"

#include <gtest/gtest.h>

#include <limits>

namespace leggi_test {

constexpr double infinito = std::numeric_limits<double>::infinity();

struct Caso {
    std::u16string testo;
    double valore;
};

TEST(LeggiValore, ReadsTheLongestNumberAtTheStart)
{
    const Caso casi[] = {
        {u"15", 15},
        {u"-80", -80},
        {u"+5", 5},
        {u"1.23", 1.23},
        {u"1E-5", 1e-5},
        {u"5E3", 5e3},
        {u"5e+3", 5e3},
        {u".5", 0.5},
        {u"5.", 5},
        {u"1.2.3", 1.2},
        {u"7-3", 7},
        {u"1e", 1},
        {u"1e+", 1},
        {u"1E-", 1},
        {u"2e3e4", 2000},
        {u"0.1", 0.1},
        {u"0.30000000000000004", 0.30000000000000004},
        {u"1.7976931348623157e308", 1.7976931348623157e308},
        {u"4.9e-324", 0x1p-1074},
        {u"1e-310", 1e-310},
        {u"e5", 0},
        {u"-", 0},
        {u"+", 0},
        {u".", 0},
        {u"+-5", 0},
        {u"-+5", 0},
        {u"++5", 0},
        {u"", 0},
        {u"x12", 0},
        {u"12x", 12},
        {u"inf", 0},
        {u"nan", 0},
        {u"0x10", 0},
        {u"3\uFF14", 3},
    };
    for (const Caso &c : casi)
        EXPECT_SAME_BITS(c.valore, leggivalore(c.testo)) << ::testing::PrintToString(c.testo);
}

TEST(LeggiValore, OutOfRangeGivesInfinityOrSignedZero)
{
    const Caso casi[] = {
        {u"1e999", infinito},
        {u"-1e400", -infinito},
        {u"+1e309", infinito},
        {u"1.7976931348623159e308", infinito},
        {u"0.000001e315", infinito},
        {u"1e99999999999999999999999", infinito},
        {std::u16string(400, u'9'), infinito},
        {u"1e-999", 0},
        {u"-1e-999", -0.0},
        {u"2e-324", 0},
        {u"123456e-330", 0},
        {u"1e-99999999999999999999999", 0},
        {u"0e99999", 0},
    };
    for (const Caso &c : casi)
        EXPECT_SAME_BITS(c.valore, leggivalore(c.testo)) << ::testing::PrintToString(c.testo);
}

TEST(LeggiValore, LongTexts)
{
    EXPECT_SAME_BITS(1.0, leggivalore(std::u16string(100000, u'0') + u"1"));
    EXPECT_SAME_BITS(0.0, leggivalore(u"0." + std::u16string(100000, u'0') + u"1"));
    EXPECT_SAME_BITS(1.0, leggivalore(u"1" + std::u16string(100000, u'0') + u"e-100000"));
}

} // namespace leggi_test

namespace leggi_test {

// Whether a whole text is one number: what a pasted row's cells must each be.
TEST(NumeroCompleto, WholeTextIsOneNumber)
{
    const std::pair<std::u16string, bool> casi[] = {
        {u"15", true},      {u"-80", true},    {u"+660", true}, {u"1.23", true},
        {u".5", true},      {u"5.", true},     {u"1E-5", true}, {u"5e3", true},
        {u"4.5E+2", true},  {u"-.5e-7", true}, {u"", false}, // nothing to read
        {u"+", false},                                       // a sign alone
        {u".", false},                                       // no digit at all
        {u"+.e-", false},                   // passes the field check, yet no number
        {u"1.2.3", false},                  // read as 1.2 when typed, but more than one number
        {u"7-3", false},    {u"1e", false}, // an exponent without digits
        {u"e5", false},                     // an exponent without a mantissa
        {u"--1", false},    {u"1 ", false}, // white space belongs to the separators, not the number
        {u"+-5", false},                    // two signs
        {u"1e999", true},                   // one number, even if beyond a double's range
        {u"1,5", false},                    // a comma is no decimal separator here
        {u"\uff11", false},                 // a full-width digit
    };
    for (const auto &[testo, atteso] : casi)
        EXPECT_EQ(numeroCompleto(testo), atteso) << ::testing::PrintToString(testo);
}

} // namespace leggi_test
