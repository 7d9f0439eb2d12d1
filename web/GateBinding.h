#pragma once

#include "MatchingReport.h"
#include "NetworksGate.h"
#include "ParametriZ.h"

#include <array>
#include <optional>
#include <string>

// What the page's module holds for its script between calls, so that the script hands over no
// value the module has worked out: the networks' gate (the last "Calcola" and the fills from
// Touchstone points, analysis::NetworksGate, the window's own rule), and the two-port and targets
// of the source "Guadagno e rumore" shows. Only the page's WebAssembly build has these.
namespace binding {

analysis::NetworksGate &networksGate();

// What the page's eight inputs show now (their texts and tooltips) and its four results' full
// values, as the script's shown(i) gives them.
analysis::FieldsShown fieldsShown();
std::array<std::u16string, 4> resultsFullValues();

// The box "Guadagno e rumore"'s source as shown: the two-port and the networks' targets for it;
// none while the box shows no source.
struct GainNoiseMatch {
    ParametriZ z;
    analysis::MatchingTargets targets;
};
std::optional<GainNoiseMatch> &gainNoiseMatch();

} // namespace binding
