#pragma once

#include "BandRow.h"
#include "Touchstone.h"

#include <string>
#include <vector>

// The one Italian line above the band's table: at how many frequencies a pair was verified, and
// where it was not, the runs of consecutive frequencies without one named by their first and last
// labels as the chooser shows them, each with the reason the figures give when they give one:
//   "coppia trovata a tutte le 37 frequenze"
//   "coppia trovata a 6 delle 37 frequenze; nessuna da 400 a 1700 MHz (K < 1)"
//   "coppia trovata a 30 delle 37 frequenze; nessuna a 100 MHz (|Δ| ≥ 1) e da 2 a 3 GHz (K < 1)"
//   "nessuna coppia trovata alle 37 frequenze (K < 1)"
// A run's reason: "K < 1" when K < 1 at each of its frequencies, "|Δ| ≥ 1" when instead K > 1
// and the figures find no match (StabilityFigures::matchable) at each, "K < 1 o |Δ| ≥ 1" when each
// has one or the other; a run where the figures give a simultaneous conjugate match and the solver
// still found no pair is a run of its own, with matchWithoutPair for its reason:
//   "nessuna coppia trovata alle 3 frequenze: da 1 a 2 GHz (adattabile in teoria, ma il calcolo
//    non converge) e a 3 GHz (K < 1)"
// Up to four runs are named; of more, the first three and how many others. rows[i] belongs to
// points[i].
namespace analysis {

std::u16string bandSummary(const std::vector<touchstone::Point> &points,
                           const std::vector<BandRow> &rows);

} // namespace analysis
