// The band's record text (BandRecords.h): written and read field by field in one order.
#include "BandRecords.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace bandrecords {

namespace {

void putLength(std::u16string &out, std::size_t n)
{
    out += static_cast<char16_t>(n >> 16);
    out += static_cast<char16_t>(n & 0xffff);
}

void putText(std::u16string &out, std::u16string_view text)
{
    putLength(out, text.size());
    out += text;
}

void putDouble(std::u16string &out, double x)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    for (int shift = 48; shift >= 0; shift -= 16)
        out += static_cast<char16_t>((bits >> shift) & 0xffff);
}

} // namespace

void putRecord(std::u16string &out, const analysis::BandRow &row)
{
    putText(out, row.verdict);
    out += row.verified ? u'1' : u'0';
    const analysis::StabilityFigures &f = row.figures;
    for (const double x :
         {row.zi1.Reale, row.zi1.Immaginaria, row.zi2.Reale, row.zi2.Immaginaria, f.k,
          f.deltaMagnitude, f.mu, f.muPrime, f.gainDb, f.msgDb, f.gammaMS.Reale,
          f.gammaMS.Immaginaria, f.gammaML.Reale, f.gammaML.Immaginaria})
        putDouble(out, x);
    out += f.matchable ? u'1' : u'0';
}

RecordReader::RecordReader(std::u16string_view text)
    : m_text(text)
{
}

bool RecordReader::row(analysis::BandRow &row)
{
    std::u16string verdict;
    text(verdict);
    row.verdict = analysis::heldVerdict(verdict);
    row.verified = flag();
    analysis::StabilityFigures &f = row.figures;
    for (double *x :
         {&row.zi1.Reale, &row.zi1.Immaginaria, &row.zi2.Reale, &row.zi2.Immaginaria, &f.k,
          &f.deltaMagnitude, &f.mu, &f.muPrime, &f.gainDb, &f.msgDb, &f.gammaMS.Reale,
          &f.gammaMS.Immaginaria, &f.gammaML.Reale, &f.gammaML.Immaginaria})
        *x = number();
    f.matchable = flag();
    return m_good;
}

bool RecordReader::take(std::size_t n)
{
    m_good = m_good && m_text.size() - m_at >= n;
    return m_good;
}

std::size_t RecordReader::length()
{
    if (!take(2))
        return 0;
    const std::size_t n = (std::size_t(m_text[m_at]) << 16) | m_text[m_at + 1];
    m_at += 2;
    return n;
}

void RecordReader::text(std::u16string &out)
{
    const std::size_t n = length();
    if (!take(n))
        return;
    out = m_text.substr(m_at, n);
    m_at += n;
}

double RecordReader::number()
{
    if (!take(4))
        return NAN;
    std::uint64_t bits = 0;
    for (int k = 0; k < 4; ++k)
        bits = (bits << 16) | m_text[m_at++];
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

bool RecordReader::flag()
{
    if (!take(1))
        return false;
    const char16_t c = m_text[m_at++];
    m_good = m_good && (c == u'0' || c == u'1');
    return c == u'1';
}

} // namespace bandrecords
