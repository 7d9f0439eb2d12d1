#pragma once

#include "MatchingBoxView.h"
#include "Touchstone.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The response part of the "Rete di adattamento" box for the comparison (CaseRunner.h), so that
// both builds show the very same box: for a pair and the box's field texts (its second row
// among them) over a band, its lines rows (one per side, -1 for none) with the parts of series,
// the second row's verdict or refusal, the references, the figures' line, each side's lines, the
// plot as SVG at width × height, the text "Copia" copies and the two copies for a circuit
// simulator (UTF-8 bytes in hexadecimal), as the comparison's words (CaseWords.h).
std::string matchingResponseWords(const analysis::MatchingBoxPair &pair,
                                  const analysis::MatchingBoxFields &fields,
                                  const std::vector<touchstone::Point> *band,
                                  analysis::PartSeries series, std::array<int, 2> rows,
                                  double width, double height);

// The same for every verified point of a file, its fields filled from the point (frequency, port
// 1's reference, port 2's where it differs) over the file's band: a table of second rows (ideal
// parts; standard series with finite Q; substrates, one whose lines the closed forms refuse)
// each with the k-th design of each side, and the second row's refusals at the first point.
// pairOf gives the pair "Calcola" verifies on a point's fill, or none.
std::string matchingResponseFileWords(
    const std::vector<touchstone::Point> &points,
    const std::function<std::optional<analysis::MatchingBoxPair>(const touchstone::Point &)>
        &pairOf);
