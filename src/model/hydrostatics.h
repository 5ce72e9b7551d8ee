// Volume, centre of buoyancy and the location rules.
#pragma once

#include "model/design_state.h"

namespace sw {

void ComputeVolumes(DesignState& ds);
void ClampLocations(DesignState& ds);

}  // namespace sw
