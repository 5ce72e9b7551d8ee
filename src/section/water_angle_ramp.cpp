/*
 * Interpolates a small-area station's water angle linearly between the hull ends and two anchor
 * stations. SearchWaterAngleAnchors has to run first, because it stores in the DesignState the
 * positions and angles that RampWaterAngle reads. The ramp only reads that state.
 */
#include "section/water_angle_ramp.h"

#include "model/curves.h"
#include "model/numeric.h"

namespace sw {

float RampWaterAngle(const DesignState& ds, float position, float area, float solved) {
  // Negated so that a NaN area also returns `solved`.
  if (!(area < ds.rATS)) return solved;
  if (position < ds.rLocMaxArea) {
    const double span = ds.iATSBowPos;
    if (span <= 0) return solved;
    // With iATSBowPos 100, position 25 weighs 0.75, three quarters of the way from rATSBowAngle to
    // rEndWaterAngle, reached at 0.
    return sng(ds.rATSBowAngle + (static_cast<double>(ds.rEndWaterAngle) - ds.rATSBowAngle) *
                                     (ds.iATSBowPos - static_cast<double>(position)) / span);
  }
  if (position > ds.rLocMaxArea) {
    const double span = static_cast<double>(ds.iLength) - ds.iATSSternPos;
    if (span <= 0) return solved;
    return sng(ds.rATSSternAngle + (static_cast<double>(position) - ds.iATSSternPos) / span *
                                       (static_cast<double>(ds.rEndWaterAngle) - ds.rATSSternAngle));
  }
  return solved;
}

void SearchWaterAngleAnchors(DesignState& ds, const StationWaterAngle& solveAt) {
  // Every area outside the waterline is 0, so each search stops at the far
  // end of the waterline at the latest.
  int32_t pos = ds.iEnter;
  bool found = false;
  for (;;) {
    ++pos;
    if (rAreaAtPoint(ds, static_cast<float>(pos)) >= ds.rATS) {
      found = true;
      break;
    }
    if (pos >= ds.iLeave) break;
  }
  ds.iATSBowPos = pos;
  // Runs even after a failed search; only its angle is then discarded.
  float angle = solveAt(pos);
  ds.rATSBowAngle = found ? angle : ds.rEndWaterAngle;

  pos = ds.iLeave;
  found = false;
  for (;;) {
    // Stepping before the test leaves iLeave itself unexamined.
    --pos;
    if (rAreaAtPoint(ds, static_cast<float>(pos)) >= ds.rATS) {
      found = true;
      break;
    }
    if (pos <= ds.iEnter) break;
  }
  ds.iATSSternPos = pos;
  angle = solveAt(pos);
  ds.rATSSternAngle = found ? angle : ds.rEndWaterAngle;
}

}  // namespace sw
