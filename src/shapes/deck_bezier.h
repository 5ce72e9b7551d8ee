// Deck family 2, "Bezier": on each side one cubic from the peak on the
// centre line, leaving it horizontally, down to the seam point, arriving
// vertically; the hatch rule is applied to its points.
#pragma once

#include <cstdint>

#include "model/design_state.h"
#include "section/section_context.h"

namespace sw {

// The cross-section picture: 20 curve points, 101 with any hatch set.
void DrawDeckBezier(SectionEnv& env, float seamHt, float seamWidth, float peakHt, int16_t station,
                    int32_t colour);

// A printer page: 20 curve points, 201 with any hatch set; printed lengths,
// black.
void PrintDeckBezier(SectionEnv& env, float seamHt, float seamWidth, float peakHt,
                     int16_t station, int32_t colour);

// Deck height above the waterline at lateral offset X (cm), full size. An X
// outside 0 .. half the seam width shows a message and gives the height of
// the nearer end of the curve.
float rrDeckBezierY_Value(DesignState& ds, float seamHt, float seamWidth, float peakHt,
                          int16_t station, float X);

}  // namespace sw
