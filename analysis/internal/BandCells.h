#pragma once

#include "BandColumns.h"
#include "BandRow.h"
#include "Touchstone.h"

#include <string>

// What the band's box shows of one row, for every front end to show the same: each cell's text
// and the row's tooltip. A cell shows the frequency as the chooser does ("2000 MHz"), K and |Δ|
// as the chooser does ("1.16", "1.0000000001", "infinito"), the gain with the figure it is and one
// decimal ("MAG 18.9", "MSG 21.0"), a part of ZI1 or ZI2 as "Calcola" wrote it; where no pair was
// verified the parts are empty, but for the first, which says matchWithoutPair where the figures
// give a simultaneous conjugate match. With noise data, Fmin and F at the match's source with two
// decimals ("0.70"), empty where the point has no noise line or F no match (PointNoise.h).
namespace analysis {

std::u16string bandCell(const touchstone::Point &point, const BandRow &row, BandColumn column);

// The row's full values, one to a line, in the order of its columns (bandColumnsOf(point)): the
// frequency, then K, |Δ|, MAG or MSG, the four parts and with noise data "Fmin" and "F a MAG",
// with the shortest text of each value and its unit ("K = 1.0234", "MAG = 18.9… dB",
// "Re ZI1 = 11.878878333941712 Ω", "Fmin = 0.7 dB"), "—" where there is none; where the figures
// give a match and no pair was verified, matchWithoutPair last.
std::u16string bandToolTip(const touchstone::Point &point, const BandRow &row);

} // namespace analysis
