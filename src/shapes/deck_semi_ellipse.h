// Deck family 0, "SemiEllipse": on each side a quarter ellipse from the seam
// point up to the peak, with the hump dent and the hatch rule applied to its
// points.
#pragma once

#include <cstdint>

#include "model/design_state.h"
#include "section/section_context.h"

namespace sw {

// The cross-section picture: 2-degree steps, 1-degree steps with a dent or
// with any hatch set, and a peak mark where no hatch acts.
void DrawDeckSemiEllipse(SectionEnv& env, float seamHt, float seamWidth, float peakHt,
                         int16_t station, int32_t colour);

// A printer page: quarter-degree steps, printed lengths (already divided by
// N), black, no peak mark.
void PrintDeckSemiEllipse(SectionEnv& env, float seamHt, float seamWidth, float peakHt,
                          int16_t station, int32_t colour);

// Deck height above the waterline at lateral offset X (cm from the centre
// line), at full size. An X beyond the seam by more than 0.0001 shows a
// message and gives the seam height.
float rrDeckClassicY_Value(DesignState& ds, float seamHt, float seamWidth, float peakHt,
                           int16_t station, float X);

}  // namespace sw
