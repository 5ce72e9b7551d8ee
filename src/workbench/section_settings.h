// The entry rule of the cross-section screen's waterline-depth box. The
// screen (workbench/screens/frmCrossSec) shows the text it returns and
// redraws.
#pragma once

#include <string>

#include "model/design_state.h"

namespace sw {

// Characters the depth box takes: 2, or 3 with "Jumbo Boat".
int WaterlineDepthChars(const DesignState& ds);

// Leaving the depth box: an empty box reads 3; rMaxDepth takes the number,
// held to 3..50 cm (3..150 with "Jumbo Boat"), and the box shows the stored
// depth. The keel line depends on the depth, so the rocker-end cache is
// cleared.
void CommitWaterlineDepth(DesignState& ds, std::string& boxText);

}  // namespace sw
