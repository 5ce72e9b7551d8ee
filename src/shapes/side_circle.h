// Topside family 3, "Circle": a round arc from the seam point down to the
// waterline point, arriving tangent to the water angle, swept about a centre
// at the seam's height with its radius blended along the sweep.
#pragma once

#include <cstdint>

#include "section/section_context.h"
#include "section/station_section.h"

namespace sw {

// (cos(pi*u + pi) + 1) / 2: 0 at 0, 1/2 at 1/2, 1 at 1, flat at both ends.
float rCosineRamp(float u);

// The circle family's construction for one station.
struct CircleSide {
  double a = 0;    // water angle after the cap just short of vertical
  double phi = 0;  // pi/2 - a, the angle swept
  double h = 0;    // height of the arc
  double f = 0;    // flare, seam half-width minus waterline half-width
  double R = 0;    // radius reaching the waterline point
  double m = 0;    // sqrt(R^2 - h^2)
  double r0 = 0;   // radius reaching the seam point
  double ox = 0, oy = 0;  // centre, at the seam's height
};
CircleSide BuildCircleSide(const StationSection& ss, float seamHt, float seamWidth, float watWid);

// The circle topsides on the picture or, with `printer`, on a page (SideDrawFn).
void DrawSideCircle(SectionEnv& env, float seamHt, float seamWidth, float watWid, int32_t colour,
                    bool printer = false);

}  // namespace sw
