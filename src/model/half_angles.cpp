/*
 * Finds the angle between the centre line and the chord to the waterline at a given distance
 * inside either end. Both ends share one helper, where +1 or -1 steers from the entry or the exit
 * into the hull.
 */
#include "model/half_angles.h"

#include <cmath>

#include "model/curves.h"
#include "model/formatting.h"
#include "model/numeric.h"

namespace sw {

namespace {

HalfAngle measure(DesignState& ds, double end, float distance, double towardsStern) {
  HalfAngle a;
  a.distance = distance;
  // Written as a negation so that a NaN distance also comes back undefined.
  if (!(distance > 0)) return a;
  a.halfBreadth = rWaterlineHalfWidthAtPoint(ds, sng(end + towardsStern * distance));
  const double deg = arcTangent(static_cast<double>(a.halfBreadth) / distance) * 180.0 / kPi;
  if (!std::isfinite(deg)) return a;
  a.degrees = deg;
  a.defined = true;
  return a;
}

}  // namespace

float OpeningHalfAngleDistance(int16_t length) {
  const double third = length / 3.0;
  // A length of 250 gives 83, and 300 gives 100.
  return third < 100 ? sng(vbInt(third)) : 100.0f;
}

HalfAngle HalfAngleOfEntry(DesignState& ds, float distance) { return measure(ds, ds.iEnter, distance, 1); }

HalfAngle HalfAngleOfExit(DesignState& ds, float distance) { return measure(ds, ds.iLeave, distance, -1); }

std::string HalfAngleText(const HalfAngle& angle) {
  if (!angle.defined) return "NA";
  return numText(vRound(sng(angle.degrees), 1));
}

}  // namespace sw
