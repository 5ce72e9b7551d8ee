// The underwater case classifiers: place the required area of one station in
// the bands of the WhichBottom scale.
#pragma once

#include <cstdint>

#include "model/design_state.h"
#include "section/station_section.h"

namespace sw {

// Without angle limits: W waterline width, d depth, A required area, k keel
// width (0 = no keel). Returns 0..13.
int16_t iWhichBottom(float W, float d, float A, float k);

// With the keel-angle and water-angle limits. A limit below 0.01 is written
// back as pi/2 into the caller's variable. Returns -5..13 (never -3) and
// fills ds.quad when it reaches the band scale.
int16_t vWhichBottomConstrained(DesignState& ds, float W, float d, float A, float k,
                                float& waterAngle, float& keelAngle);

}  // namespace sw
