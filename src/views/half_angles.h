// The plan view's measuring distances of the half angles of entry and exit
// (the angles themselves are model/half_angles.h).
#pragma once

#include <cstdint>
#include <string>

#include "model/design_state.h"
#include "model/half_angles.h"

namespace sw {

// Commits of the two measuring-distance boxes. An empty box becomes "20";
// text that is not a number keeps `current`; a distance below 3 becomes 3;
// a measuring station past the widest waterline is brought back to it.
// `boxText` is rewritten where the distance was repaired. Returns the
// distance.
float CommitEntryDistance(const DesignState& ds, std::string& boxText, float current);
float CommitExitDistance(const DesignState& ds, std::string& boxText, float current);

}  // namespace sw
