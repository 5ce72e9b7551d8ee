// The printer underwater solver: the angle-limited section of one station
// drawn in black on a printer page.
#pragma once

#include "section/section_context.h"

namespace sw {

// Every argument is in page centimetres (lengths / N, the area / N²) and
// taken by value: the caller's limits are never changed. Draws on env.surf
// (the printer surface) about env.ss.rCenterX / env.ss.rWaterlineY and
// leaves the floored water angle in env.ss.rWaterAng and rWaterAngSolved.
void PrintBottomAngleProcedure(SectionEnv& env, float d, float W, float A, float k, float B,
                               float K);

}  // namespace sw
