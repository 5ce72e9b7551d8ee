// The keel rocker: two quadrants meeting at the deepest point, a short
// straight run-in and run-out at the waterline, and Bezier stems up to the
// tips. rDepthAtPoint itself is declared in model/curves.h.
#pragma once

#include "model/design_state.h"

namespace sw {

// Where the straight run-in and run-out meet the rocker quadrants, from the
// cached end angles and the current exponents (each value single).
struct RockerJoins {
  float g = 0;   // run-in length from iEnter, cm
  float hb = 0;  // depth at the end of the run-in, cm
  float ab = 0;  // run-in angle, radians
  float l = 0;   // run-out length back from iLeave, cm
  float hs = 0;  // depth at the start of the run-out, cm
  float as = 0;  // run-out angle, radians
};

// A stem as a cubic Bezier curve in the (station, depth) plane, from the
// waterline point (p0) to the tip (p3).
struct StemCurve {
  double x[4] = {0, 0, 0, 0};
  double y[4] = {0, 0, 0, 0};
  double stationAt(double u) const;
  double depthAt(double u) const;
};

// Full sweeps of 1..89 degrees the end search makes before it gives up.
// Legal designs settle in the first few sweeps; only a design whose slope
// limit can never be met (a tip height of 0 or less, an entry of 0 with a
// tip at the waterline, ...) reaches this.
inline constexpr int kMaxRockerSweeps = 64;

// The rocker end search for one end: the first whole degree whose chord
// from the waterline point exceeds the minimum and whose slope is below the
// limit. Each failed sweep halves the slope factor and multiplies
// `depthExponent` by 0.8. When every sweep fails, the exponent is put back
// as it was and 1 is returned.
int16_t SearchRockerEnd(const DesignState& ds, double run, float stationExponent,
                        float& depthExponent, float tipHeight, double tipRun);

// Searches both ends and stores both angles in the rocker end cache (may
// scale rRb and rRs). The side view calls this when it draws the rocker.
void RockerEndSearch(DesignState& ds);

// Runs the search when either cached angle is -1.
void EnsureRockerEnds(DesignState& ds);

RockerJoins RockerJoinGeometry(const DesignState& ds);
StemCurve BowStem(const DesignState& ds, const RockerJoins& j);
StemCurve SternStem(const DesignState& ds, const RockerJoins& j);

}  // namespace sw
