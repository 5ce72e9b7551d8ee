// Topside family 0, "Hollow": two cubics that meet at a third point Q
// between the start (waterline, or keel where it is above the water) and
// the seam and share a tangent there, so the side can be hollow low down and
// full higher up. Seven fractions of the design record shape it.
#pragma once

#include <cstdint>

#include "model/design_state.h"
#include "section/section_context.h"
#include "section/station_section.h"
#include "shapes/chords.h"

namespace sw {

struct HollowSide {
  CubicCurve lower;  // start point to Q
  CubicCurve upper;  // seam point to Q
};

// The construction shared by the drawers and the evaluator. `a` is the water
// angle, N the divisor of the design record's lengths (the print scale).
HollowSide BuildHollowSide(const DesignState& ds, const StationSection& ss, float seamHt,
                           float seamWidth, float watWid, double a, double N);

// The hollow topsides on the picture or, with `printer`, on a page (SideDrawFn).
void DrawSideHollow(SectionEnv& env, float seamHt, float seamWidth, float watWid, int32_t colour,
                    bool printer = false);

// Height of the hollow topside above the waterline at half-breadth X, full
// size, in the frame of the print record `ps`, at the water angle the
// underwater offset left in ps.rWaterAngSolved. `angle` is not used.
float rrSideHollowY_Value(DesignState& ds, StationSection& ps, float seamHt, float seamWidth,
                          float watWid, float angle, float X);

}  // namespace sw
