// The no-keel screen solver: the underwater half-section of one station when
// the section has neither a flat keel nor an angle limit.
#pragma once

#include <cstdint>

#include "section/section_context.h"

namespace sw {

// Counts the call in env.ss.iNumDraw (shown in lblNumDraw), classifies
// without limits and keel, builds and draws the section in the caller's
// colour (code 13 in red) and leaves rGirth and rWaterAng in env.ss. Every
// argument is only read.
void DrawBottomNoKeel(SectionEnv& env, float d, float W, float A, int32_t colour, int16_t mode);

}  // namespace sw
