#pragma once

#include "Band.h"

#include <memory>
#include <vector>

class QWidget;

// Computes the whole band of points off the event loop, on all cores (Band::computeAll on a
// thread of its own), while the event loop goes on; the caller waits in a local event loop that
// polls the band every bandlayout::pollMs. Past bandlayout::progressDelayMs a modal box over
// parent shows the progress and "Annulla"; before that no user input is taken. The finished band,
// or null when "Annulla" stopped it (nothing else changes then). The band holds no copy of the
// points: they must outlive it, as the chooser's do the band's box.
std::unique_ptr<analysis::Band> runBand(const std::vector<touchstone::Point> &points,
                                        QWidget *parent);
