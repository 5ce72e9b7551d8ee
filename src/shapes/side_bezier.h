// Topside family 2, "Bezier" (the default): one cubic from the waterline
// point, leaving it along the water angle, to the seam point, arriving
// vertically. iSideWLcp and iSideSLcp set the two handles; where the keel
// rises out of the water near the ends both handles shrink.
#pragma once

#include <cstdint>

#include "model/design_state.h"
#include "section/section_context.h"
#include "section/station_section.h"
#include "shapes/chords.h"

namespace sw {

// Handle factors after the fall near the ends; hmin and the keel height are
// in the same units (divide both by N on a print).
struct BezierSideFactors {
  float fWL = 0;
  float fSL = 0;
};
BezierSideFactors BezierSideHandleFactors(const DesignState& ds, double depth, double N);

// The reach of the waterline handle along the water angle: the smaller of
// dx / cos a and Hs / sin a, with 0.0001 in place of a vanishing cosine or
// sine.
float BezierSideReach(double dx, double seamHt, double a);

CubicCurve BuildBezierSide(const DesignState& ds, const StationSection& ss, float seamHt,
                           float seamWidth, float watWid, double a, double N);

// The Bezier topsides on the picture or, with `printer`, on a page (SideDrawFn).
void DrawSideBezier(SectionEnv& env, float seamHt, float seamWidth, float watWid, int32_t colour,
                    bool printer = false);

// Height of the Bezier topside above the waterline at half-breadth X, full
// size, in the frame of the print record `ps`, at ps.rWaterAngSolved.
// `angle` is not used.
float rrSideBezierY_Value(DesignState& ds, StationSection& ps, float seamHt, float seamWidth,
                          float watWid, float angle, float X);

}  // namespace sw
