#pragma once

#include "Complesso.h"
#include "StabilityFigures.h"
#include "Touchstone.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One frequency of pasted Touchstone data as "Calcola" would show it after that frequency is
// picked in the chooser: the eight field texts of fillFromPoint, run through the command itself
// (calcolaTesti: the fields' check, leggivalore, calcoloimmagine and its verification), so that
// a row holds the same pair to the bit, and gives the same texts to the character, as the window
// would. Beside them the point's stability and gain figures on the point's own reference
// resistances. A row holds numbers and a view of its verdict only (about 150 bytes, a band of
// 48 000 rows some 7 MB): its result texts are written when asked, by the command's own
// functions from the pair the command wrote them from.
namespace analysis {

struct BandRow {
    // The message the command showed: a view of its one copy for the whole process (heldVerdict),
    // a handful of texts shared by every row; empty in a row as it starts.
    std::u16string_view verdict;
    bool verified = false; // the command showed a pair: every result text is written
    // The pair shown, as the command found it; NaN when not verified. In ohms, as the point's
    // z-parameters.
    Complesso zi1{NAN, NAN};
    Complesso zi2{NAN, NAN};
    StabilityFigures figures;
};

// The result fields in the command's order: Re(ZI1), Im(ZI1), Re(ZI2), Im(ZI2).
constexpr std::size_t bandResults = 4;

// What the command wrote into result i (< bandResults) of row: its "00.00E+00" caption
// (formattarisultato) and its full-precision tooltip (testoCompleto) of that component of the
// pair, as testiRisultati writes them; empty when no pair was verified.
std::u16string bandCaption(const BandRow &row, std::size_t i);
std::u16string bandFullValue(const BandRow &row, std::size_t i);
// All four of each, in the command's order.
std::array<std::u16string, bandResults> bandCaptions(const BandRow &row);
std::array<std::u16string, bandResults> bandFullValues(const BandRow &row);

// The one copy of verdict for the process's life, equal to it unit by unit, which a row's verdict
// views. Safe from any thread; the texts held are the command's few messages (and whatever a
// band's records carry), never one per row.
std::u16string_view heldVerdict(std::u16string_view verdict);

// The row of point. Pure: the same point gives the same row to the bit.
BandRow bandRow(const touchstone::Point &point);

// The row of points[i] (i < points.size()).
BandRow bandRow(const std::vector<touchstone::Point> &points, std::size_t i);

} // namespace analysis
