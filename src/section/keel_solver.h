// The flat-keel screen solver: the underwater half-section of one station
// when no angle limit is in force and the design has a flat keel.
#pragma once

#include <cstdint>

#include "section/section_context.h"

namespace sw {

// Chooses the keel width (the smallest of A/d, rMinKeelWidth and W),
// classifies without limits, builds and draws the section in the caller's
// colour (the keel line always magenta) and leaves rGirth and rWaterAng in
// env.ss. In smCurrent it writes the case text; the girth label is written
// in every mode. None of the arguments is written.
void DrawBottomWithKeel(SectionEnv& env, float& d, float& W, float& A, int32_t& colour,
                        int16_t mode);

}  // namespace sw
