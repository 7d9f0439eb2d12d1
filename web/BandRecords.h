#pragma once

#include "BandRow.h"

#include <cstddef>
#include <string>
#include <string_view>

// The band's rows as record text, which one instance of the page's module (a Web Worker's)
// writes and another (the page's) reads back to the same rows to the bit: code units, the
// verdict as its length (two units, highest first) and its units as they are (an unpaired
// surrogate included), each double as its 64 bits (four units, highest first: -0.0, a NaN's
// payload, an infinity and a subnormal come back as they were), each flag as '0' or '1'. The
// result texts are not carried: the reading instance writes them from the pair with the same
// functions (bandCaption, bandFullValue). Plain C++ on the analysis library, so that a native
// test holds it.
namespace bandrecords {

// Appends row's record to out.
void putRecord(std::u16string &out, const analysis::BandRow &row);

// Reads records back from text, one row at a time; refuses the first that is cut short or holds
// a flag other than '0' or '1', and every one after it.
class RecordReader {
public:
    explicit RecordReader(std::u16string_view text);
    // Whether every record of the text has been read.
    bool atEnd() const { return m_at == m_text.size(); }
    // The next record into row: false (row then partly overwritten) when it does not read back.
    bool row(analysis::BandRow &row);

private:
    bool take(std::size_t n);
    std::size_t length();
    void text(std::u16string &out);
    double number();
    bool flag();

    std::u16string_view m_text;
    std::size_t m_at = 0;
    bool m_good = true;
};

} // namespace bandrecords
