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
// in every mode. Every argument is only read.
void DrawBottomWithKeel(SectionEnv& env, float d, float W, float A, int32_t colour, int16_t mode);

// What both solvers without limits show of a current station (smCurrent
// only): the straight constraining lines in cyan when asked for, and the
// case text of `code`, or "0 No underwater area" without depth.
void ShowUnlimitedCase(SectionEnv& env, float d, float W, int16_t code, int16_t mode);

}  // namespace sw
