// The whole-hull runs of the cross-section screen: every whole-centimetre
// station from the entry to the exit solved (underwater part only) for its
// wetted girth, and the sums kept in the design record's wetted-surface
// results for the wetted-surface and drag screens.
#pragma once

#include <functional>

#include "section/section_context.h"

namespace sw {

// The whole-centimetre stations of the waterline, both ends included: the
// length of a run's rWetGirth (none for a waterline that ends before it
// starts).
int WaterlineStations(const DesignState& ds);

// The radius of the half circle of area A: sqrt(2 A / pi) in single
// precision, 0 for no area. Its girth is pi times the radius.
float HalfCircleRadius(float area);

// The sums of a wetted-surface run, fed one station at a time from the
// entry: starting resets the results and sizes rWetGirth to n stations.
class WettedSurfaceSums {
 public:
  WettedSurfaceSums(DesignState& ds, int n);
  // The next station's girth and required area.
  void add(float girth, float area);

 private:
  DesignState& ds_;
  int i_ = 0;
  float gPrev_ = 0, rPrev_ = 0;
};

// Clears the picture the run draws on; the runs call it before every tenth
// station so that at most ten outlines show at a time. May be empty.
using ClearPicture = std::function<void()>;

// The wetted-surface run: rWetGirth afresh (element i the girth at station
// iEnter + i - 1), the largest girth, the largest excess of a girth over the
// half circle of the same area, the trapezoid sum of the girths along the
// slant of the half-circle radius, and the half-circle hull's sum; each
// station drawn in blue, solve only, with its above-water frame in light
// grey. Sums are kept in single precision, station by station.
void RunWettedSurface(SectionEnv& env, const ClearPicture& clearPicture = {});

// The drag run: rWetSurface := the plain sum of the stations' girths (1 cm
// slices without slant); nothing else of the results changes, and no frame
// outlines are drawn.
void RunDragSum(SectionEnv& env, const ClearPicture& clearPicture = {});

}  // namespace sw
