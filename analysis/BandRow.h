#pragma once

#include "Complesso.h"
#include "StabilityFigures.h"
#include "Touchstone.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

// One frequency of pasted Touchstone data as "Calcola" would show it after that frequency is
// picked in the chooser: the eight field texts of fillFromPoint, run through the command itself
// (calcolaTesti: the fields' check, leggivalore, calcoloimmagine and its verification) and
// written as the command writes its results (testiRisultati), so that a row holds the same texts
// to the character, and the same pair to the bit, as the window would.
// Beside them the point's stability and gain figures on the point's own reference resistances.
namespace analysis {

struct BandRow {
    // What the command wrote into Re(ZI1), Im(ZI1), Re(ZI2), Im(ZI2), in that order: the
    // "00.00E+00" captions and the full-precision tooltips. All empty when no pair was verified.
    std::array<std::u16string, 4> captions;
    std::array<std::u16string, 4> fullValues;
    std::u16string verdict; // the message the command showed
    bool verified = false;  // the command showed a pair: every full value is written
    // The pair shown, as the command found it; NaN when not verified. In ohms, as the point's
    // z-parameters.
    Complesso zi1{NAN, NAN};
    Complesso zi2{NAN, NAN};
    StabilityFigures figures;
};

// The row of point. Pure: the same point gives the same row to the bit.
BandRow bandRow(const touchstone::Point &point);

// The row of points[i] (i < points.size()).
BandRow bandRow(const std::vector<touchstone::Point> &points, std::size_t i);

} // namespace analysis
