/*
 * Turns a station's seam height and its two widths into a side angle in radians. Both rules bypass
 * the shared arctangent when the widths nearly agree, because its divisor would vanish.
 */
#include "section/side_angle.h"

#include <cmath>

#include "model/numeric.h"

namespace sw {

double RawSideAngle(const StationSection& ss) {
  return arcTangent(static_cast<double>(ss.rSeamHt) /
                    ((static_cast<double>(ss.rSeamWidth) - ss.rWatWid) / 2));
}

float SectionSideAngle(const DesignState& ds, const StationSection& ss) {
  float side;
  if (std::fabs(sng(ss.rSeamWidth - ss.rWatWid)) < 0.0001f) {
    side = sng(kPi / 2);
  } else {
    side = sng(RawSideAngle(ss));
  }
  side = sng(side - ds.rAddAngle * kDegToRad);
  // A negative angle, from a seam narrower than the waterline, also ends at pi/3 here.
  if (side < sng(kPi / 3)) side = sng(kPi / 3);
  return side;
}

float PrintSideAngle(const DesignState& ds, const StationSection& ss) {
  // The print side angle is a single too: each of its assignments rounds.
  float side;
  if (sng(std::fabs(static_cast<double>(ss.rSeamWidth) - ss.rWatWid)) < 0.0001f) {
    side = kHalfPiF;
  } else {
    side = sng(RawSideAngle(ss));
  }
  if (sng(kPi / 3) > side) side = sng(kPi / 3);
  // A raw 50 degrees with rAddAngle 10 gives 60 - 10 = 50 here, but 60 by the screen rule.
  side = sng(side - ds.rAddAngle * kDegToRad);
  return side;
}

float PrintWaterAngleLimit(const DesignState& ds, float sideAngle) {
  if (ds.iSideConstraint == 1 && sideAngle < ds.rMaxWaterAngle) return sideAngle;
  return ds.rMaxWaterAngle;
}

}  // namespace sw
