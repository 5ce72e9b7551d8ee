// The printer underwater solver: the angle-limited section of one station
// drawn in black on a printer page.
#pragma once

#include <cstdint>

#include "model/design_state.h"
#include "section/section_context.h"

namespace sw {

// Every argument is in page centimetres (lengths / N, the area / N²) and
// taken by value: the caller's limits are never changed. Draws on env.surf
// (the printer surface) about env.ss.rCenterX / env.ss.rWaterlineY and
// leaves the floored water angle in env.ss.rWaterAng and rWaterAngSolved.
void PrintBottomAngleProcedure(SectionEnv& env, float d, float W, float A, float k, float B,
                               float K);

// The classification shared by the printer solver and the offset at X:
// limits below 0.01 taken as pi/2, then a limit that cannot be met raised
// just past the half frame (keel first, then water), silently, on the
// caller's copies B and K. noDepth is set for a positive area at a depth of
// 0 or less, which has no section (nothing is relaxed then).
int16_t ClassifyWithSilentRelaxation(DesignState& ds, float d, float W, float A, float k,
                                     float& B, float& K, bool& noDepth);

}  // namespace sw
