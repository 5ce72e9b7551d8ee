// The small-area water-angle ramp: below rATS a section's water angle is not
// trusted and is interpolated along the hull between the tips (rEndWaterAngle)
// and two anchor stations solved once when the cross-section screen opens.
// The screen, the whole-hull runs and the printed sections all use it.
#pragma once

#include <cstdint>
#include <functional>

#include "model/design_state.h"

namespace sw {

// The water angle of the small-area ramp at a station with that area, or
// `solved` where the ramp does not apply (area at least rATS, the station at
// rLocMaxArea, or an anchor that leaves no length to interpolate over).
float RampWaterAngle(const DesignState& ds, float position, float area, float solved);

// Solves one whole station and gives its water angle (the anchor search
// calls it at each anchor it finds).
using StationWaterAngle = std::function<float(int32_t station)>;

// The small-area anchors: from iEnter + 1 aft, the first whole station whose
// area reaches rATS, solved by `solveAt` for its water angle; likewise from
// iLeave - 1 forward. A search that finds no such station stops at the far
// end of the waterline (the bow search at iLeave, the stern search at
// iEnter); that anchor then takes the end water angle, so that every
// section, none of which has a trustworthy angle, follows the ramp. Writes
// iATSBowPos, rATSBowAngle, iATSSternPos, rATSSternAngle, in that order.
void SearchWaterAngleAnchors(DesignState& ds, const StationWaterAngle& solveAt);

}  // namespace sw
