#pragma once

#include "PageJson.h"
#include "PastePlan.h"
#include "Touchstone.h"

#include <vector>

// The paste's last choice of Touchstone points, which the chooser shows, the band is computed on
// and the boxes take their points from; and a fill of the fields as JSON (ChoiceBinding.cpp says
// its format).
namespace binding {

// The points of the last plan that asked for a choice, for moltrena_fill_from_point.
std::vector<touchstone::Point> &choice();

// The noise lines of the data of that plan, beside its points.
std::vector<touchstone::NoisePoint> &choiceNoise();

// fill as the JSON the script takes a fill as, written onto json.
void fillJson(Json &json, const FieldFill &fill);

} // namespace binding
