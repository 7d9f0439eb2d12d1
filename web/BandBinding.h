#pragma once

#include "Band.h"
#include "BandRow.h"
#include "Touchstone.h"

#include <memory>
#include <string>
#include <vector>

// The band of "Tutta la banda" in the page's module: the points it is computed on and its rows,
// which the band's calls (BandBinding.cpp) and "Stabilizza la banda"'s (BandStabiliseBinding.cpp)
// share.
namespace binding {

// The points the band is computed on: the last choice's, or (after "Applica alla banda") each of
// them with the resistor put in, and the resistor's text. The original band's rows are kept
// aside meanwhile, for its box to come back to.
struct StabilisedBand {
    std::vector<touchstone::Point> points;
    std::u16string resistor;
    bool active = false;
    std::vector<analysis::BandRow> keptRows;
};

StabilisedBand &stabilisedBand();

// The points the band is computed on: the last choice's, or the stabilised ones.
const std::vector<touchstone::Point> &bandPoints();

// The band of the last choice's points: computed here row by row (band), or received from
// another instance of the module as records; the rows of the box once all are there.
struct BandState {
    std::unique_ptr<analysis::Band> band;
    std::vector<analysis::BandRow> rows;
};

BandState &bandState();

} // namespace binding
